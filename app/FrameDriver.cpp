/*
 * Each swapped frame advances the cadencer to the seconds elapsed since construction, then asks
 * the view for another frame, so the frame swaps keep the game loop going.
 */
#include "app/FrameDriver.h"

#include <QOpenGLWindow>

#include <exception>

namespace app {

FrameDriver::FrameDriver(engine::Cadencer& cadencer, QOpenGLWindow& view, ErrorReporter reportError)
    : m_cadencer(cadencer), m_view(view), m_reportError(std::move(reportError)) {
    m_clock.start();
    connect(&view, &QOpenGLWindow::frameSwapped, this, &FrameDriver::cycle);
}

void FrameDriver::cycle() {
    if (!m_cadencer.isEnabled()) {
        return;
    }
    try {
        m_cadencer.progress(static_cast<double>(m_clock.nsecsElapsed()) * 1e-9);
    } catch (const std::exception& error) {
        // Disabling it makes later cycles return early, and no update is asked for.
        m_cadencer.setEnabled(false);
        if (m_reportError) {
            m_reportError(QString::fromUtf8(error.what()));
        }
        return;
    }
    m_view.update();
}

} // namespace app
