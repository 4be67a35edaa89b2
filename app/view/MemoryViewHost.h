// The view shown through the window system's shared memory: the way for
// OpenGL drawn in software (llvmpipe, softpipe, zink over lavapipe), where
// composing an OpenGL widget into the window costs a whole window's pixels
// every frame, and OpenGL's swap tells the compositor nothing of what changed.
//
// The view is drawn with a context of its own into an offscreen framebuffer;
// the renderer reads back only where the frame changed, into a picture in
// memory (engine/render/FrameReadback.h), and hands over the frame's record.
// A plain widget shows that picture, repainted only in the changed region,
// through Qt's raster backing store: on Wayland a wl_shm buffer committed
// with that damage, on X11 the XCB backing store's shared memory. The
// buttons stay ordinary widgets above it.
//
// The loop's frames are paced as a swap with vertical sync would pace them:
// on Wayland by the compositor's frame callbacks, through the top-level
// window's update requests (a widget's own update() is not held to them),
// and on X11 by the screen's refresh rate. A surface format with a swap
// interval of 0 asks for frames as fast as they are drawn.
//
// Any other paint (an expose, part of the view uncovered) shows the picture
// kept; a resize draws the whole view anew first.
#pragma once

#include "app/view/ViewHost.h"

#include <QElapsedTimer>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>
#include <QRegion>
#include <QSurfaceFormat>
#include <QTimer>

class QPaintEvent;

namespace app {

class MemoryViewWidget;

class MemoryViewHost final : public ViewHost {
    Q_OBJECT

public:
    MemoryViewHost(QWidget& parent, ScenePainter& painter, const QSurfaceFormat& format);
    ~MemoryViewHost() override;

    QWidget& widget() override;
    QWindow* window() override { return nullptr; }
    void placeAbove(QWidget& control) override;
    QImage grabFrame() override;

protected:
    void update() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MemoryViewWidget;

    // The widget's paint: the picture kept, drawn anew first where the view
    // changed size.
    void paint(QPaintEvent& event);
    void resized() { resizeGL(); }
    void mousePressed(const QMouseEvent& event) { mousePressEvent(event); }
    void mouseMoved(const QMouseEvent& event) { mouseMoveEvent(event); }

    // Draws the loop's frame, or the repaint asked for, and shows it.
    void presentFrame();
    // Draws a frame with the view's context; returns the part of the widget
    // that changed (empty when nothing did or nothing could be drawn).
    QRegion drawFrame(bool canBeLoopFrame, bool mustBeWhole);
    bool makeCurrent();
    void releaseGL();

    QSurfaceFormat m_format;
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    enum class ContextState { NotMade, Made, Refused } m_contextState = ContextState::NotMade;
    QPointer<MemoryViewWidget> m_widget;
    QPointer<QWindow> m_pacedBy; // the top-level window whose update requests pace the frames
    QTimer m_refreshTimer;       // on X11, the next refresh
    QElapsedTimer m_sinceShown;  // since the last frame shown
    bool m_frameAsked = false;   // a frame asked for, not yet drawn
    bool m_presenting = false;   // the widget repaints the frame just drawn
};

} // namespace app
