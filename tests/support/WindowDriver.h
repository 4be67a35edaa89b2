// The real main window, shown on the screen, with its frame loop held so that
// a test runs the game's steps itself, on a clock it moves by hand.
//
// In the game a presented frame runs one frame clock cycle and asks for the next
// frame. Here the frame clock stays disabled between steps, so a presented frame
// runs nothing and the loop never starts; step() enables it for exactly one
// cycle at the injected time. Everything else is the window's own: the scene
// behaviours, the fire and the sound manager advance inside that cycle, the
// game steps in its progress handler, and presentFrame() draws a real frame
// through the view. Error and warning boxes are recorded instead of shown.
#pragma once

#include "app/MainWindow.h"
#include "engine/timing/TickCounter.h"

#include <QStringList>
#include <cstdint>
#include <memory>

namespace testsupport {

class WindowDriver {
public:
    // Builds and shows the window (1280 x 1000) with the tick counter at
    // startTicks and the game's random draws seeded with seed.
    WindowDriver(std::uint32_t startTicks, std::uint32_t seed);
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    app::MainWindow& mainWindow() { return *m_mainWindow; }
    engine::ManualTickCounter& ticks() { return m_ticks; }
    // Whether the window came up exposed on the screen.
    bool isExposed() const { return m_exposed; }

    // Moves the tick counter and the frame clock on by milliseconds and
    // runs one frame clock cycle taking steps game steps, as a frame of the
    // loop takes them. What the cycle throws escapes.
    void step(std::uint32_t milliseconds, int steps = 1);

    // Asks the view for a frame and waits until it has been presented; false
    // when none came within a few seconds.
    bool presentFrame();
    int framesPresented() const { return m_framesPresented; }

    // What the window asked to show in an error or a warning box.
    const QStringList& errors() const { return m_errors; }
    const QStringList& warnings() const { return m_warnings; }

private:
    engine::ManualTickCounter m_ticks;
    QStringList m_errors;
    QStringList m_warnings;
    std::unique_ptr<app::MainWindow> m_mainWindow;
    double m_seconds = 0.0;
    int m_framesPresented = 0;
    bool m_exposed = false;
};

} // namespace testsupport
