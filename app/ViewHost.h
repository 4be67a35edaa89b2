// The view host: what shows the 3D view in the main window and presents its
// frames.
//
// Two kinds of surface can host the view, and the program picks one as it
// starts (createViewHost, the one place that asks which window system runs):
// on X11 an OpenGL window inside a window container, which presents a frame
// in one pass; on Wayland an OpenGL widget, composed into the window's own
// surface, since a native child surface there never gets a buffer of its own
// and so never shows. Both draw through the same ScenePainter and report the
// same events; the rest of the program sees only this interface.
//
// Frames come two ways. The frame loop asks for one with requestFrame(): when
// it is on the screen, loopFramePresented() follows, and the loop runs its
// one step. Any other repaint (an expose, a resize, redraw()) draws the scene
// as it stands and presents it with framePresented() alone. A frame the loop
// asked for that coincides with another repaint is still the loop's frame. Every presented
// frame raises framePresented().
#pragma once

#include <QImage>
#include <QObject>
#include <QSurfaceFormat>
#include <functional>
#include <memory>

class QMouseEvent;
class QWidget;
class QWindow;

namespace app {

class ScenePainter;

class ViewHost : public QObject {
    Q_OBJECT

public:
    struct MouseHandlers {
        std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> pressed;
        std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)> moved;

        // Hands a mouse event of the view on to its handler.
        void press(const QMouseEvent& event) const;
        void move(const QMouseEvent& event) const;
    };

    ~ViewHost() override = default;

    // The widget to lay out in the window.
    virtual QWidget& widget() = 0;
    // The view's own window, where it has one (mouse events arrive there).
    virtual QWindow* window() = 0;
    // Makes a control that lies over the view show above it.
    virtual void placeAbove(QWidget& control) = 0;

    // Asks for the frame loop's next frame.
    virtual void requestFrame() = 0;
    // Asks for a frame that shows the scene as it stands, without a step.
    virtual void redraw() = 0;
    // The same, drawn over the whole view, nothing of the last picture kept.
    virtual void redrawWholeView() = 0;
    // The last presented picture, read back (for tests and screenshots).
    virtual QImage grabFrame() = 0;

signals:
    void framePresented();
    void loopFramePresented();
};

// The host for the window system the application runs on, asking for the
// given surface format; the painter outlives it.
std::unique_ptr<ViewHost> createViewHost(QWidget& parent, ScenePainter& painter,
                                         ViewHost::MouseHandlers mouse,
                                         const QSurfaceFormat& format);

} // namespace app
