#include "app/view/FrameDriver.h"

#include "app/view/ViewHost.h"

#include <exception>

namespace app {

FrameDriver::FrameDriver(engine::Cadencer& cadencer, ViewHost& view, ErrorReporter reportError)
    : m_cadencer(cadencer), m_view(view), m_reportError(std::move(reportError)) {
    m_clock.start();
    connect(&view, &ViewHost::loopFramePresented, this, &FrameDriver::cycle);
    m_view.requestFrame();
}

void FrameDriver::cycle() {
    if (!m_cadencer.isEnabled() || m_paused) {
        return;
    }
    try {
        const qint64 running = m_clock.nsecsElapsed() - m_pausedTotal;
        m_cadencer.progress(static_cast<double>(running) * 1e-9);
    } catch (const std::exception& error) {
        stop(QString::fromUtf8(error.what()));
        return;
    }
    m_view.requestFrame();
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
    // A frame the loop asked for before the pause may still come; asking
    // again gives the loop one frame, not two.
    m_view.requestFrame();
}

void FrameDriver::stop(const QString& error) {
    m_cadencer.setEnabled(false);
    if (m_reportError) {
        m_reportError(error);
    }
}

} // namespace app
