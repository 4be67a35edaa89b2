// The outcome of a main spin: how many of the board's eight lines come up
// uniform, and a grid of nine cards that has exactly that many.
//
// The count is drawn first from a fixed prize table; the grid is then dealt by
// drawing whole grids until one has that count, so every grid with the count
// is equally likely. A line is uniform (winning) when its three cards are all
// 0 or all 1. Everything here is pure: the random generator is the only input
// that changes between calls, and it is drawn in a fixed order (the prize draw
// first, then nine draws per try, cell 0 first) so that a seed repeats a game.
#pragma once

#include "engine/timing/RandomGenerator.h"

#include <array>
#include <cstdint>

namespace game {

inline constexpr int kCellCount = 9;
inline constexpr int kLineCount = 8;

// One card value per cell: 0 or 1. Cells 3 4 5 are the top row, 0 1 2 the
// middle row and 6 7 8 the bottom row, each from left to right.
using CardGrid = std::array<std::uint8_t, kCellCount>;
// Entry k - 1 is the sum of line k's three cards, 0 to 3.
using LineSums = std::array<std::uint8_t, kLineCount>;
using Line = std::array<std::uint8_t, 3>;

// Lines 1 to 8, by their cells; the celebration visits them in this order.
inline constexpr std::array<Line, kLineCount> kLines{{
    {3, 4, 5}, // top row
    {0, 1, 2}, // middle row
    {6, 7, 8}, // bottom row
    {3, 0, 6}, // left column
    {4, 1, 7}, // centre column
    {5, 2, 8}, // right column
    {3, 1, 8}, // diagonal from top left
    {5, 1, 6}, // diagonal from top right
}};

// The prize draw is uniform over 0 .. kPrizeDrawRange - 1.
inline constexpr int kPrizeDrawRange = 1000;

struct PrizeRow {
    int lastDraw;       // the row holds every draw up to this one
    std::uint8_t lines; // winning lines, and so bonus turns
};

// Tried from the top; the first row whose lastDraw is not below the draw wins.
inline constexpr std::array<PrizeRow, 8> kPrizeTable{{
    {0, 8},
    {5, 6},
    {15, 5},
    {40, 4},
    {100, 3},
    {200, 2},
    {400, 1},
    {999, 0},
}};

// A grid with its line sums and its count of uniform lines.
struct Deal {
    CardGrid grid{};
    LineSums lineSum{};
    std::uint8_t winCount = 0;
};

// The result of a main spin's draw: the bonus turns won and the grid showing them.
struct Outcome {
    std::uint8_t bonusTurns = 0;
    Deal deal;
};

// Winning lines for a prize draw r from 0 to 999. Throws std::out_of_range
// for a draw outside that range.
std::uint8_t prizeForDraw(int r);

// Sums the eight lines of a grid and counts the uniform ones.
Deal scoreGrid(const CardGrid& grid);

// True for the counts some grid has: 0 to 6 and 8. No grid has exactly 7
// uniform lines (eight like cards and one odd card always break at least two).
bool isDealableCount(std::uint8_t n);

// Deals a grid with exactly n uniform lines by rejection. A count no grid has
// would never end the search, so it is refused before anything is drawn: it
// throws std::invalid_argument naming the count and leaves random untouched.
Deal dealGrid(std::uint8_t n, engine::RandomGenerator& random);

// The prize draw, then the deal of a grid with that many winning lines.
Outcome drawOutcome(engine::RandomGenerator& random);

// True when line k (1 to 8) of the sums is uniform. Throws std::out_of_range
// for a k outside 1 to 8.
bool isWinningLine(const LineSums& sums, std::uint8_t k);

} // namespace game
