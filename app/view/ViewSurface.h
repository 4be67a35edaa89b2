// What an OpenGL surface that shows the view does for its host, whichever of
// Qt's OpenGL surfaces it is (an OpenGL window on X11, an OpenGL widget on
// Wayland): the host's painter makes its resources with the surface's
// context and frees them before the context goes, a resize makes the next
// frame cover the whole view, and the mouse goes to the host's signals. A
// context that could not be made is reported, and nothing is drawn. The
// surface itself says when it paints and whether that paint can be the
// loop's frame (paintFrame).
#pragma once

#include "app/view/ViewHost.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <utility>

namespace app {

template <class GlSurface> class ViewSurface : public GlSurface {
public:
    template <class... Args>
    explicit ViewSurface(ViewHost& host, Args&&... args)
        : GlSurface(std::forward<Args>(args)...), m_host(host) {}
    ~ViewSurface() override { releaseGL(); }

protected:
    void initializeGL() override {
        QOpenGLContext* const context = this->context();
        // An OpenGL window calls this even when its context could not be made
        // or made current (a driver that fails to load, GLX refused).
        if (!context || !context->isValid() || QOpenGLContext::currentContext() != context) {
            m_contextRefused = true;
            m_host.contextRefused();
            return;
        }
        QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, this,
                         [this] { releaseGL(); });
        m_host.initializeGL(*context);
    }
    void resizeGL(int /*width*/, int /*height*/) override { m_host.resizeGL(); }
    void mousePressEvent(QMouseEvent* event) override { m_host.mousePressEvent(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { m_host.mouseMoveEvent(*event); }

    void refuseContext() { m_host.contextRefused(); }
    // Whether initializeGL() found no usable context.
    bool contextRefused() const { return m_contextRefused; }
    void paintFrame(bool canBeLoopFrame, bool mustBeWhole) {
        m_host.paintGL(this->size(), this->devicePixelRatio(), canBeLoopFrame, mustBeWhole);
    }

private:
    void releaseGL() { m_host.painter().releaseIn(*this); }

    ViewHost& m_host;
    bool m_contextRefused = false;
};

} // namespace app
