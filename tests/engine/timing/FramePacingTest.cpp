// The frame loop's pacing on a simulated display: a frame asked for at a
// time is drawn and presented at the first vertical blank after that, and
// the step is taken just after, as the frame driver does.
#include "engine/timing/FramePacing.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr double kDrawTime = 0.002;   // a frame drawn well within a blank
constexpr double kStepLatency = 2e-4; // from the presentation to the step

struct Loop {
    double rate;
    double seconds;
    double drawTime = kDrawTime;
    double start = 0.0;
    int stallAtStep = -1; // the frame after this step takes stallSeconds more
    double stallSeconds = 0.0;
    bool paced = true; // false: the pacing is told there is no vertical sync
};

// The blank each step's frame was presented on, counted from time 0.
std::vector<long long> runLoop(engine::FramePacing& pacing, const Loop& loop) {
    pacing.setDisplay(loop.rate, loop.paced);
    std::vector<long long> blanks;
    double askAt = loop.start;
    for (;;) {
        const double stall =
            static_cast<int>(blanks.size()) - 1 == loop.stallAtStep ? loop.stallSeconds : 0.0;
        const long long blank =
            static_cast<long long>(std::floor((askAt + loop.drawTime + stall) * loop.rate)) + 1;
        const double now = static_cast<double>(blank) / loop.rate + kStepLatency;
        if (now > loop.start + loop.seconds) {
            return blanks;
        }
        blanks.push_back(blank);
        askAt = pacing.nextFrameAt(now);
        EXPECT_GE(askAt, now) << "a frame is never asked for before the step that asks";
    }
}

std::vector<long long> gapsOf(const std::vector<long long>& blanks, std::size_t from = 0) {
    std::vector<long long> gaps;
    for (std::size_t i = from + 1; i < blanks.size(); ++i) {
        gaps.push_back(blanks[i] - blanks[i - 1]);
    }
    return gaps;
}

// The fewest and the most steps in any second of blanks wholly in the run.
std::pair<int, int> stepsPerSecondRange(const std::vector<long long>& blanks, double rate) {
    const long long second = std::llround(rate);
    int fewest = 1 << 30;
    int most = 0;
    for (auto first = blanks.begin(); first != blanks.end(); ++first) {
        if (*first + second > blanks.back()) {
            break;
        }
        const int steps =
            static_cast<int>(std::lower_bound(first, blanks.end(), *first + second) - first);
        fewest = std::min(fewest, steps);
        most = std::max(most, steps);
    }
    return {fewest, most};
}

struct PaceCase {
    double rate;
    std::vector<long long> blanksBetweenSteps; // repeated from the schedule's second step
};

class FramePacingAtRate : public ::testing::TestWithParam<PaceCase> {};

// Every second holds 60 steps, give or take the one a second's edge cuts;
// the steps come on the blanks nearest to 1/60 s apart, in a repeating turn.
TEST_P(FramePacingAtRate, TakesSixtyStepsASecondOnTheNearestBlanks) {
    const PaceCase& c = GetParam();
    engine::FramePacing pacing;
    const std::vector<long long> blanks = runLoop(pacing, {c.rate, 5.0});
    const auto [fewest, most] = stepsPerSecondRange(blanks, c.rate);
    EXPECT_GE(fewest, 59);
    EXPECT_LE(most, 61);

    // The first step starts the schedule, and its next frame is asked for at once.
    const std::vector<long long> gaps = gapsOf(blanks, 1);
    ASSERT_GT(gaps.size(), 100u);
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        ASSERT_EQ(gaps[i], c.blanksBetweenSteps[i % c.blanksBetweenSteps.size()])
            << "blanks before step " << i + 2;
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, FramePacingAtRate,
                         ::testing::Values(PaceCase{60.0, {1}}, PaceCase{59.94, {1}},
                                           PaceCase{75.0, {1, 1, 2, 1}}, PaceCase{120.0, {2}},
                                           PaceCase{144.0, {2, 3, 2, 3, 2}},
                                           PaceCase{165.0, {3, 2, 3, 3}}),
                         [](const ::testing::TestParamInfo<PaceCase>& info) {
                             return std::to_string(std::lround(info.param.rate * 100.0)) + "cHz";
                         });

