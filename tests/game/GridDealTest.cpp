// The outcome draw and the deal: the prize table, the line counting, the draw
// order and the distributions they produce.
#include "game/GridDeal.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using game::CardGrid;

// A grid written top row / middle row / bottom row, each left to right, that
// is cells 3 4 5 / 0 1 2 / 6 7 8.
CardGrid gridFromRows(std::string_view rows) {
    // kCellOfPlace sends reading places to cells, three places at a time: places 0-2 (top row) go
    // to cells 3-5, places 3-5 (middle row) to cells 0-2, and places 6-8 to cells 6-8. For
    // "000/000/010" the '1' is place 7, so cell 7 holds 1.
    static constexpr std::array<int, 9> kCellOfPlace{3, 4, 5, 0, 1, 2, 6, 7, 8};
    CardGrid grid{};
    int place = 0;
    for (const char c : rows) {
        // Every character other than '0' and '1' is skipped, so the slashes only help the reader.
        if (c == '0' || c == '1') {
            grid[kCellOfPlace[place++]] = static_cast<std::uint8_t>(c - '0');
        }
    }
    // A string with other than nine digits fails the test, but the grid built so far is still
    // returned.
    EXPECT_EQ(place, 9) << rows;
    return grid;
}

// Line numbers are asked from 1 to kLineCount in order, so the list comes out ascending, like the
// expected lists it is compared with.
std::vector<int> winningLines(const game::LineSums& sums) {
    std::vector<int> lines;
    for (int k = 1; k <= game::kLineCount; ++k) {
        if (game::isWinningLine(sums, static_cast<std::uint8_t>(k))) {
            lines.push_back(k);
        }
    }
    return lines;
}

// Bit number cell of index is the card in that cell, so indexes 0 to 511 give each two-faced
// nine-card grid once. For example, index 5 sets cells 0 and 2 to 1.
CardGrid gridOfIndex(int index) {
    CardGrid grid{};
    for (int cell = 0; cell < game::kCellCount; ++cell) {
        grid[cell] = static_cast<std::uint8_t>((index >> cell) & 1);
    }
    return grid;
}

// Reverses gridOfIndex, so each card must be 0 or 1.
int indexOfGrid(const CardGrid& grid) {
    int index = 0;
    for (int cell = 0; cell < game::kCellCount; ++cell) {
        index |= grid[cell] << cell;
    }
    return index;
}

// Pearson's statistic of observed counts against expected counts.
double chiSquare(const std::vector<double>& observed, const std::vector<double>& expected) {
    // Sums (observed - expected)^2 / expected over the categories. Both vectors must be the same
    // length, and no expected count may be zero. For example, 590 observed against 599 expected
    // adds 81/599.
    double statistic = 0.0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const double d = observed[i] - expected[i];
        statistic += d * d / expected[i];
    }
    return statistic;
}

// Upper 1 % points of the chi-square distribution, by degrees of freedom.
double chiSquareCritical99(int degreesOfFreedom) {
    static const std::map<int, double> kTable{
        {1, 6.635}, {7, 18.475}, {11, 24.725}, {25, 44.314}, {31, 52.191}};
    // at() throws std::out_of_range for degrees of freedom not in the table, so a case needing any
    // other value fails instead of using a wrong threshold.
    return kTable.at(degreesOfFreedom);
}

TEST(PrizeTable, EveryBoundaryGivesItsCount) {
    struct Case {
        int draw;
        int lines;
    };
    // Pairs straddle each boundary: 0 gives 8 lines, 1-5 give 6, 6-15 give 5, 16-40 give 4, 41-100
    // give 3, 101-200 give 2, 201-400 give 1, and 401-999 give 0. Out of 1000 draws these spans
    // hold 1, 5, 10, 25, 60, 100, 200 and 599.
    const Case cases[] = {{0, 8},   {1, 6},   {5, 6},   {6, 5},   {15, 5},
                          {16, 4},  {40, 4},  {41, 3},  {100, 3}, {101, 2},
                          {200, 2}, {201, 1}, {400, 1}, {401, 0}, {999, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::prizeForDraw(c.draw), c.lines) << "draw " << c.draw;
    }
}

TEST(PrizeTable, RefusesDrawsOutsideItsRange) {
    // Valid draws are 0 to 999, the range drawn by nextBelow(1000) in the deal tests.
    EXPECT_THROW(game::prizeForDraw(-1), std::out_of_range);
    EXPECT_THROW(game::prizeForDraw(1000), std::out_of_range);
}

