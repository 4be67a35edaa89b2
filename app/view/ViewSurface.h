// What an OpenGL surface that shows the view does for its host, whichever of
// Qt's OpenGL surfaces it is (an OpenGL window on X11, an OpenGL widget on
// Wayland): the host's painter makes its resources with the surface's
// context and frees them before the context goes, a resize makes the next
// frame cover the whole view, and the mouse goes to the host's signals. The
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
        QObject::connect(this->context(), &QOpenGLContext::aboutToBeDestroyed, this,
                         [this] { releaseGL(); });
        m_host.initializeGL(*this->context());
    }
    void resizeGL(int /*width*/, int /*height*/) override { m_host.resizeGL(); }
    void mousePressEvent(QMouseEvent* event) override { m_host.mousePressEvent(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { m_host.mouseMoveEvent(*event); }

    ScenePainter& painter() { return m_host.painter(); }
    void paintFrame(bool canBeLoopFrame, bool mustBeWhole) {
        m_host.paintGL(this->size(), this->devicePixelRatio(), canBeLoopFrame, mustBeWhole);
    }

private:
    void releaseGL() { m_host.painter().releaseIn(*this); }

    ViewHost& m_host;
};

} // namespace app
