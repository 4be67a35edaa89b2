// Whether a player's spins keep the prize table's promise: Pearson's
// chi-square goodness-of-fit test of the counts by number of lines against
// the promised chances.
//
// Numbers of lines are pooled, from the rarest up, until each group expects
// at least 5 spins (a last group short of that joins the one before); with
// fewer than two such groups there are too few spins to judge. The test's
// upper tail comes from the regularized incomplete gamma function.
#pragma once

#include "game/PlayerRecord.h"

#include <array>
#include <cstdint>

namespace game {

// Q(a, x) = Γ(a, x) / Γ(a), for a > 0 and x >= 0.
double regularizedUpperGamma(double a, double x);

// The chance that a chi-square variable of the given degrees of freedom
// (at least 1) is at least x.
double chiSquareUpperTail(double x, int degreesOfFreedom);

// The significance the verdict is stated at.
inline constexpr double kFairnessSignificance = 0.01;
// The fewest spins a pooled group must expect.
inline constexpr double kLeastExpectedPerGroup = 5.0;

enum class Verdict {
    TooFewSpins,
    Consistent,       // consistent with the promised chances
    FurtherThanChance // further from them than chance alone would put it
};

struct FairnessTest {
    Verdict verdict = Verdict::TooFewSpins;
    int groups = 0;         // after pooling
    double statistic = 0.0; // chi-square
    double pValue = 1.0;    // its upper tail at groups - 1 degrees of freedom
};

// Judges counts by kLineOutcomes against the promised shares of
// promisedPerDraws() at kFairnessSignificance.
FairnessTest judgeFairness(const std::array<std::uint64_t, kLineOutcomes.size()>& spinsByLines);

} // namespace game