TEST(FramePacing, AsksAtOnceWithoutVerticalSyncOrAKnownFastRate) {
    struct Display {
        double rate;
        bool verticalSync;
    };
    for (const Display display :
         {Display{144.0, false}, Display{0.0, true}, Display{60.0, true}, Display{61.0, true}}) {
        engine::FramePacing pacing;
        pacing.setDisplay(display.rate, display.verticalSync);
        EXPECT_FALSE(pacing.isPacing()) << display.rate << " Hz";
        for (double now = 1.0; now < 1.1; now += 0.003) {
            ASSERT_EQ(pacing.nextFrameAt(now), now) << display.rate << " Hz";
        }
    }
}

// A machine that draws slower than the designed pace, or barely faster, is
// kept waiting no longer than it would be without the pacing.
TEST(FramePacing, NeverSlowsAMachineThatCannotKeepThePace) {
    for (const double drawTime : {0.0125, 0.020, 0.040}) {
        engine::FramePacing paced;
        engine::FramePacing unpaced;
        const auto perSecond = [](const std::vector<long long>& steps) {
            return static_cast<double>(steps.size()) / 5.0;
        };
        const double pacedRate = perSecond(runLoop(paced, {144.0, 5.0, drawTime}));
        Loop withoutPacing{144.0, 5.0, drawTime};
        withoutPacing.paced = false;
        const double unpacedRate = perSecond(runLoop(unpaced, withoutPacing));
        EXPECT_GE(pacedRate, std::min(60.0, unpacedRate) - 1.0) << drawTime << " s a frame";
        EXPECT_LE(pacedRate, 61.0) << drawTime << " s a frame";
    }
}

// A frame that took long (the window dragged, the machine busy) is not made
// up for with a burst of steps: the schedule starts again after it.
TEST(FramePacing, AStallIsNotMadeUpWithABurstOfSteps) {
    engine::FramePacing pacing;
    const std::vector<long long> blanks = runLoop(pacing, {144.0, 3.0, kDrawTime, 0.0, 60, 0.25});
    const auto stalled = std::adjacent_find(blanks.begin(), blanks.end(),
                                            [](long long a, long long b) { return b - a > 30; });
    ASSERT_NE(stalled, blanks.end());
    const std::vector<long long> after =
        gapsOf(blanks, static_cast<std::size_t>(stalled - blanks.begin()) + 2); // restart, at once
    ASSERT_FALSE(after.empty());
    EXPECT_GE(*std::min_element(after.begin(), after.end()), 2);
    EXPECT_LE(stepsPerSecondRange(blanks, 144.0).second, 61);
}

// The window moved to a screen of another rate: the pace follows it there.
TEST(FramePacing, FollowsTheRateOfTheScreenTheWindowMovesTo) {
    engine::FramePacing pacing;
    double start = 0.0;
    for (const double rate : {144.0, 60.0, 120.0, 144.0, 75.0}) {
        const std::vector<long long> blanks = runLoop(pacing, {rate, 2.0, kDrawTime, start});
        EXPECT_EQ(pacing.isPacing(), rate > 61.0);
        const auto [fewest, most] = stepsPerSecondRange(blanks, rate);
        EXPECT_GE(fewest, 59) << rate << " Hz";
        EXPECT_LE(most, 61) << rate << " Hz";
        const std::vector<long long> gaps = gapsOf(blanks, 1);
        const auto [shortest, longest] = std::minmax_element(gaps.begin(), gaps.end());
        EXPECT_EQ(*shortest, std::lround(std::floor(rate / 60.0))) << rate << " Hz";
        EXPECT_EQ(*longest, std::lround(std::ceil(rate / 60.0))) << rate << " Hz";
        start += 2.0;
    }
}

} // namespace
