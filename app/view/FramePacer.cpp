#include "app/view/FramePacer.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cmath>

namespace app {

FramePacer::FramePacer(QWidget& view, bool verticalSync, std::function<void()> askForFrame)
    : m_view(view), m_verticalSync(verticalSync), m_askForFrame(std::move(askForFrame)) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_askForFrame(); });
}

int FramePacer::stepsDue(double running) {
    if (!m_window) {
        followWindow();
    }
    return m_stepClock.stepsDue(running);
}

void FramePacer::cycleDone(double now) {
    const double wait = m_pacing.nextFrameAt(now) - now;
    if (wait <= 0.0) {
        m_askForFrame();
        return;
    }
    // Never early: the frame's swap waits for the blank after it is asked for.
    m_timer.start(std::chrono::milliseconds(static_cast<long>(std::ceil(wait * 1000.0))));
}

// The top-level window exists once the window is shown, before the first
// frame is presented and so before the first cycle.
void FramePacer::followWindow() {
    m_window = m_view.window()->windowHandle();
    if (!m_window) {
        setDisplay(0.0);
        return;
    }
    connect(m_window, &QWindow::screenChanged, this, &FramePacer::followScreen);
    followScreen(m_window->screen());
}

void FramePacer::followScreen(QScreen* screen) {
    disconnect(m_rateChanges);
    if (!screen) {
        setDisplay(0.0);
        return;
    }
    m_rateChanges = connect(screen, &QScreen::refreshRateChanged, this,
                            [this](qreal rate) { setDisplay(rate); });
    setDisplay(screen->refreshRate());
}

void FramePacer::setDisplay(double refreshRate) {
    m_pacing.setDisplay(refreshRate, m_verticalSync);
    m_stepClock.setDisplay(refreshRate, m_verticalSync);
}

} // namespace app
