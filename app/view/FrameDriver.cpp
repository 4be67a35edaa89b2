#include "app/view/FrameDriver.h"

#include "app/view/ViewHost.h"

#include <exception>

namespace app {

FrameDriver::FrameDriver(engine::Cadencer& cadencer, ViewHost& view, bool verticalSync,
                         ErrorReporter reportError)
    : m_cadencer(cadencer), m_view(view), m_reportError(std::move(reportError)),
      m_pacer(view.widget(), verticalSync, [this] { m_view.requestFrame(); }) {
    m_clock.start();
    connect(&view, &ViewHost::loopFramePresented, this, &FrameDriver::cycle);
    m_view.requestFrame();
}

void FrameDriver::cycle() {
    if (!m_cadencer.isEnabled()) {
        return;
    }
    const double now = static_cast<double>(m_clock.nsecsElapsed()) * 1e-9;
    try {
        m_cadencer.progress(now);
    } catch (const std::exception& error) {
        stop(QString::fromUtf8(error.what()));
        return;
    }
    m_pacer.stepTaken(now);
}

void FrameDriver::stop(const QString& error) {
    m_cadencer.setEnabled(false);
    if (m_reportError) {
        m_reportError(error);
    }
}

} // namespace app
