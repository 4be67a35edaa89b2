// Seeds that make the game's first spin win lines, found without a window.
//
// The main window seeds its generator, deals a first grid with no winning line
// and, at the first spin, draws the prize and deals it. Replaying those draws
// on a bare generator tells, for a seed, how many lines the first spin wins.
#pragma once

#include <cstdint>

namespace bench {

// Winning lines (bonus turns) of the first spin after start-up with seed.
int firstSpinLines(std::uint32_t seed);

// The smallest seed from 1 up whose first spin wins exactly lines lines.
// Throws std::runtime_error if none is found in the first million.
std::uint32_t seedWinning(int lines);

} // namespace bench
