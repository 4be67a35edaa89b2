// The game's seed comes from a clock fine enough that games started within
// the same millisecond still deal differently.
#include "engine/timing/RandomGenerator.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>

TEST(ClockSeed, DiffersBetweenGamesStartedInTheSameMillisecond) {
    const auto start = std::chrono::steady_clock::now();
    std::set<std::uint32_t> seeds;
    int taken = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1) && taken < 200) {
        seeds.insert(engine::clockSeed());
        ++taken;
    }
    ASSERT_GE(taken, 2);
    EXPECT_EQ(seeds.size(), static_cast<std::size_t>(taken));
}
