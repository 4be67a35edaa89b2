#include "engine/timing/AsyncTimer.h"

#include <QMetaObject>

namespace engine {

AsyncTimer::AsyncTimer(std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), m_interval(interval) {}

AsyncTimer::~AsyncTimer() {
    // Stop and join before the QObject goes: a queued delivery to a destroyed
    // object is dropped by Qt, so nothing runs after this point.
    m_thread.request_stop();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void AsyncTimer::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (enabled && !m_thread.joinable()) {
        m_thread = std::jthread([this](std::stop_token stop) { run(stop); });
    }
}

void AsyncTimer::run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        std::this_thread::sleep_for(m_interval);
        if (m_enabled && !m_eventPending.exchange(true)) {
            QMetaObject::invokeMethod(
                this, [this] { deliver(); }, Qt::QueuedConnection);
        }
    }
}

void AsyncTimer::deliver() {
    m_eventPending = false;
    if (m_enabled && m_onTimer) {
        ++m_eventCount;
        m_onTimer();
    }
}

} // namespace engine
