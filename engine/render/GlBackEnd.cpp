/*
 * Uploads a scene tree's GPU resources ahead of drawing, then draws a frame's draw list with them.
 * prepare() walks the tree twice. The first walk collects the SpaceText objects and hands them to
 * the geometry cache before anything else. The second walk requests every other mesh, each
 * textured material's picture, sky boxes and fire effects, and the texts' meshes are requested
 * after it. draw() either clears a frame that shows no scene or draws the damage region, then,
 * when the target asks, the layered fires' flames. The depth, cull and blend state that
 * setSurfaceState() sets is the state drawDrawable() and drawSurface() expect, and each restores
 * it after changing it.
 */
#include "engine/render/GlBackEnd.h"

#include "engine/core/SceneObjects.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

namespace {

// Breaks the build where GLuint is not unsigned int, so the texture names a FrameTarget holds go
// straight into the GLuint parameter of the glClearTexSubImage pointer.
static_assert(std::is_same_v<GLuint, unsigned int>, "FrameTarget keeps texture names as GLuint");

// Determinant of the upper-left 3x3 part, by cofactor expansion along row 0; it is negative when
// the matrix mirrors, e.g. diag(1, 1, -1) gives 1 * (1 * -1 - 0) = -1.
float determinant3(const QMatrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

} // namespace

GlBackEnd::ClearTexSubImage GlBackEnd::clearTexSubImageOf(QOpenGLContext& context) {
    // qMakePair compares major then minor, so 3.3 needs the extension while 4.4 and 4.5 do not.
    if (context.format().version() < qMakePair(4, 4) &&
        !context.hasExtension(QByteArrayLiteral("GL_ARB_clear_texture"))) {
        return nullptr;
    }
    // The result may still be null if the driver resolves no such name; clearPart() then falls
    // back to the scissored clear.
    return reinterpret_cast<ClearTexSubImage>(context.getProcAddress("glClearTexSubImage"));
}

GlBackEnd::GlBackEnd(QOpenGLContext& context, QOpenGLFunctions_3_3_Core& gl)
    : m_context(context), m_gl(gl), m_clearTexSubImage(clearTexSubImageOf(context)), m_geometry(gl),
      m_sky(gl), m_fire(gl), m_fireLayer(gl) {}

void GlBackEnd::prepare(const SceneObject& root) {
    // Emptied first, so a second prepare() does not list the same texts twice.
    m_texts.clear();
    listTexts(root);
    m_geometry.buildAhead(m_texts);
    // Runs after buildAhead(), and every text's meshFor() runs only after this walk, so the texts
    // are requested last.
    prepareObject(root);
    for (const SpaceText* const text : m_texts) {
        m_geometry.meshFor(*text);
    }
}

void GlBackEnd::listTexts(const SceneObject& object) {
    if (object.kind() == ObjectKind::SpaceText) {
        m_texts.push_back(static_cast<const SpaceText*>(&object));
    }
    for (const auto& child : object.children()) {
        listTexts(*child);
    }
}

void GlBackEnd::prepareObject(const SceneObject& object) {
    // Texts are left out here because prepare() asks for their meshes after the whole walk.
    if (object.kind() != ObjectKind::SpaceText) {
        m_geometry.meshFor(object);
    }
    const MaterialProperties& material = object.material().effective();
    if (material.isTextured()) {
        // The texture handle is discarded; the call is made so the picture is in the cache before
        // the first frame.
        m_textures.texture(*material.picture);
    }
    if (object.kind() == ObjectKind::SkyBox) {
        m_sky.prepare(static_cast<const SkyBox&>(object), m_textures);
    }
    if (const FireFXManager* const fire = object.fireEffect()) {
        m_fire.prepare(*fire);
    }
    for (const auto& child : object.children()) {
        prepareObject(*child);
    }
}

QOpenGLFunctions_3_3_Core& GlBackEnd::gl(const char* who) const {
    if (QOpenGLContext::currentContext() != &m_context) {
        throw std::logic_error(std::string(who) + ": the renderer's OpenGL context is not current");
    }
    return m_gl;
}

void GlBackEnd::draw(const DrawList& list, const FrameTarget& target) {
    // Set before either branch, because both clear through this viewport.
    m_gl.glViewport(0, 0, list.viewportWidth, list.viewportHeight);
    if (!list.showsScene) {
        clear(list.background);
        m_fireLayer.clear(); // no flames to composite over a frame without the scene
        return;
    }
    drawDamage(list, target);
    // Drawn after the damage, so the depth texture handed to the fire layer holds this frame's
    // depth where it was redrawn.
    if (target.fireInLayer) {
        drawFireLayer(list, target);
    }
}

// The scene within the damage region; the rest of the framebuffer shows this
// frame already.
void GlBackEnd::drawDamage(const DrawList& list, const FrameTarget& target) {
    // Requires list.damage to be set; an empty region binds no program and leaves the framebuffer
    // as it was.
    const DamageRegion& damage = *list.damage;
    if (damage.isEmpty()) {
        return;
    }

    m_surface.bind();
    m_surface.setProjection(list.drawProjection);
    m_surface.setLighting(list.ambient, list.lights);
    if (!damage.isWholeView()) {
        // All the rectangles are cleared before any is drawn: clearing a
        // texture makes the software rasterizer finish what it was given.
        m_gl.glEnable(GL_SCISSOR_TEST);
        // The scissor is set before clearPart() because its fallback glClear honours the scissor,
        // while the texture clear is given the same rectangle directly.
        for (const PixelRect& rect : damage.rects()) {
            m_gl.glScissor(rect.x0, rect.y0, rect.width(), rect.height());
            clearPart(rect, list.background, target);
        }
    } else {
        // On this path the scissor test stays off, so the glScissor calls below do not clip and
        // the rectangles only choose which drawables are drawn.
        clear(list.background);
    }
    for (const PixelRect& rect : damage.rects()) {
        m_gl.glScissor(rect.x0, rect.y0, rect.width(), rect.height());
        drawScene(list, rect);
    }
    // Scissor, blending, depth writes and winding are reset because drawSurface() and the fire
    // painter may leave them otherwise for the next frame.
    m_gl.glDisable(GL_SCISSOR_TEST);

    m_surface.release();
    m_gl.glDisable(GL_BLEND);
    m_gl.glDepthMask(GL_TRUE);
    m_gl.glFrontFace(GL_CCW);
}

// The flames of the layered fires, over the whole scene just drawn.
void GlBackEnd::drawFireLayer(const DrawList& list, const FrameTarget& target) {
    // Starts empty and is widened only by fires that have particles, so a list whose fires have
    // none clears the layer instead of beginning it.
    PixelRect flames{};
    for (const Drawable& fire : list.layeredFires) {
        if (!fire.fire->particles().empty()) {
            flames = flames.united(fire.screen);
        }
    }
    if (flames.isEmpty()) {
        // Without this, the last frame's flames would still be composited.
        m_fireLayer.clear();
        return;
    }
    m_fireLayer.begin({list.viewportWidth, list.viewportHeight}, target.topRowFirst,
                      target.depthTexture, flames);
    for (const Drawable& fire : list.layeredFires) {
        if (!fire.screen.isEmpty()) {
            m_fire.draw(*fire.fire, list.view, list.drawProjection);
        }
    }
    m_fireLayer.end();
    // The fire painter may leave depth writes off and blending on; this puts them back.
    m_gl.glDepthMask(GL_TRUE);
    m_gl.glDisable(GL_BLEND);
}

// Clears colour and depth, within the scissor when it is on.
void GlBackEnd::clear(const QVector4D& background) {
    // glClear writes no depth while the depth mask is false, so it is turned on first.
    m_gl.glDepthMask(GL_TRUE);
    m_gl.glClearColor(background.x(), background.y(), background.z(), background.w());
    m_gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Clears colour and depth within rect, the scissor's rectangle: in the
// target's textures where it names them and OpenGL can, else through the
// scissor.
void GlBackEnd::clearPart(const PixelRect& rect, const QVector4D& background,
                          const FrameTarget& target) {
    // A zero texture name in the target, or no glClearTexSubImage, means the whole clear goes
    // through glClear within the scissor.
    if (!m_clearTexSubImage || !target.colourTexture || !target.depthTexture) {
        clear(background);
        return;
    }
    const std::array<float, 4> colour{background.x(), background.y(), background.z(),
                                      background.w()};
    // 1.0 is the depth glClear writes with the default clear depth, so both paths leave the same
    // depth.
    constexpr float kFar = 1.0f;
    // Level 0, one layer deep, at the scissor rectangle's pixel coordinates in the textures.
    m_clearTexSubImage(target.colourTexture, 0, rect.x0, rect.y0, 0, rect.width(), rect.height(), 1,
                       GL_RGBA, GL_FLOAT, colour.data());
    m_clearTexSubImage(target.depthTexture, 0, rect.x0, rect.y0, 0, rect.width(), rect.height(), 1,
                       GL_DEPTH_COMPONENT, GL_FLOAT, &kFar);
}

// The frame's drawing, leaving out the drawables that touch no pixel of rect.
void GlBackEnd::drawScene(const DrawList& list, const PixelRect& rect) {
    // With skyFirst the sky is drawn before anything else; otherwise it is drawn after the opaque
    // surfaces, and the depth test keeps it behind them.
    if (list.skyFirst) {
        drawSky(list, SkyBoxPainter::Pass::First);
    }
    // Comes after the sky because the sky painter may change depth, cull or blend state.
    setSurfaceState();
    for (std::size_t i = 0; i < list.opaqueCount; ++i) {
        const Drawable& drawable = list.opaque(i);
        // Occlusion is tested only for the first opaqueCount drawables; those after them are drawn
        // whenever they overlap rect.
        if (!drawable.occluded && drawable.screen.overlaps(rect)) {
            drawDrawable(list, drawable);
        }
    }
    if (!list.skyFirst) {
        drawSky(list, SkyBoxPainter::Pass::BehindOpaqueOnes);
        setSurfaceState();
    }
    // The drawables after the opaque ones are drawn in list order with no occlusion test.
    for (std::size_t i = list.opaqueCount; i < list.drawables.size(); ++i) {
        if (list.drawables[i].screen.overlaps(rect)) {
            drawDrawable(list, list.drawables[i]);
        }
    }
}

void GlBackEnd::drawSky(const DrawList& list, SkyBoxPainter::Pass pass) {
    for (const PlacedSkyBox& sky : list.skyBoxes) {
        m_sky.draw(*sky.sky, sky.matrix, list.eye, list.skyScale, list.view, m_surface, m_textures,
                   pass);
    }
}

void GlBackEnd::setSurfaceState() {
    m_gl.glEnable(GL_DEPTH_TEST);
    m_gl.glDepthFunc(GL_LEQUAL);
    m_gl.glDepthMask(GL_TRUE);
    m_gl.glEnable(GL_CULL_FACE);
    m_gl.glCullFace(GL_BACK);
    m_gl.glDisable(GL_BLEND);
}

void GlBackEnd::drawDrawable(const DrawList& list, const Drawable& drawable) {
    // A drawable without a mesh is taken to be a fire.
    if (drawable.mesh) {
        drawSurface(list, *drawable.material, GeometryCache::gpuMesh(*drawable.mesh),
                    drawable.matrix);
        return;
    }
    m_fire.draw(*drawable.fire, list.view, list.drawProjection);
    // Back to the surfaces' state.
    m_gl.glDepthMask(GL_TRUE);
    m_gl.glEnable(GL_CULL_FACE);
    m_gl.glDisable(GL_BLEND);
    // The fire painter used its own program, so the surface program is bound again for the
    // surfaces that follow.
    m_surface.bind();
}

void GlBackEnd::drawSurface(const DrawList& list, const MaterialProperties& material,
                            const GpuMesh& mesh, const QMatrix4x4& matrix) {
    applyBlending(m_gl, material);
    // A mirroring frame turns the winding of every triangle around, and so
    // does a picture turned upside down.
    m_gl.glFrontFace((determinant3(matrix) < 0.0f) != list.turnedOver ? GL_CW : GL_CCW);
    const bool textured = material.isTextured();
    if (textured) {
        m_textures.texture(*material.picture).bind(SurfaceProgram::kTextureUnit);
    }
    // The model-view matrix is the view times the object's matrix.
    m_surface.setSurface(list.view * matrix, material, true, textured);
    if (mesh.cullsOnCpu()) {
        // The eye is mapped into the mesh's own coordinates, where its triangle planes lie, for
        // the CPU's facing test.
        mesh.drawFacing(matrix.inverted().map(list.eye));
    } else {
        mesh.draw();
    }
}

} // namespace engine
