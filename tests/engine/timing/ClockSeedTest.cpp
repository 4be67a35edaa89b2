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

// The game's own seed, read back to back: a clock any coarser than the
// nanosecond's (a millisecond's, a microsecond's) gives most calls the seed
// of the one before.
TEST(ClockSeed, TheGamesSeedDiffersFromCallToCall) {
    constexpr int kCalls = 100;
    std::set<std::uint32_t> seeds;
    for (int call = 0; call < kCalls; ++call) {
        seeds.insert(engine::clockSeed());
    }
    EXPECT_GT(seeds.size(), kCalls * 9u / 10u);
}
