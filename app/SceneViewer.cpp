/*
 * Wraps a Renderer in a QOpenGLWindow. initializeGL first checks that the context Qt actually
 * created reached 3.3 core, then prepares the renderer for the scene, and paintGL draws the root
 * through the camera and view settings each frame. Two flags gate drawing: m_usable stays false
 * until that check passes and turns false again once the GL resources are released, while m_failed
 * stays set after the first renderer exception. As a result, renderError hears only of the first
 * failure, and later frames draw nothing.
 */
#include "app/SceneViewer.h"

#include "engine/core/Camera.h"

#include <QMouseEvent>
#include <QOpenGLContext>

namespace app {

namespace {
constexpr int kRequiredMajor = 3;
constexpr int kRequiredMinor = 3;
} // namespace

SceneViewer::SceneViewer(const engine::SceneObject& root, const engine::Camera& camera,
                         const engine::ViewSettings& view, Handlers handlers)
    : m_root(root), m_camera(camera), m_view(view), m_handlers(std::move(handlers)) {
    setFormat(requestedFormat());
    setFlag(Qt::WindowDoesNotAcceptFocus);
}

SceneViewer::~SceneViewer() { releaseGL(); }

QSurfaceFormat SceneViewer::requestedFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(kRequiredMajor, kRequiredMinor);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(16);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(1);
    return format;
}

void SceneViewer::initializeGL() {
    const QSurfaceFormat actual = context()->format();
    // The pair comparison is lexical, so a 4.1 context passes, while a 3.2 context or a
    // compatibility profile fails.
    m_usable = actual.version() >= qMakePair(kRequiredMajor, kRequiredMinor) &&
               actual.profile() == QSurfaceFormat::CoreProfile;
    if (!m_usable) {
        if (m_handlers.openGlTooOld) {
            m_handlers.openGlTooOld(QStringLiteral("OpenGL %1.%2%3")
                                        .arg(actual.majorVersion())
                                        .arg(actual.minorVersion())
                                        .arg(actual.profile() == QSurfaceFormat::CoreProfile
                                                 ? QStringLiteral(" core")
                                                 : QString()));
        }
        return;
    }
    // This is connected only once the context is usable, so the renderer's GL objects are freed
    // while their context still exists, whether the context goes first or the window does.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &SceneViewer::releaseGL);
    try {
        m_renderer.initialize();
        m_renderer.prepare(m_root);
    } catch (const std::exception& error) {
        m_failed = true;
        if (m_handlers.renderError) {
            m_handlers.renderError(QString::fromUtf8(error.what()));
        }
    }
}

void SceneViewer::paintGL() {
    if (!m_usable || m_failed) {
        return;
    }
    try {
        m_renderer.render(m_root, m_camera, m_view, size(), devicePixelRatio());
    } catch (const std::exception& error) {
        m_failed = true;
        if (m_handlers.renderError) {
            m_handlers.renderError(QString::fromUtf8(error.what()));
        }
    }
}

void SceneViewer::releaseGL() {
    // m_usable doubles as a "not yet released" mark, so the destructor's call after
    // aboutToBeDestroyed does nothing, and without a context there is nothing to make current.
    if (!m_usable || !context()) {
        return;
    }
    makeCurrent();
    m_renderer.release();
    doneCurrent();
    m_usable = false;
}

void SceneViewer::mousePressEvent(QMouseEvent* event) {
    if (m_handlers.mouseDown) {
        const QPoint p = event->position().toPoint();
        m_handlers.mouseDown(event->button(), event->modifiers(), p.x(), p.y());
    }
}

void SceneViewer::mouseMoveEvent(QMouseEvent* event) {
    if (m_handlers.mouseMove) {
        const QPoint p = event->position().toPoint();
        m_handlers.mouseMove(event->buttons(), event->modifiers(), p.x(), p.y());
    }
}

} // namespace app
