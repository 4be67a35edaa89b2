// The frame loop's pace on the screen the view is shown on: it follows the
// refresh rate of the screen the window is on, as the window moves to
// another screen or the screen's rate changes; it says how many game steps
// each frame takes (StepClock, engine/timing), and asks for the loop's next
// frame when FramePacing says it is due, at once or from a timer. Waits
// measured in milliseconds by the game are not its concern.
#pragma once

#include "engine/timing/FramePacing.h"
#include "engine/timing/StepClock.h"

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

    // The loop's frame was presented at running (seconds on the loop's clock,
    // the time paused left out): how many steps the game takes in it.
    int stepsDue(double running);
    // The loop's frame has taken its steps at now (seconds on the loop's
    // clock): asks for the next frame now, or when it is due.
    void cycleDone(double now);
    const engine::FramePacing& pacing() const { return m_pacing; }
    const engine::StepClock& stepClock() const { return m_stepClock; }

private:
    void followWindow();
    void followScreen(QScreen* screen);
    void setDisplay(double refreshRate);

    QWidget& m_view;
    const bool m_verticalSync;
    std::function<void()> m_askForFrame;
    engine::FramePacing m_pacing;
    engine::StepClock m_stepClock;
    QPointer<QWindow> m_window; // the top-level window's, once it has one
    QMetaObject::Connection m_rateChanges;
    QTimer m_timer;
};

} // namespace app
