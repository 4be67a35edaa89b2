#include "app/view/FrameDriver.h"

#include "app/view/ViewHost.h"

#include <exception>
#include <utility>

namespace app {

FrameDriver::FrameDriver(engine::FrameClock& clock, ViewHost& view, bool verticalSync,
                         ErrorReporter reportError)
    : m_frameClock(clock), m_view(view), m_reportError(std::move(reportError)),
      m_pacer(view.widget(), verticalSync, [this] { m_view.requestFrame(); }) {
    m_clock.start();
    connect(&view, &ViewHost::loopFramePresented, this, &FrameDriver::cycle);
    m_view.requestFrame();
}

void FrameDriver::cycle() {
    if (!m_frameClock.isEnabled()) {
        return;
    }
    if (m_paused) {
        m_cycleHeld = true;
        return;
    }
    const qint64 elapsed = m_clock.nsecsElapsed();
    const double now = static_cast<double>(elapsed) * 1e-9;
    const double running = static_cast<double>(elapsed - m_pausedTotal) * 1e-9;
    try {
        m_frameClock.progress(running, m_pacer.stepsDue(running));
    } catch (const std::exception& error) {
        stop(QString::fromUtf8(error.what()));
        return;
    }
    m_pacer.cycleDone(now);
}

void FrameDriver::setPaused(bool paused) {
    if (paused == m_paused) {
        return;
    }
    m_paused = paused;
    if (paused) {
        m_pausedAt = m_clock.nsecsElapsed();
        return;
    }
    m_pausedTotal += m_clock.nsecsElapsed() - m_pausedAt;
    // A frame of the loop's that came during the pause ran no cycle and asked
    // for none after it: the loop goes on with the next. Where none came, the
    // one asked for is still on its way.
    if (std::exchange(m_cycleHeld, false)) {
        m_view.requestFrame();
    }
}

void FrameDriver::stop(const QString& error) {
    m_frameClock.setEnabled(false);
    if (m_reportError) {
        m_reportError(error);
    }
}

} // namespace app
