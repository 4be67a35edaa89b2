/*
 * Counts the winning lines a seed gives by replaying the game's draws on a fresh generator,
 * optionally after the start-up deal, and scans seeds upward from 1 for the first with a wanted
 * count.
 */
#include "tests/support/WinningSeed.h"

#include "engine/timing/RandomGenerator.h"
#include "game/GridDeal.h"

#include <stdexcept>
#include <string>

namespace testsupport {

int spinLines(std::uint32_t seed, SeedUse use) {
    engine::RandomGenerator random(seed);
    if (use == SeedUse::WindowStart) {
        // Uses up the draws of the window's first deal, so the outcome drawn next is its first
        // spin's.
        game::dealGrid(0, random); // the start-up deal
    }
    return game::drawOutcome(random).bonusTurns;
}

std::uint32_t seedWinning(int lines, SeedUse use) {
    constexpr std::uint32_t kLastSeed = 1'000'000;
    for (std::uint32_t seed = 1; seed <= kLastSeed; ++seed) {
        if (spinLines(seed, use) == lines) {
            return seed;
        }
    }
    throw std::runtime_error("no seed up to " + std::to_string(kLastSeed) + " wins " +
                             std::to_string(lines) + " lines");
}

} // namespace testsupport
