// A timer on a thread of its own that wakes the main thread about once per interval.
//
// The thread only hands an event to the main thread; the handler runs there,
// and only while the timer is enabled. At most one event is in flight at a time,
// so a busy main thread is never flooded. Destroying the timer ends its thread
// and joins it.
#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace engine {

class AsyncTimer : public QObject {
public:
    explicit AsyncTimer(std::chrono::milliseconds interval, QObject* parent = nullptr);
    ~AsyncTimer() override;

    void setOnTimer(std::function<void()> handler) { m_onTimer = std::move(handler); }
    bool isEnabled() const { return m_enabled.load(); }
    void setEnabled(bool enabled);
    // Events handled on the main thread so far; for tests and diagnostics.
    std::uint64_t eventCount() const { return m_eventCount; }

private:
    void run(std::stop_token stop);
    void deliver();

    const std::chrono::milliseconds m_interval;
    std::function<void()> m_onTimer;
    std::atomic<bool> m_enabled{false};
    std::atomic<bool> m_eventPending{false};
    std::uint64_t m_eventCount = 0;
    std::jthread m_thread;
};

} // namespace engine
