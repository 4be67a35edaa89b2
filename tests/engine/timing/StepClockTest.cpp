// The step clock on a simulated display whose frames the loop reads at
// jittered times.
#include "engine/timing/StepClock.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using engine::StepClock;

struct Jittered {
    double rate;
    double jitter; // either way, in seconds
};

class StepClockOnABlank : public ::testing::TestWithParam<Jittered> {};

// A frame on every blank of a display at about 60 Hz takes exactly one
// step, however its time jitters: never none, never two.
TEST_P(StepClockOnABlank, TakesOneStepEveryFrame) {
    const Jittered& display = GetParam();
    StepClock clock;
    clock.setDisplay(display.rate, true);
    std::mt19937 noise(3);
    std::uniform_real_distribution<double> jitter(-display.jitter, display.jitter);
    for (int blank = 1; blank <= 60 * 60; ++blank) {
        const double now = 10.0 + blank / display.rate + jitter(noise);
        ASSERT_EQ(clock.stepsDue(now), 1) << "blank " << blank;
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, StepClockOnABlank,
                         ::testing::Values(Jittered{60.0, 0.0}, Jittered{60.0, 0.0015},
                                           Jittered{60.0, 0.003}, Jittered{59.94, 0.003},
                                           Jittered{60.02, 0.003}),
                         [](const ::testing::TestParamInfo<Jittered>& info) {
                             return std::to_string(std::lround(info.param.rate * 100.0)) +
                                    "cHzJitterMs" +
                                    std::to_string(std::lround(info.param.jitter * 1e4)) + "Tenths";
                         });

// Frames of a machine not held to the blanks (50 a second on a 60 Hz
// display) lie now within a quarter of a blank of one, now not: taking some
// for the blank does not lose their time, which the next frame brings in.
TEST(StepClock, FramesBesideTheBlanksKeepTheirTime) {
    StepClock clock;
    clock.setDisplay(60.0, true);
    int steps = 0;
    double now = 0.0;
    for (int frame = 0; frame < 300; ++frame) {
        now += 1.0 / 50.0;
        steps += clock.stepsDue(now);
    }
    EXPECT_NEAR(steps, 360, 1);
    EXPECT_NEAR(clock.timeOfStep(clock.stepsTaken()), now, StepClock::kStepPeriod / 2.0);
}

} // namespace
