// Draws a scene tree through a camera with OpenGL 3.3 core.
//
// All of the renderer's OpenGL resources (shader programs, vertex and index
// buffers, textures) live inside it and are made and freed with a context
// current: initialize() and release(), called with the same context current
// as every prepare() and render() in between. The constructor and destructor
// touch no OpenGL; release before the context goes away (a renderer destroyed
// unreleased frees its resources if some context is current, else leaves them).
//
// A frame shows: the background colour; the visible sky boxes behind
// everything; then the visible tree as drawn in order. A hidden object hides
// everything beneath it; a child whose material blends is held back and drawn
// after its opaque siblings, farthest from the camera first. (To spare the
// software rasterizer hidden work, the opaque surfaces before the first
// blending one or fire are drawn nearest first wherever depth alone decides
// what shows, and the sky after them where they leave it room; the picture
// is the one the tree order gives.) Pivots, lights, cameras and
// mirrors draw nothing themselves. Surfaces are depth tested, back faces are
// culled, and lighting follows the fixed-function model with the view's
// global ambient and the first 8 shining lights anywhere in the tree, in tree
// order (a light is not drawn, so hiding it or its parent does not put it
// out; see SurfaceProgram.h); textured surfaces show their picture unshaded.
// A fire carried by an object is drawn where that object is drawn.
//
// A frame may be drawn only where it can differ from the frame before it, over
// that frame's picture (see FrameTarget): the renderer keeps, from frame to
// frame, what each thing drawn looked like and where it lay (DamageTracker.h),
// and draws the whole scene again, in its usual order, clipped to the
// rectangles where anything changed. Inside them every pixel comes out as a
// whole frame would draw it, and outside them nothing drawn changed.
//
// Meshes and textures are built on first sight (or in prepare()) and reused;
// once every object has been seen, a frame allocates nothing. Objects and
// pictures are known by their address while the renderer holds them.
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DamageRegion.h"

#include <QSize>
#include <QVector4D>
#include <memory>
#include <qopengl.h>

namespace engine {

struct ViewSettings {
    QVector4D backgroundColor{0.502f, 0.502f, 0.502f, 1.0f};
    QVector4D ambientColor{1.0f, 1.0f, 1.0f, 1.0f}; // the lighting model's global ambient
};

// How a frame goes into the framebuffer bound when it is drawn.
struct FrameTarget {
    // Draw only where the picture can differ from the last frame this
    // renderer drew, trusting the framebuffer to hold that frame's picture
    // still; otherwise (and on the first frame) the whole view.
    bool damageOnly = false;
    // Store the picture top row first, that is upside down in OpenGL's terms,
    // as a window's own framebuffer is stored: a framebuffer of its own copied
    // into the window turned over then lands as a plain copy of rows.
    bool topRowFirst = false;
    // The framebuffer's colour and depth textures, where it is made of
    // textures: a part of the view is then cleared in them directly, where
    // OpenGL can (4.4, or ARB_clear_texture). Mesa's software renderer does
    // that as quickly as it clears a whole framebuffer, while a clear held to
    // a scissor rectangle costs it as much as drawing the rectangle.
    GLuint colourTexture = 0;
    GLuint depthTexture = 0;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds shaders and state in the current context. Throws
    // std::runtime_error when no context is current, it cannot do OpenGL 3.3
    // core, or a shader fails (with the driver's log); std::logic_error when
    // already initialized.
    void initialize();
    bool isInitialized() const { return m_frame != nullptr; }

    // Optional warm-up: uploads the mesh and picture of every object beneath
    // root (hidden ones too) and sizes the frame's scratch space, so that the
    // first frames allocate nothing either. Same errors as render().
    void prepare(const SceneObject& root);

    // Draws root's tree through the camera into the framebuffer bound now.
    // The lens is computed for the view's size in device-independent pixels;
    // the viewport covers size * devicePixelRatio device pixels, so a
    // high-DPI screen shows the same picture, sharper. Throws
    // std::runtime_error on an OpenGL error (or a text whose font cannot be
    // opened), std::logic_error when not initialized or when another context
    // is current.
    void render(const SceneObject& root, const Camera& camera, const ViewSettings& view,
                QSize viewSizeInDeviceIndependentPixels, qreal devicePixelRatio,
                FrameTarget target = {});

    // Where the last frame drew, in the framebuffer's pixels (the whole view
    // unless it drew only the changes; empty when nothing had changed).
    const DamageRegion& lastRegion() const;

    // Frees every OpenGL resource; the context of initialize() must be
    // current. Afterwards initialize() may be called again (in a new context,
    // say, after the old one was lost). Does nothing when not initialized.
    void release();

private:
    class Frame;
    std::unique_ptr<Frame> m_frame;
};

} // namespace engine
