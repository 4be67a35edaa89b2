// Seeds that make a spin win a given number of lines, for the tests and the
// benchmarks, found by the game's own draw on a bare generator.
//
// The main window seeds its generator, deals a first grid with no winning
// line and, at the first spin, draws the outcome (game::drawOutcome). Doing
// the same on a generator with a seed tells how many lines that spin wins.
#pragma once

#include <cstdint>

namespace testsupport {

// Where the seeded generator is when the spin draws.
enum class SeedUse {
    WindowStart, // seeds a main window, which deals its first grid, then a spin
    NextSpin,    // seeds the generator just before a spin
};

// Winning lines (bonus turns) of the spin with seed.
int spinLines(std::uint32_t seed, SeedUse use = SeedUse::WindowStart);

// The smallest seed from 1 up whose spin wins exactly lines lines.
// Throws std::runtime_error if none is found in the first million.
std::uint32_t seedWinning(int lines, SeedUse use = SeedUse::WindowStart);

} // namespace testsupport
