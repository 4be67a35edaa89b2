// The frame driver: exactly one cadencer cycle, and so one game step, per
// presented frame.
//
// A cycle runs when a frame has been swapped to the screen, then asks for the
// next frame; with vertical sync the swap waits for the display, which paces
// the game. Reading a frame back (as tests do) repaints without stepping. An
// error escaping a cycle is reported once and stops all further cycles.
#pragma once

#include "engine/timing/Cadencer.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QOpenGLWindow;

namespace app {

class FrameDriver : public QObject {
public:
    using ErrorReporter = std::function<void(const QString& error)>;

    FrameDriver(engine::Cadencer& cadencer, QOpenGLWindow& view, ErrorReporter reportError);

    bool isStopped() const { return !m_cadencer.isEnabled(); }
    // Runs one cycle now; the frame-swapped signal calls it in the game.
    void cycle();

private:
    engine::Cadencer& m_cadencer;
    QOpenGLWindow& m_view;
    ErrorReporter m_reportError;
    QElapsedTimer m_clock;
};

} // namespace app
