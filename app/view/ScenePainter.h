// The painting core of the 3D view: draws the scene through its camera into
// whatever OpenGL surface hosts the view.
//
// It holds the renderer and so every OpenGL resource of the view, made in
// initialize() and freed in release(), with the host's context current. It
// checks that the context reached OpenGL 3.3 core, and it reports an OpenGL
// that is too old, or a drawing error, once; after either it draws nothing.
// It knows nothing of windows or widgets: the view hosts (ViewHost.h) call it.
//
// A frame is one call to the renderer, which draws it into the host's
// framebuffer only where it differs from the last one, unless the host says
// that the whole view must be drawn (engine/render/Renderer.h).
#pragma once

#include "engine/render/GlDebugLog.h"
#include "engine/render/Renderer.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QSurfaceFormat>
#include <functional>
#include <memory>

class QOpenGLContext;

namespace engine {
class SceneObject;
class Camera;
} // namespace engine

namespace app {

class ScenePainter {
public:
    struct Handlers {
        // Called once, when the context is below what we need, with what it
        // is ("OpenGL 3.0"), or empty when no context could be made at all.
        std::function<void(const QString& found)> openGlTooOld;
        // Called once, when preparing or drawing fails.
        std::function<void(const QString& error)> renderError;
    };

    ScenePainter(const engine::SceneObject& root, const engine::Camera& camera,
                 const engine::ViewSettings& view, Handlers handlers);
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    // Before initialize(): OpenGL's debug output goes to standard error, each
    // message once, and the count of each when the view is released.
    void logGlDebugOutput() { m_debugLog = std::make_unique<engine::GlDebugLog>(); }

    // With the host's context current.
    void initialize(QOpenGLContext& context);
    // When the host could not make a context of the requested format at all
    // (EGL refuses one it cannot give, a GLX driver fails to load): reports
    // the best OpenGL there is, once.
    void contextRefused();
    // What the framebuffer bound at paint() does with the picture drawn into it.
    using Surface = engine::HostSurface;

    // Draws the scene into the framebuffer bound now, sized in
    // device-independent pixels. wholeView says that nothing of the last
    // frame's picture may be kept (the first frame, an expose, a resize).
    void paint(QSize size, qreal devicePixelRatio, bool wholeView, Surface surface);
    void release();
    // Releases with the host's context made current for it; nothing to do
    // when the host (an OpenGL window or widget) never had a context.
    template <typename GlHost> void releaseIn(GlHost& host) {
        if (!host.context()) {
            return;
        }
        host.makeCurrent();
        release();
        host.doneCurrent();
    }

    // Where the last frame was drawn; the rest of the picture was kept.
    const engine::DamageRegion& lastDamage() const { return m_renderer.lastDamage(); }
    // The last frame drawn for a host in memory (Surface::InMemory): its
    // picture and where it changed.
    engine::FrameRecord frameRecord() const { return m_renderer.frameRecord(); }
    // The last presented frame's picture, with the host's context current.
    QImage presentedPicture();

    // Whether the context reached what we asked for.
    bool hasUsableContext() const { return m_usable; }
    // What the context turned out to be, once initialized.
    const QSurfaceFormat& actualFormat() const { return m_actualFormat; }
    const QString& driverName() const { return m_driverName; } // OpenGL's renderer string

private:
    void fail(const std::exception& error);

    const engine::SceneObject& m_root;
    const engine::Camera& m_camera;
    const engine::ViewSettings& m_view;
    Handlers m_handlers;
    engine::Renderer m_renderer;
    std::unique_ptr<engine::GlDebugLog> m_debugLog; // null unless asked for
    QSurfaceFormat m_actualFormat;
    QString m_driverName;
    bool m_usable = false;
    bool m_failed = false;
    bool m_refusalTold = false;
};

} // namespace app
