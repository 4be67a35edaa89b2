/*
 * Replays the window's start-up draws on a fresh generator per seed. seedWinning only finds the
 * right seed while the draw order here matches the game's.
 */
#include "bench/support/WinningSeed.h"

#include "engine/timing/RandomGenerator.h"
#include "game/GridDeal.h"

#include <stdexcept>
#include <string>

namespace bench {

int firstSpinLines(std::uint32_t seed) {
    engine::RandomGenerator random(seed);
    // The deal's result is discarded; it only moves the generator past the draws the start-up deal
    // uses.
    game::dealGrid(0, random); // the start-up deal
    return game::prizeForDraw(random.nextBelow(game::kPrizeDrawRange));
}

std::uint32_t seedWinning(int lines) {
    constexpr std::uint32_t kLastSeed = 1'000'000;
    // Each candidate replays a full deal, up to a million of them, before throwing.
    for (std::uint32_t seed = 1; seed <= kLastSeed; ++seed) {
        if (firstSpinLines(seed) == lines) {
            return seed;
        }
    }
    throw std::runtime_error("no seed up to " + std::to_string(kLastSeed) + " wins " +
                             std::to_string(lines) + " lines at the first spin");
}

} // namespace bench
