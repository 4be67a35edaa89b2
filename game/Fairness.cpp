/*
 * Computes the chi-square upper tail through the regularized upper incomplete gamma function,
 * choosing a power series or a continued fraction by where x lies, and judges line counts by
 * pooling them and comparing Pearson's statistic against the significance.
 */
#include "game/Fairness.h"

#include "game/GridDeal.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace game {

namespace {

// Both expansions stop after this many terms, or sooner once a term changes the result by less
// than kEpsilon relative to it.
constexpr int kMaxIterations = 1000;
constexpr double kEpsilon = 1e-15;

// P(a, x) by its power series; converges quickly for x < a + 1.
double lowerBySeries(double a, double x) {
    // Sums x^n / (a(a+1)...(a+n)) from 1/a; the prefactor e^-x x^a / Γ(a) is taken through
    // logarithms, so large a or x do not overflow it.
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < kMaxIterations; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::abs(term) < std::abs(sum) * kEpsilon) {
            break;
        }
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) by its continued fraction (modified Lentz); for x >= a + 1.
double upperByContinuedFraction(double a, double x) {
    // Replaces any denominator that comes near zero, so the division that follows stays finite.
    constexpr double tiny = std::numeric_limits<double>::min() / kEpsilon;
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < kMaxIterations; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::abs(d) < tiny) {
            d = tiny;
        }
        c = b + an / c;
        if (std::abs(c) < tiny) {
            c = tiny;
        }
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1.0) < kEpsilon) {
            break;
        }
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

} // namespace

double regularizedUpperGamma(double a, double x) {
    // The negated comparisons make a NaN argument throw as well.
    if (!(a > 0.0) || !(x >= 0.0)) {
        throw std::domain_error("the incomplete gamma function needs a > 0 and x >= 0");
    }
    // Q(a, 0) is 1, and returning here keeps log(0) out of the prefactor.
    if (x == 0.0) {
        return 1.0;
    }
    // For example, a = 1.5 and x = 2 give 2 < 2.5, so the series is used.
    return x < a + 1.0 ? 1.0 - lowerBySeries(a, x) : upperByContinuedFraction(a, x);
}

double chiSquareUpperTail(double x, int degreesOfFreedom) {
    if (degreesOfFreedom < 1) {
        throw std::domain_error("a chi-square distribution needs a degree of freedom");
    }
    // k degrees of freedom give a = k/2; for k = 2 this is Q(1, x/2) = e^(-x/2).
    return x <= 0.0 ? 1.0 : regularizedUpperGamma(degreesOfFreedom / 2.0, x / 2.0);
}

FairnessTest judgeFairness(const std::array<std::uint64_t, kLineOutcomes.size()>& spinsByLines) {
    const auto promised = promisedPerDraws();
    const double spins = static_cast<double>(
        std::accumulate(spinsByLines.begin(), spinsByLines.end(), std::uint64_t{0}));

    // Pool from the most lines (the rarest) down to none.
    struct Group {
        double observed = 0.0;
        double expected = 0.0;
    };
    std::vector<Group> groups;
    Group open;
    // Counting down with i-- > 0 visits size-1 through 0 without unsigned wrap.
    for (std::size_t i = kLineOutcomes.size(); i-- > 0;) {
        open.observed += static_cast<double>(spinsByLines[i]);
        open.expected += spins * promised[i] / kPrizeDrawRange;
        if (open.expected >= kLeastExpectedPerGroup) {
            groups.push_back(open);
            open = {};
        }
    }
    // A remainder short of the threshold joins the group closed last; if no group closed, it
    // stands alone.
    if (open.expected > 0.0 || open.observed > 0.0) {
        if (groups.empty()) {
            groups.push_back(open);
        } else {
            groups.back().observed += open.observed;
            groups.back().expected += open.expected;
        }
    }

    FairnessTest test;
    test.groups = static_cast<int>(groups.size());
    // A single group would leave zero degrees of freedom.
    if (test.groups < 2) {
        test.verdict = Verdict::TooFewSpins;
        return test;
    }
    for (const Group& group : groups) {
        const double difference = group.observed - group.expected;
        // Every group's expected count is at least kLeastExpectedPerGroup here, so the divisor is
        // positive.
        test.statistic += difference * difference / group.expected;
    }
    test.pValue = chiSquareUpperTail(test.statistic, test.groups - 1);
    test.verdict =
        test.pValue < kFairnessSignificance ? Verdict::FurtherThanChance : Verdict::Consistent;
    return test;
}

} // namespace game
