// The view host: what shows the 3D view in the main window and presents its
// frames.
//
// Two kinds of OpenGL surface can host the view, and the program picks one as
// it starts (createViewHost, ViewHostFactory.h): on X11 an OpenGL window
// inside a window container, which presents a frame in one pass; on Wayland
// an OpenGL widget, composed into the window's own surface, since a native
// child surface there never gets a buffer of its own and so never shows.
// Where OpenGL is drawn in software, a third host shows the frames through
// the window system's shared memory instead (MemoryViewHost.h).
// This class holds what both share: the painter, which frame is the loop's,
// whether the next frame must cover the whole view, and the OpenGL callbacks
// (ViewSurface.h). Each host adds only what differs: the surface, how it
// tells a frame the loop asked for from any other, how it places a control
// above the view and reads a frame back.
//
// Frames come two ways. The frame loop asks for one with requestFrame(): when
// it is on the screen, loopFramePresented() follows, and the loop runs its
// one step. Any other repaint (an expose, a resize, redraw()) draws the scene
// as it stands and presents it with framePresented() alone. A frame the loop
// asked for that coincides with another repaint is still the loop's frame.
// Every presented frame raises framePresented().
#pragma once

#include "app/view/ScenePainter.h"

#include <QImage>
#include <QObject>
#include <QPoint>

class QMouseEvent;
class QOpenGLContext;
class QWidget;
class QWindow;

namespace app {

template <class GlSurface> class ViewSurface;

class ViewHost : public QObject {
    Q_OBJECT

public:
    ~ViewHost() override = default;

    // The widget to lay out in the window.
    virtual QWidget& widget() = 0;
    // The view's own window, where it has one (mouse events arrive there).
    virtual QWindow* window() = 0;
    // Makes a control that lies over the view show above it.
    virtual void placeAbove(QWidget& control) = 0;

    // Asks for the frame loop's next frame.
    void requestFrame();
    // Asks for a frame that shows the scene as it stands, without a step.
    void redraw();
    // The same, drawn over the whole view, nothing of the last picture kept.
    void redrawWholeView();
    // The last presented picture, read back (for tests and screenshots).
    virtual QImage grabFrame() = 0;

signals:
    void framePresented();
    void loopFramePresented();
    // The mouse over the view, at a place in the view's own pixels.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint at);

protected:
    // What the host's framebuffer does with a picture once it is presented.
    ViewHost(ScenePainter& painter, ScenePainter::Surface surface);

    // Asks the surface to paint.
    virtual void update() = 0;
    // After the surface has presented a frame.
    void onFrameSwapped();

    ScenePainter& painter() { return m_painter; }

    // The OpenGL callbacks, alike for every surface.
    void initializeGL(QOpenGLContext& context);
    // When the surface has no usable context: the painter says so from the
    // event loop, as it says a context is too old from the first paint,
    // since the answer may end the loop.
    void contextRefused();
    void resizeGL() { m_wholeView = true; }
    // Draws a frame. A paint the surface knows is not the loop's (an expose,
    // a read-back) says so; otherwise it is the loop's frame while the loop
    // has asked for one. mustBeWhole: nothing of the last picture is kept.
    void paintGL(QSize size, qreal devicePixelRatio, bool canBeLoopFrame, bool mustBeWhole);
    void mousePressEvent(const QMouseEvent& event);
    void mouseMoveEvent(const QMouseEvent& event);

private:
    template <class GlSurface> friend class ViewSurface;

    ScenePainter& m_painter;
    const ScenePainter::Surface m_surface;
    bool m_wholeView = true;         // the next frame draws the whole view
    bool m_loopFrameAsked = false;   // the loop's request, not yet painted
    bool m_paintedLoopFrame = false; // the frame being presented is the loop's
};

} // namespace app
