// The millisecond tick counter that every wait in the game is measured on.
//
// It is a 32-bit count that wraps after about 49.7 days, so elapsed times are
// always taken as differences in unsigned 32-bit arithmetic. The counter is
// passed in wherever it is read, so that tests can set it, step it and make it
// wrap.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace engine {

class TickCounter {
public:
    virtual ~TickCounter() = default;
    virtual std::uint32_t ticks() const = 0;
};

// Milliseconds of the monotonic system clock, truncated to 32 bits.
class SystemTickCounter final : public TickCounter {
public:
    std::uint32_t ticks() const override {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
};

// A counter that only moves when told to.
class ManualTickCounter final : public TickCounter {
public:
    explicit ManualTickCounter(std::uint32_t start = 0) : m_ticks(start) {}
    std::uint32_t ticks() const override { return m_ticks; }
    void set(std::uint32_t ticks) { m_ticks = ticks; }
    void advance(std::uint32_t milliseconds) { m_ticks += milliseconds; }

private:
    std::uint32_t m_ticks;
};

// Elapsed milliseconds since a stamp, correct across a wrap of the counter.
constexpr std::uint32_t elapsedSince(std::uint32_t stamp, std::uint32_t now) {
    return now - stamp;
}

// The counter as a game step reads it: where a frame takes several steps,
// each reads the time it stands for, so many milliseconds before the frame
// (setLag), and the waits the game measures keep their length whatever the
// frame rate. Between steps the lag is 0. A step never reads earlier than
// the counter was last read without a lag: a wait stamped by input between
// two frames must not seem to start after a step that comes later.
class StepTickCounter final : public TickCounter {
public:
    explicit StepTickCounter(const TickCounter& counter)
        : m_counter(counter), m_lastUnlagged(counter.ticks()) {}
    std::uint32_t ticks() const override {
        const std::uint32_t now = m_counter.ticks();
        if (m_lag == 0) {
            m_lastUnlagged = now;
            return now;
        }
        return now - std::min(m_lag, elapsedSince(m_lastUnlagged, now));
    }
    void setLag(std::uint32_t milliseconds) { m_lag = milliseconds; }

private:
    const TickCounter& m_counter;
    std::uint32_t m_lag = 0;
    mutable std::uint32_t m_lastUnlagged; // the latest reading between steps
};

} // namespace engine