TEST(LineCounting, ExampleGridsWinTheirLines) {
    struct Case {
        std::string_view rows;
        std::vector<int> lines;
    };
    // The all-0 and all-1 grids each win all eight lines, while "010/001/101" wins none.
    const Case cases[] = {
        {"000/000/010", {1, 2, 4, 6, 7, 8}},
        {"000/000/001", {1, 2, 4, 5, 8}},
        {"000/010/000", {1, 3, 4, 6}},
        {"000/000/111", {1, 2, 3}},
        {"010/001/101", {}},
        {"000/000/000", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"111/111/111", {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        const game::Deal deal = game::scoreGrid(gridFromRows(c.rows));
        EXPECT_EQ(winningLines(deal.lineSum), c.lines) << c.rows;
        // winCount must agree with the number of lines isWinningLine accepts.
        EXPECT_EQ(std::size_t{deal.winCount}, c.lines.size()) << c.rows;
    }
}

TEST(LineCounting, SingleOddCardLeavesSixFiveOrFourLinesByPlace) {
    // Middle of an edge: 6, corner: 5, centre: 4; whichever face is the odd one.
    const std::array<int, 9> linesLeft{6, 4, 6, 5, 6, 5, 5, 6, 5};
    // Each face takes a turn as the common one, and the single flipped card must leave the same
    // count either way.
    for (const std::uint8_t like : {0, 1}) {
        for (int cell = 0; cell < game::kCellCount; ++cell) {
            CardGrid grid{};
            grid.fill(like);
            // 1 - like turns 0 into 1 and 1 into 0.
            grid[cell] = static_cast<std::uint8_t>(1 - like);
            EXPECT_EQ(game::scoreGrid(grid).winCount, linesLeft[cell])
                << "odd card in cell " << cell << " among " << int{like};
        }
    }
}

TEST(LineCounting, GridsPerNumberOfLinesOverAll512) {
    std::array<int, 9> grids{};
    // Counts all 512 grids by winCount. The eight counts sum to 512. No grid wins exactly 7 lines,
    // and only 2 grids win all 8.
    for (int index = 0; index < 512; ++index) {
        ++grids[game::scoreGrid(gridOfIndex(index)).winCount];
    }
    EXPECT_EQ(grids, (std::array<int, 9>{32, 148, 204, 80, 26, 12, 8, 0, 2}));
}

TEST(LineCounting, LineSumsAreTheSumsOfTheLinesCells) {
    const game::Deal deal = game::scoreGrid(gridFromRows("110/011/101"));
    // cells: 3=1 4=1 5=0 / 0=0 1=1 2=1 / 6=1 7=0 8=1
    EXPECT_EQ(deal.lineSum, (game::LineSums{2, 2, 2, 2, 2, 2, 3, 2}));
}

TEST(Deal, EveryDealableCountIsDealtExactly) {
    engine::RandomGenerator random(7);
    // 7 is left out because none of the 512 grids wins exactly seven lines.
    for (const std::uint8_t n : {0, 1, 2, 3, 4, 5, 6, 8}) {
        const game::Deal deal = game::dealGrid(n, random);
        EXPECT_EQ(deal.winCount, n);
        // Scoring the dealt grid afresh must give back the stored sums and count.
        const game::Deal rescored = game::scoreGrid(deal.grid);
        EXPECT_EQ(deal.lineSum, rescored.lineSum);
        EXPECT_EQ(rescored.winCount, n);
    }
}

TEST(Deal, DrawsNineCardsPerTryCellZeroFirstAfterThePrizeDraw) {
    constexpr std::uint32_t kSeed = 2024;
    // The replay rebuilds the expected draw order with a second generator on the same seed. It
    // takes one nextBelow(1000) for the prize, then tries grids of nine nextBelow(2) draws,
    // filling cells 0 to 8 in order, until one scores that prize.
    for (int spin = 0; spin < 50; ++spin) {
        engine::RandomGenerator random(kSeed + spin);
        const game::Outcome outcome = game::drawOutcome(random);

        engine::RandomGenerator replay(kSeed + spin);
        const std::uint8_t lines = game::prizeForDraw(replay.nextBelow(1000));
        CardGrid grid{};
        do {
            for (std::uint8_t& card : grid) {
                card = static_cast<std::uint8_t>(replay.nextBelow(2));
            }
        } while (game::scoreGrid(grid).winCount != lines);

        EXPECT_EQ(outcome.bonusTurns, lines);
        EXPECT_EQ(outcome.deal.grid, grid);
        // Both have used up the same draws.
        EXPECT_EQ(random.nextBelow(1 << 30), replay.nextBelow(1 << 30));
    }
}

TEST(Deal, BonusTurnsEqualWinCountAfterEveryDraw) {
    engine::RandomGenerator random(99);
    for (int spin = 0; spin < 2000; ++spin) {
        const game::Outcome outcome = game::drawOutcome(random);
        ASSERT_EQ(outcome.bonusTurns, outcome.deal.winCount) << "spin " << spin;
    }
}

TEST(Deal, ImpossibleCountsAreRefusedByNameWithoutDrawing) {
    // Each refusal must name the count as "exactly n " in its message.
    for (const std::uint8_t n : {7, 9, 255}) {
        engine::RandomGenerator random(5);
        try {
            game::dealGrid(n, random);
            ADD_FAILURE() << "count " << int{n} << " was dealt";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("exactly " + std::to_string(n) + " "),
                      std::string::npos)
                << error.what();
        }
        // A fresh generator on the same seed gives the same next draw, so the refusal drew
        // nothing.
        engine::RandomGenerator untouched(5);
        EXPECT_EQ(random.nextBelow(1 << 30), untouched.nextBelow(1 << 30));
    }
}

TEST(Deal, LineNumbersOutsideOneToEightAreRefused) {
    const game::LineSums sums{};
    // Line numbers run from 1 to 8, so both 0 and 9 are out of range.
    EXPECT_THROW(game::isWinningLine(sums, 0), std::out_of_range);
    EXPECT_THROW(game::isWinningLine(sums, 9), std::out_of_range);
}

TEST(DealStatistics, DrawnCountsFollowThePrizeTable) {
    constexpr int kSpins = 50000;
    const std::array<int, 8> kCounts{0, 1, 2, 3, 4, 5, 6, 8};
    // kChance is the prize table's spans out of 1000 draws. For example, 0.599 is the 599 draws
    // from 401 to 999. The rarest outcome still expects 50 of the 50000 spins.
    const std::array<double, 8> kChance{0.599, 0.200, 0.100, 0.060, 0.025, 0.010, 0.005, 0.001};

    engine::RandomGenerator random(12345);
    std::array<int, 9> drawn{};
    for (int spin = 0; spin < kSpins; ++spin) {
        ++drawn[game::drawOutcome(random).bonusTurns];
    }
    // Seven lines is never dealable, so it must never be drawn.
    EXPECT_EQ(drawn[7], 0);
    std::vector<double> observed;
    std::vector<double> expected;
    for (std::size_t i = 0; i < kCounts.size(); ++i) {
        observed.push_back(drawn[kCounts[i]]);
        expected.push_back(kChance[i] * kSpins);
    }
    // Eight categories give 7 degrees of freedom. The fixed seed keeps the 1 % test repeatable.
    EXPECT_LT(chiSquare(observed, expected), chiSquareCritical99(7));
}

TEST(DealStatistics, DealIsUniformOverTheGridsWithTheCount) {
    // 200 expected per grid keeps every cell of the test well filled.
    constexpr int kPerGrid = 200;
    struct Case {
        std::uint8_t lines;
        int grids;
    };
    // The grid counts match the 512-grid census: 2 grids win 8 lines, 8 win 6, 12 win 5, and 32
    // win 0.
    for (const Case c : {Case{8, 2}, Case{6, 8}, Case{5, 12}, Case{0, 32}}) {
        engine::RandomGenerator random(4242 + c.lines);
        std::map<int, double> dealt;
        for (int index = 0; index < 512; ++index) {
            if (game::scoreGrid(gridOfIndex(index)).winCount == c.lines) {
                dealt[index] = 0.0;
            }
        }
        ASSERT_EQ(static_cast<int>(dealt.size()), c.grids);
        // kPerGrid times the number of grids, so each grid expects 200 deals.
        for (int deal = 0; deal < kPerGrid * c.grids; ++deal) {
            const int index = indexOfGrid(game::dealGrid(c.lines, random).grid);
            // A grid outside the set would mean dealGrid gave the wrong count.
            ASSERT_TRUE(dealt.contains(index)) << "grid " << index;
            ++dealt[index];
        }
        std::vector<double> observed;
        for (const auto& [index, count] : dealt) {
            observed.push_back(count);
        }
        const std::vector<double> expected(observed.size(), kPerGrid);
        // n grids give n - 1 degrees of freedom.
        EXPECT_LT(chiSquare(observed, expected), chiSquareCritical99(c.grids - 1))
            << int{c.lines} << " lines";
    }
}

} // namespace
