// The frame clock's cycle: the managers advance once by the time elapsed,
// then the game takes the frame's steps, each told how long before the
// frame's time it stands for.
#include "engine/timing/FrameClock.h"

#include "engine/timing/StepClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(FrameClock, AdvancesOnceAndTakesEachStepOfTheFrame) {
    constexpr double kPeriod = engine::StepClock::kStepPeriod;
    engine::FrameClock clock;
    std::vector<double> advances;
    std::vector<double> lags;
    clock.subscribe([&](double deltaTime) { advances.push_back(deltaTime); });
    clock.setOnProgress([&](double, double, double stepLag) { lags.push_back(stepLag); });

    clock.progress(1.0, 1);
    EXPECT_EQ(lags, (std::vector<double>{0.0})) << "the first cycle";
    EXPECT_TRUE(advances.empty()) << "no time has elapsed";
    double now = 1.0;
    for (const int steps : {0, 2, 3, 4}) {
        lags.clear();
        advances.clear();
        now += 0.1;
        clock.progress(now, steps);
        ASSERT_EQ(advances.size(), 1u) << steps << " steps";
        EXPECT_NEAR(advances[0], 0.1, 1e-9) << steps << " steps";
        ASSERT_EQ(lags.size(), static_cast<std::size_t>(steps));
        for (int i = 0; i < steps; ++i) {
            EXPECT_NEAR(lags[static_cast<std::size_t>(i)], (steps - 1 - i) * kPeriod, 1e-12)
                << "step " << i + 1 << " of " << steps;
        }
    }
}

} // namespace
