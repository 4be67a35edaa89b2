// Draws a scene tree through a camera with OpenGL 3.3 core.
//
// A frame shows: the background colour; the visible sky boxes behind
// everything; then the visible tree as drawn in order. A hidden object hides
// everything beneath it; a child whose material blends (a transparent
// drawable) is drawn after its opaque siblings, farthest from the camera
// first (transparent sorting). Pivots, lights and cameras draw
// nothing themselves. Surfaces are depth tested, back faces are culled, and
// lighting follows the fixed-function model with the view's global ambient
// and the first 8 shining lights anywhere in the tree, in tree order (a light
// is not drawn, so hiding it or its parent does not put it out; see
// SurfaceProgram.h); textured surfaces show their picture unshaded. A fire
// carried by an object is drawn where that object is drawn. (To spare the
// software rasterizer hidden work, the frame may be drawn in another order
// and leave out what is occluded, wherever the picture stays the one the
// tree order gives: DrawListBuilder.h.)
//
// A frame may be drawn only in its damage region, where it can differ from
// the frame before it, over that frame's picture (FrameTarget.h): the
// renderer keeps, from frame to frame, each drawable's render state and where
// it lay (DamageTracker.h), and draws the whole scene again, in its usual
// order, clipped to the rectangles where anything changed. Inside them every
// pixel comes out as a whole frame would draw it, and outside them nothing
// drawn changed.
//
// Where the target asks for it, the flames of fires are drawn at a fraction
// of the view's resolution into a layer of their own (FireLayer.h), and
// composited over the presented frame: the scene beneath them is then kept
// rather than drawn again with every step of the fire.
//
// A view's frames (drawFrame()) go into its host's framebuffer, the window's
// or widget's that shows the view: the renderer chooses where each one is
// drawn so that the last picture is there to draw over, and presents it to
// the host (ViewFramebuffer.h). A host that shows the view without OpenGL
// (HostSurface::InMemory) gets instead each frame's record: the picture in
// memory, read back only where it changed (FrameReadback.h); it keeps from frame to frame all that
// this takes, so that the host only says which framebuffer, and whether the frame must be drawn
// whole.
//
// It has two halves: the front end (DrawListBuilder.h), which knows no
// OpenGL and builds each frame's draw list, and the back end (GlBackEnd.h),
// which holds every OpenGL resource and draws the draw list. The back end is
// made and freed with a context current: initialize() and release(), called
// with the same context current as every prepare(), drawFrame() and render()
// in between.
// The constructor and destructor touch no OpenGL; release before the context
// goes away (a renderer destroyed unreleased frees its resources if some
// context is current, else leaves them).
//
// Meshes and textures are built on first sight (or in prepare()) and reused;
// once every object has been seen, a frame allocates nothing. Objects and
// pictures are known by their address while the renderer holds them.
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/FrameReadback.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/ViewSettings.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>

namespace engine {

class GlBackEnd;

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
    bool isInitialized() const { return m_backEnd != nullptr; }

    // Optional warm-up: uploads the mesh and picture of every object beneath
    // root (hidden ones too) and sizes the frame's scratch space, so that the
    // first frames allocate nothing either. Same errors as render().
    void prepare(const SceneObject& root);

    // Draws a view's frame, root's tree through the camera, into its host's
    // framebuffer, bound now, which does with its picture what surface says;
    // the frame is there once this returns, to be swapped to the screen. It
    // is drawn only where it differs from the last one, unless wholeView says
    // that nothing of the last picture may be kept (the first frame, an
    // expose, a resize). Size and devicePixelRatio as for render(); same
    // errors, and std::runtime_error when the offscreen framebuffer cannot
    // be made.
    void drawFrame(const SceneObject& root, const Camera& camera, const ViewSettings& view,
                   QSize viewSizeInDeviceIndependentPixels, qreal devicePixelRatio,
                   HostSurface surface, bool wholeView);

    // The last frame a host in memory was given: its picture, and where that
    // changed. Valid until the next drawFrame() or release().
    FrameRecord frameRecord() const;

    // The picture of the last frame drawFrame() presented, upright, read back
    // with its context current (a null image before the first frame).
    QImage presentedPicture();

    // Draws root's tree through the camera into the framebuffer bound now,
    // which the target describes: the parts of a frame, for tests and
    // benchmarks that choose the target themselves.
    // The lens is computed for the view's size in device-independent pixels;
    // the viewport covers size * devicePixelRatio device pixels, so a
    // high-DPI screen shows the same picture, sharper. Throws
    // std::runtime_error on an OpenGL error (or a text whose font cannot be
    // opened), std::logic_error when not initialized or when another context
    // is current.
    void render(const SceneObject& root, const Camera& camera, const ViewSettings& view,
                QSize viewSizeInDeviceIndependentPixels, qreal devicePixelRatio,
                FrameTarget target = {});

    // Adds the flames the last frame drew into its fire layer (a target with
    // fireInLayer) to the framebuffer bound now, which shows the view
    // upright: the frame's picture is complete after it. Does nothing when
    // that frame had no flames in a layer. Same errors as render().
    void compositeFireLayer();

    // The memory the fire layer takes (none before its first frame).
    std::int64_t fireLayerBytes() const;

    // Where the last frame drew, in the framebuffer's pixels: its damage
    // region (the whole view unless it drew only the damage; empty when
    // nothing had changed).
    const DamageRegion& lastDamage() const;

    // Frees every OpenGL resource; the context of initialize() must be
    // current. Afterwards initialize() may be called again (in a new context,
    // say, after the old one was lost). Does nothing when not initialized.
    void release();

private:
    // Whether the last frame showed flames, in its picture or in its layer.
    bool lastFrameHadFlames() const;
    // Brings the frame just drawn into the picture in memory.
    void readBack();

    DrawListBuilder m_frontEnd;
    FrameReadback m_readback;             // for a host in memory
    DamageRegion m_readRegion;            // what the frame's read-back takes
    PixelRect m_flamesShown{};            // where the picture in memory shows flames
    std::unique_ptr<GlBackEnd> m_backEnd; // while initialized
};

} // namespace engine
