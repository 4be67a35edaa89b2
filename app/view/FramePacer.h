// The frame loop's pacing on the screen the view is shown on: it follows the
// refresh rate of the screen the window is on, as the window moves to
// another screen or the screen's rate changes, and asks for the loop's next
// frame when FramePacing (engine/timing) says it is due, at once or from a
// timer. Waits measured in milliseconds by the game are not its concern.
#pragma once

#include "engine/timing/FramePacing.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QScreen;
class QWidget;
class QWindow;

namespace app {

class FramePacer : public QObject {
public:
    // verticalSync: whether the view's frames wait for the display's blanks.
    FramePacer(QWidget& view, bool verticalSync, std::function<void()> askForFrame);

    // The loop's step was taken at now (seconds on the loop's clock): asks
    // for the next frame now, or when it is due.
    void stepTaken(double now);
    const engine::FramePacing& pacing() const { return m_pacing; }

private:
    void followWindow();
    void followScreen(QScreen* screen);

    QWidget& m_view;
    const bool m_verticalSync;
    std::function<void()> m_askForFrame;
    engine::FramePacing m_pacing;
    QPointer<QWindow> m_window; // the top-level window's, once it has one
    QMetaObject::Connection m_rateChanges;
    QTimer m_timer;
};

} // namespace app
