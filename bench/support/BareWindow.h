// The bare window the benchmarks measure the game against: the main window's
// structure with nothing of the game in it.
//
// A top-level widget holds a QOpenGLWindow in a window container and the same
// native push buttons as the game's window, placed the same way. The view only
// clears and swaps; each presented frame asks for the next one, as the game's
// frame driver does, so it runs as fast as the platform lets it. It links
// nothing but Qt, so that its start-up is the floor the game's is compared to.
#pragma once

#include <QOpenGLFunctions>
#include <QOpenGLWindow>
#include <QSurfaceFormat>
#include <QWidget>

namespace bench {

// The game view's surface request (OpenGL 3.3 core, 16-bit depth, double
// buffer) with the given swap interval.
QSurfaceFormat bareViewFormat(int swapInterval);

class ClearingView : public QOpenGLWindow, protected QOpenGLFunctions {
public:
    ClearingView();

protected:
    void initializeGL() override;
    void paintGL() override;
};

class BareWindow : public QWidget {
public:
    BareWindow();

    ClearingView* view() const { return m_view; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();

    ClearingView* m_view = nullptr;
    QWidget* m_container = nullptr;
};

} // namespace bench
