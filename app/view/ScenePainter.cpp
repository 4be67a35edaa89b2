/*
 * Wraps the renderer behind the host's OpenGL context: initialize() checks that the context
 * reached 3.3 core and prepares the scene, paint() draws each frame, and release() frees the
 * renderer. An OpenGL that is too old or a thrown drawing error goes to the handlers, and after
 * either, paint() draws nothing.
 */
#include "app/view/ScenePainter.h"

#include "app/view/ViewFormat.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <exception>

namespace app {

ScenePainter::ScenePainter(const engine::SceneObject& root, const engine::Camera& camera,
                           const engine::ViewSettings& view, Handlers handlers)
    : m_root(root), m_camera(camera), m_view(view), m_handlers(std::move(handlers)) {}

namespace {

QString describe(const QSurfaceFormat& format) {
    return QStringLiteral("OpenGL %1.%2%3")
        .arg(format.majorVersion())
        .arg(format.minorVersion())
        .arg(format.profile() == QSurfaceFormat::CoreProfile ? QStringLiteral(" core") : QString());
}

} // namespace

void ScenePainter::contextRefused() {
    // A refused context is reported at most once, however often the host fails to make one.
    if (m_refusalTold) {
        return;
    }
    m_refusalTold = true;
    // What a context with no particular request gets is the best there is.
    QOpenGLContext probe;
    probe.setFormat(QSurfaceFormat());
    // When even a default context cannot be made, the handler gets an empty string, meaning no
    // OpenGL at all.
    const QString found = probe.create() ? describe(probe.format()) : QString();
    if (m_handlers.openGlTooOld) {
        m_handlers.openGlTooOld(found);
    }
}

void ScenePainter::initialize(QOpenGLContext& context) {
    const QSurfaceFormat actual = context.format();
    m_actualFormat = actual;
    if (m_debugLog) {
        m_debugLog->start(context);
    }
    const auto* renderer = context.functions()->glGetString(GL_RENDERER);
    m_driverName = renderer ? QString::fromLatin1(reinterpret_cast<const char*>(renderer))
                            : QStringLiteral("unknown");
    // The version is compared as a pair: 3.2 fails and 4.1 passes, but a compatibility profile
    // fails at any version.
    m_usable = actual.version() >= qMakePair(kViewOpenGlMajor, kViewOpenGlMinor) &&
               actual.profile() == QSurfaceFormat::CoreProfile;
    if (!m_usable) {
        if (m_handlers.openGlTooOld) {
            m_handlers.openGlTooOld(describe(actual));
        }
        return;
    }
    try {
        m_renderer.initialize();
        m_renderer.prepare(m_root);
    } catch (const std::exception& error) {
        // fail() sets m_failed, so each later paint() returns without drawing.
        fail(error);
    }
}

void ScenePainter::paint(QSize size, qreal devicePixelRatio, bool wholeView, Surface surface) {
    if (!m_usable || m_failed) {
        return;
    }
    try {
        m_renderer.drawFrame(m_root, m_camera, m_view, size, devicePixelRatio, surface, wholeView);
    } catch (const std::exception& error) {
        fail(error);
    }
}

QImage ScenePainter::presentedPicture() {
    return m_usable ? m_renderer.presentedPicture() : QImage();
}

void ScenePainter::release() {
    if (m_debugLog) {
        m_debugLog->stop();
    }
    if (m_usable) {
        m_renderer.release();
        // Cleared so that a second release() does not free the renderer again and paint() stops
        // drawing.
        m_usable = false;
    }
}

void ScenePainter::fail(const std::exception& error) {
    m_failed = true;
    if (m_handlers.renderError) {
        m_handlers.renderError(QString::fromUtf8(error.what()));
    }
}

} // namespace app
