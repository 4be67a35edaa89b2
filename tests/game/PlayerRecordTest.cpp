// The player's record and the fairness verdict on it: the counting of spins,
// the chi-square tail against known values, and the verdict against known
// tables (an exact match, one far off, too few spins, pooled categories).
#include "game/PlayerRecord.h"

#include "game/Fairness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using game::FairnessTest;
using game::PlayerRecord;
using game::Verdict;
using Counts = std::array<std::uint64_t, game::kLineOutcomes.size()>; // 0 1 2 3 4 5 6 8 lines

TEST(PlayerRecord, CountsSpinsRunsAndTheBestSpin) {
    PlayerRecord record;
    // Three spins win lines (3 + 1 + 8 = 12 bonus turns). The runs without a line are 2, 3 and
    // then 2, so the longest is 3 and the last, still current, is 2.
    for (const std::uint8_t lines : {0, 0, 3, 0, 0, 0, 1, 8, 0, 0}) {
        record.addSpin(lines);
        EXPECT_TRUE(record.isConsistent()) << record.spins;
    }
    EXPECT_EQ(record.spins, 10u);
    // Counts are indexed by outcome in the order 0 1 2 3 4 5 6 8, so the 8-line spin lands in
    // index 7.
    EXPECT_EQ(record.spinsByLines, (Counts{7, 1, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(record.bonusTurnsWon, 12u);
    EXPECT_EQ(record.longestRunWithoutLine, 3u);
    EXPECT_EQ(record.currentRunWithoutLine, 2u);
    EXPECT_EQ(record.bestSpin, 8);

    const PlayerRecord before = record;
    EXPECT_THROW(record.addSpin(7), std::invalid_argument);
    EXPECT_THROW(record.addSpin(9), std::invalid_argument);
    // Compares the whole record, so even spins must be unchanged after a refusal.
    EXPECT_EQ(record, before) << "a refused spin counts nothing";

    PlayerRecord altered = before;
    // isConsistent cross-checks fields: bonusTurnsWon must match what spinsByLines implies.
    altered.bonusTurnsWon += 1;
    EXPECT_FALSE(altered.isConsistent());
    altered = before;
    // Only 7 spins won no line, so a run of 8 cannot agree with spinsByLines.
    altered.longestRunWithoutLine = 8; // more spins without a line than were played
    EXPECT_FALSE(altered.isConsistent());
}

TEST(PlayerRecord, PromisesTheHelpsChances) {
    // The promise is per 1000 draws, the same spans as the prize table.
    EXPECT_EQ(game::promisedPerDraws(), (std::array<int, 8>{599, 200, 100, 60, 25, 10, 5, 1}));
}

// Closed forms: two degrees of freedom give exp(-x/2), four exp(-x/2)(1 + x/2),
// one erfc(sqrt(x/2)); and the tables' critical values.
TEST(ChiSquare, UpperTailMatchesKnownValues) {
    struct Case {
        double x;
        int df;
        double tail;
    };
    // Three degrees of freedom use erfc(sqrt(x/2)) + 2 sqrt(x/(2 pi)) exp(-x/2). For ten, x/2 =
    // 0.25 and the series of powers of 0.25 over k! runs to k = 4.
    const Case cases[] = {
        {0.0, 3, 1.0},
        {1.0, 2, std::exp(-0.5)},
        {100.0, 2, std::exp(-50.0)},
        {7.5, 4, std::exp(-3.75) * 4.75},
        {100.0, 4, std::exp(-50.0) * 51.0},
        {0.2, 1, std::erfc(std::sqrt(0.1))},
        {50.0, 1, std::erfc(5.0)},
        {3.841458820694124, 1, 0.05},
        {6.634896601021214, 1, 0.01},
        {11.344866730144373, 3, 0.01},
        {12.591587243743977, 6, 0.05},
        {16.811893829770927, 6, 0.01},
        {18.307038053275146, 10, 0.05},
        {0.5, 10,
         std::exp(-0.25) * (1 + 0.25 + 0.25 * 0.25 / 2 + 0.25 * 0.25 * 0.25 / 6 +
                            0.25 * 0.25 * 0.25 * 0.25 / 24)},
        {1.5, 3, std::erfc(std::sqrt(0.75)) + 2 * std::sqrt(0.75 / M_PI) * std::exp(-0.75)},
    };
    for (const Case& c : cases) {
        const double tail = game::chiSquareUpperTail(c.x, c.df);
        // Compared by ratio rather than by difference, so tails as small as exp(-50) are still
        // checked to nine digits.
        EXPECT_NEAR(tail / c.tail, 1.0, 1e-9)
            << "x " << c.x << ", " << c.df << " degrees of freedom: " << tail;
    }
    // Zero degrees of freedom, and a zero first argument to the gamma function, are both refused.
    EXPECT_THROW(game::chiSquareUpperTail(1.0, 0), std::domain_error);
    EXPECT_THROW(game::regularizedUpperGamma(0.0, 1.0), std::domain_error);
}

TEST(Fairness, VerdictOnKnownTables) {
    struct Case {
        const char* name;
        Counts counts;
        Verdict verdict;
        int groups;
        double statistic;
    };
    // In each pooled case, adding expectations from 8 lines downward, the group stops at the first
    // sum reaching 5. At 1000 spins, 1 + 5 = 6. At 100 spins, 0.1 + 0.5 + 1 + 2.5 + 6 = 10.1. At
    // 13 spins the tail is 5.213, giving two groups. At 12 spins it is only 4.812, which leaves
    // one group and too few spins to judge. For "never a line", each empty group adds its own
    // expectation.
    const Case cases[] = {
        {"exactly as promised", {599, 200, 100, 60, 25, 10, 5, 1}, Verdict::Consistent, 7, 0.0},
        // 8 and 6 lines pooled (1 + 5 expected): 0.2 + (14 - 20)^2 / 20 + ...
        {"near the promise",
         {590, 210, 95, 62, 27, 8, 6, 2},
         Verdict::Consistent,
         7,
         81.0 / 599 + 100.0 / 200 + 25.0 / 100 + 4.0 / 60 + 4.0 / 25 + 4.0 / 10 + 4.0 / 6},
        {"never a line",
         {1000, 0, 0, 0, 0, 0, 0, 0},
         Verdict::FurtherThanChance,
         7,
         401.0 * 401.0 / 599 + 200 + 100 + 60 + 25 + 10 + 6},
        {"too many eights",
         {580, 200, 100, 60, 25, 10, 5, 20},
         Verdict::FurtherThanChance,
         7,
         361.0 / 599 + 361.0 / 6},
        // 100 spins: 3 lines and above expect 6 + 2.5 + 1 + 0.5 + 0.1 together.
        {"pooled into four",
         {50, 30, 10, 5, 3, 1, 1, 0},
         Verdict::Consistent,
         4,
         9.9 * 9.9 / 59.9 + 100.0 / 20 + 0.0 + 0.1 * 0.1 / 10.1},
        // 13 spins: none expects 7.787, the rest 5.213 together.
        {"the fewest to judge",
         {13, 0, 0, 0, 0, 0, 0, 0},
         Verdict::FurtherThanChance,
         2,
         5.213 * 5.213 / 7.787 + 5.213},
        {"too few spins", {12, 0, 0, 0, 0, 0, 0, 0}, Verdict::TooFewSpins, 1, 0.0},
        {"too few, lines won", {3, 2, 1, 1, 0, 0, 0, 1}, Verdict::TooFewSpins, 1, 0.0},
        {"none", {}, Verdict::TooFewSpins, 0, 0.0},
    };
    for (const Case& c : cases) {
        const FairnessTest test = game::judgeFairness(c.counts);
        EXPECT_EQ(test.verdict, c.verdict) << c.name << ": p " << test.pValue;
        EXPECT_EQ(test.groups, c.groups) << c.name;
        EXPECT_NEAR(test.statistic, c.statistic, 1e-9) << c.name;
        // p is only compared for judged tables, and it must be the upper tail at groups - 1
        // degrees of freedom.
        if (c.verdict != Verdict::TooFewSpins) {
            EXPECT_NEAR(test.pValue, game::chiSquareUpperTail(c.statistic, c.groups - 1), 1e-12)
                << c.name;
        }
    }
}

} // namespace
