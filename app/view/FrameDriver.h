// The frame driver: exactly one frame clock cycle per frame that it asked
// for, taking the game steps due by the step clock.
//
// When the frame the loop asked for is on the screen, a cycle runs and asks
// for the next; with vertical sync the presentation waits for the display.
// The game takes 60 steps a second by the wall clock, whatever the frame
// rate (engine/timing/StepClock): one a frame at 60 frames a second, several
// in one frame on a machine that draws fewer, at most four. On a display
// faster than about 60 Hz the next frame is asked for only when it is due,
// about 1/60 s of blanks after the last step (FramePacer), so that there it
// still takes one step a frame. A repaint the
// window system asks for (an expose, a resize) or a frame read back draws
// the scene as it stands and runs no cycle. An error escaping a cycle, or
// one the view reports (stop()), is reported once and stops all further
// cycles; the view still draws what changes after that. The driver is the
// one owner of the loop's stop.
//
// While nobody can see the window the loop is paused (setPaused): it runs no
// cycle and asks for no frame, so the game takes no step and nothing is
// drawn. The time paused does not count on the frame clock nor on the step
// clock, so that when the loop goes on the fire and the sound go on from
// where they were and the game takes no burst of steps.
#pragma once

#include "app/view/FramePacer.h"
#include "engine/timing/FrameClock.h"

#include <QElapsedTimer>
#include <QObject>
#include <functional>

namespace app {

class ViewHost;

class FrameDriver : public QObject {
public:
    using ErrorReporter = std::function<void(const QString& error)>;

    // Asks the view for the loop's first frame. verticalSync: whether the
    // view's frames wait for the display's blanks.
    FrameDriver(engine::FrameClock& clock, ViewHost& view, bool verticalSync,
                ErrorReporter reportError);

    bool isStopped() const { return !m_frameClock.isEnabled(); }
    bool isPaused() const { return m_paused; }
    // Pauses the loop, or lets it go on with the next frame it asks for.
    void setPaused(bool paused);
    // Runs one cycle now and asks for the next frame; the loop's frames call it.
    void cycle();
    // Stops all further cycles and reports the error that stopped them.
    void stop(const QString& error);
    const engine::FramePacing& pacing() const { return m_pacer.pacing(); }
    // The game's steps on the loop's clock (the time paused left out).
    const engine::StepClock& stepClock() const { return m_pacer.stepClock(); }

private:
    engine::FrameClock& m_frameClock;
    ViewHost& m_view;
    ErrorReporter m_reportError;
    QElapsedTimer m_clock;
    FramePacer m_pacer;
    bool m_paused = false;
    bool m_cycleHeld = false; // a loop frame came while paused and ran no cycle
    qint64 m_pausedAt = 0;    // on m_clock, in nanoseconds
    qint64 m_pausedTotal = 0; // the time spent paused, left out of the frame clock's time
};

} // namespace app
