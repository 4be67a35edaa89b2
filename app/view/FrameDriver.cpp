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
    if (!m_cadencer.isEnabled()) {
        return;
    }
    try {
        m_cadencer.progress(static_cast<double>(m_clock.nsecsElapsed()) * 1e-9);
    } catch (const std::exception& error) {
        stop(QString::fromUtf8(error.what()));
        return;
    }
    m_view.requestFrame();
}

void FrameDriver::stop(const QString& error) {
    m_cadencer.setEnabled(false);
    if (m_reportError) {
        m_reportError(error);
    }
}

} // namespace app
