// The 3D view: an OpenGL window that draws the scene through its camera.
//
// It is a QOpenGLWindow embedded in the main window, which keeps every frame
// a single pass (a QOpenGLWidget would compose the whole window again each
// frame). It never takes the keyboard focus. It tells its owner about mouse
// presses and moves, about every presented frame, and about an OpenGL that
// is too old to draw with.
#pragma once

#include "engine/render/Renderer.h"

#include <QOpenGLWindow>

#include <functional>

namespace engine {
class SceneObject;
class Camera;
} // namespace engine

namespace app {

class SceneViewer : public QOpenGLWindow {
public:
    struct Handlers {
        std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> mouseDown;
        std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)> mouseMove;
        // Called once, from the first paint, when the context is below what we need.
        std::function<void(const QString& found)> openGlTooOld;
        // Called when drawing fails.
        std::function<void(const QString& error)> renderError;
    };

    SceneViewer(const engine::SceneObject& root, const engine::Camera& camera,
                const engine::ViewSettings& view, Handlers handlers);
    ~SceneViewer() override;

    // The format the view asks for: OpenGL 3.3 core, 16-bit depth, vertical sync.
    static QSurfaceFormat requestedFormat();
    // Whether the context really reached what we asked for.
    bool hasUsableContext() const { return m_usable; }

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void releaseGL();

    const engine::SceneObject& m_root;
    const engine::Camera& m_camera;
    const engine::ViewSettings& m_view;
    Handlers m_handlers;
    engine::Renderer m_renderer;
    bool m_usable = false;
    bool m_failed = false;
};

} // namespace app
