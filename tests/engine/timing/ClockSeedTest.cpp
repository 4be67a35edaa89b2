// The game's seed comes from a clock fine enough that games started within
// the same millisecond still deal differently.
#include "engine/timing/RandomGenerator.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>

TEST(ClockSeed, DiffersBetweenGamesStartedInTheSameMillisecond) {
    using namespace std::chrono_literals;
    // Readings within one millisecond, a day into the clock's count.
    const std::chrono::nanoseconds start = 24h;
    std::set<std::uint32_t> seeds;
    for (const std::chrono::nanoseconds later : {0ns, 1ns, 2ns, 1'000ns, 250'000ns, 999'999ns}) {
        seeds.insert(engine::seedFromClock(start + later));
    }
    EXPECT_EQ(seeds.size(), 6u);
}
