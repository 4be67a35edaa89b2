// The renderer's back end: the OpenGL resources of one context (the surface
// and fire shaders, the meshes, the pictures' textures) and the drawing of a
// frame's draw list (DrawList.h) with them into the framebuffer bound.
//
// A draw list is drawn as follows: the background colour; the visible sky
// boxes behind everything; then the opaque surfaces the draw list orders,
// leaving out those it found occluded, and everything after them as listed.
// Surfaces are depth tested, back faces are culled, and lighting follows the
// fixed-function model with the draw list's lights (SurfaceProgram.h);
// textured surfaces show their picture unshaded. Where the draw list has a
// damage region short of the whole view, the frame is drawn once per
// rectangle of it, clipped to it by the scissor, leaving out the drawables
// that touch none of its pixels. The flames of the fires the draw list lays
// apart go into the fire layer (FireLayer.h), whatever the damage region.
// It also holds where a view's frames are drawn (ViewFramebuffer.h).
//
// Build, use and destroy it with the context it was made in current.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FireLayer.h"
#include "engine/render/FirePainter.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/GeometryCache.h"
#include "engine/render/SkyBoxPainter.h"
#include "engine/render/SurfaceProgram.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewFramebuffer.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <vector>

namespace engine {

class GlBackEnd {
public:
    // With the context current.
    GlBackEnd(QOpenGLContext& context, QOpenGLFunctions_3_3_Core& gl);

    // Uploads the mesh and picture of every object beneath root, hidden ones
    // too. The texts' meshes are built on another thread while the pictures
    // are uploaded, then uploaded last.
    void prepare(const SceneObject& root);

    // The meshes, for the front end.
    GeometrySource& geometry() { return m_geometry; }

    // The context's functions; throws std::logic_error naming who asked
    // unless the context is current.
    QOpenGLFunctions_3_3_Core& gl(const char* who) const;

    // Draws the list into the framebuffer bound, which the target describes;
    // the flames of its layered fires go into the fire layer.
    void draw(const DrawList& list, const FrameTarget& target);

    // The last frame's fire layer, to composite over the presented frame.
    FireLayer& fireLayer() { return m_fireLayer; }

    // Where a view's frames are drawn and how they reach its host.
    ViewFramebuffer& viewFramebuffer() { return m_viewFramebuffer; }

private:
    // glClearTexSubImage, of OpenGL 4.4 and ARB_clear_texture.
    using ClearTexSubImage = void(QOPENGLF_APIENTRYP)(GLuint texture, GLint level, GLint x, GLint y,
                                                      GLint z, GLsizei width, GLsizei height,
                                                      GLsizei depth, GLenum format, GLenum type,
                                                      const void* data);
    // The context's glClearTexSubImage; null where OpenGL cannot.
    static ClearTexSubImage clearTexSubImageOf(QOpenGLContext& context);

    void listTexts(const SceneObject& object);
    void prepareObject(const SceneObject& object);
    void drawDamage(const DrawList& list, const FrameTarget& target);
    void drawFireLayer(const DrawList& list, const FrameTarget& target);
    void clear(const QVector4D& background);
    void clearPart(const PixelRect& rect, const QVector4D& background, const FrameTarget& target);
    void drawScene(const DrawList& list, const PixelRect& rect);
    void drawSky(const DrawList& list, SkyBoxPainter::Pass pass);
    void setSurfaceState();
    void drawDrawable(const DrawList& list, const Drawable& drawable);
    void drawSurface(const DrawList& list, const MaterialProperties& material, const GpuMesh& mesh,
                     const QMatrix4x4& matrix);

    QOpenGLContext& m_context;
    QOpenGLFunctions_3_3_Core& m_gl;
    const ClearTexSubImage m_clearTexSubImage; // null where OpenGL cannot
    SurfaceProgram m_surface;
    TextureCache m_textures;
    GeometryCache m_geometry;
    SkyBoxPainter m_sky;
    FirePainter m_fire;
    FireLayer m_fireLayer;
    ViewFramebuffer m_viewFramebuffer;
    std::vector<const SpaceText*> m_texts; // prepare()'s
};

} // namespace engine
