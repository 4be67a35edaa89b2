// A uniform integer generator, seeded once.
//
// The seed is given from outside (clockSeed() in the game, a constant in tests),
// so that every draw of a test run can be repeated exactly.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) : m_engine(seed) {}

    void seed(std::uint32_t seed) { m_engine.seed(seed); }

    // A uniform integer from 0 to range - 1; range must be at least 1.
    int nextBelow(int range) { return std::uniform_int_distribution<int>(0, range - 1)(m_engine); }

private:
    std::mt19937 m_engine;
};

// The seed of a clock reading: its low 32 bits in nanoseconds, so that two
// games started within the same millisecond still deal differently.
constexpr std::uint32_t seedFromClock(std::chrono::nanoseconds sinceEpoch) {
    return static_cast<std::uint32_t>(sinceEpoch.count());
}

// The seed of the monotonic clock's reading now.
inline std::uint32_t clockSeed() {
    return seedFromClock(std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch()));
}

} // namespace engine
