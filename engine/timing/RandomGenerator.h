// A uniform integer generator, seeded once.
//
// The seed is given from outside (the clock in the game, a constant in tests),
// so that every draw of a test run can be repeated exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) : m_engine(seed) {}

    void seed(std::uint32_t seed) { m_engine.seed(seed); }

    // A uniform integer from 0 to range - 1; range must be at least 1.
    int nextBelow(int range) {
        return std::uniform_int_distribution<int>(0, range - 1)(m_engine);
    }

private:
    std::mt19937 m_engine;
};

} // namespace engine
