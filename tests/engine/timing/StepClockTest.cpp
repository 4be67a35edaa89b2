// The step clock on a simulated display whose frames the loop reads at
// jittered times.
#include "engine/timing/StepClock.h"

#include "engine/timing/TickCounter.h"

#include <cstdint>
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

// The steps of a frame read the counter at the times they stand for, but
// never before a reading taken between frames (input stamping a message),
// across a wrap of the counter too.
TEST(StepTickCounter, ReadsEachStepsTimeButNeverBeforeTheLastReadingBetweenSteps) {
    struct Case {
        std::uint32_t frameAt;     // the counter at the frame
        std::uint32_t inputBefore; // how long before the frame it was read between steps
        std::uint32_t lag;
        std::uint32_t reads;
    };
    for (const Case c :
         {Case{100000, 100, 50, 99950}, Case{100000, 30, 50, 99970}, Case{100000, 0, 33, 100000},
          Case{20, 30, 50, 4294967286u}, Case{20, 10, 50, 10}}) {
        engine::ManualTickCounter counter(c.frameAt - c.inputBefore);
        engine::StepTickCounter step(counter);
        EXPECT_EQ(step.ticks(), c.frameAt - c.inputBefore) << "between steps";
        counter.set(c.frameAt);
        step.setLag(c.lag);
        EXPECT_EQ(step.ticks(), c.reads) << c.frameAt << " - " << c.lag;
        step.setLag(0);
        EXPECT_EQ(step.ticks(), c.frameAt);
    }
}

} // namespace
