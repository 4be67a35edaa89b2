// The bare window the benchmarks measure the game against: the main window's
// structure with nothing of the game in it.
//
// A top-level widget holds the view as the game's window does on the same
// window system (a QOpenGLWindow in a window container under native push
// buttons on X11, a QOpenGLWidget under plain ones on Wayland) and the same
// buttons, placed the same way, from the window's design (WindowDesign.h). The view only
// clears and swaps; each presented frame asks for the next one, as the game's
// frame driver does, so it runs as fast as the platform lets it. It links
// nothing but Qt, so that its start-up is the floor the game's is compared to.
#pragma once

#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QOpenGLWindow>
#include <QSurfaceFormat>
#include <QWidget>
#include <functional>

namespace bench {

class ClearingView : public QOpenGLWindow, protected QOpenGLFunctions {
public:
    ClearingView();

protected:
    void initializeGL() override;
    void paintGL() override;
};

class ClearingWidget : public QOpenGLWidget, protected QOpenGLFunctions {
public:
    explicit ClearingWidget(QWidget* parent);

protected:
    void initializeGL() override;
    void paintGL() override;
};

class BareWindow : public QWidget {
public:
    BareWindow();

    // The OpenGL window on X11; null on Wayland, where the view is a widget.
    ClearingView* view() const { return m_view; }
    bool isViewExposed() const;
    void askForFrame();
    // Called at each presented frame.
    void onFramePresented(std::function<void()> presented);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();

    ClearingView* m_view = nullptr;
    ClearingWidget* m_widget = nullptr;
    QWidget* m_container = nullptr; // what holds the view: the container, or the widget
};

} // namespace bench
