#include "engine/render/Renderer.h"

#include "engine/core/SceneObjects.h"
#include "engine/fire/FireFX.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/FirePainter.h"
#include "engine/render/GeometryCache.h"
#include "engine/render/GlSupport.h"
#include "engine/render/ScreenBounds.h"
#include "engine/render/SkyBoxPainter.h"
#include "engine/render/SurfaceProgram.h"
#include "engine/render/TextureCache.h"

#include <QOpenGLContext>
#include <QRectF>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

namespace {

// Room for this many sky boxes and transparent children before the first frame;
// prepare() sizes the latter for the tree it is given.
constexpr std::size_t kInitialSkyBoxes = 4;
constexpr std::size_t kInitialTransparent = 64;

// Depth ranges closer than this (in the 0..1 depth range: several steps of a
// 16-bit depth buffer) are taken as touching.
constexpr float kDepthMargin = 1e-4f;

// The parts of a scene object that the damage tracker tells apart.
constexpr int kSurfacePart = 0;
constexpr int kFirePart = 1;
constexpr int kFirstSkyPart = 2; // then one for each part of a sky box

// Turns a picture upside down: y in clip space changes sign.
const QMatrix4x4 kTurnOver(1.0f, 0.0f, 0.0f, 0.0f,  //
                           0.0f, -1.0f, 0.0f, 0.0f, //
                           0.0f, 0.0f, 1.0f, 0.0f,  //
                           0.0f, 0.0f, 0.0f, 1.0f);

float determinant3(const QMatrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

// glClearTexSubImage, of OpenGL 4.4 and ARB_clear_texture.
using ClearTexSubImage = void(QOPENGLF_APIENTRYP)(GLuint texture, GLint level, GLint x, GLint y,
                                                  GLint z, GLsizei width, GLsizei height,
                                                  GLsizei depth, GLenum format, GLenum type,
                                                  const void* data);

ClearTexSubImage clearTexSubImageOf(QOpenGLContext& context) {
    if (context.format().version() < qMakePair(4, 4) &&
        !context.hasExtension(QByteArrayLiteral("GL_ARB_clear_texture"))) {
        return nullptr;
    }
    return reinterpret_cast<ClearTexSubImage>(context.getProcAddress("glClearTexSubImage"));
}

std::size_t countObjects(const SceneObject& object) {
    std::size_t count = 1;
    for (const auto& child : object.children()) {
        count += countObjects(*child);
    }
    return count;
}

} // namespace

// Everything that lives with the context, and the state of the frame being drawn.
class Renderer::Frame {
public:
    Frame(QOpenGLContext& context, QOpenGLFunctions_3_3_Core& gl)
        : m_context(context), m_gl(gl), m_clearTexSubImage(clearTexSubImageOf(context)),
          m_geometry(gl), m_sky(gl), m_fire(gl) {
        m_skyBoxes.reserve(kInitialSkyBoxes);
        reserveFor(kInitialTransparent);
    }

    // Uploads what the tree beneath root draws. The texts' meshes are built
    // on another thread while the pictures are uploaded, then uploaded last.
    void prepare(const SceneObject& root) {
        m_texts.clear();
        listTexts(root);
        m_geometry.buildAhead(m_texts);
        prepareObject(root);
        for (const SpaceText* const text : m_texts) {
            m_geometry.meshFor(*text);
        }
    }

    void listTexts(const SceneObject& object) {
        if (object.kind() == ObjectKind::SpaceText) {
            m_texts.push_back(static_cast<const SpaceText*>(&object));
        }
        for (const auto& child : object.children()) {
            listTexts(*child);
        }
    }

    void prepareObject(const SceneObject& object) {
        if (object.kind() != ObjectKind::SpaceText) {
            m_geometry.meshFor(object);
        }
        const MaterialProperties& material = object.material().effective();
        if (material.isTextured()) {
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

    // Room for a tree of that many objects, each with a surface and a fire.
    void reserveFor(std::size_t objects) {
        m_transparent.reserve(objects);
        m_drawables.reserve(2 * objects);
        m_order.resize(std::max(m_order.size(), 2 * objects));
        m_tracker.reserve(2 * objects + m_skyBoxes.capacity() * kSkyBoxMaxParts);
    }

    // Throws unless the context of initialize() is current.
    QOpenGLFunctions_3_3_Core& gl(const char* who) const {
        if (QOpenGLContext::currentContext() != &m_context) {
            throw std::logic_error(std::string(who) +
                                   ": the renderer's OpenGL context is not current");
        }
        return m_gl;
    }

    void render(const SceneObject& root, const Camera& camera, const ViewSettings& settings,
                QSize size, qreal devicePixelRatio, FrameTarget target) {
        const int viewportWidth = qRound(size.width() * devicePixelRatio);
        const int viewportHeight = qRound(size.height() * devicePixelRatio);
        m_gl.glViewport(0, 0, viewportWidth, viewportHeight);
        if (size.width() <= 0 || size.height() <= 0 || !root.isVisible()) {
            clear(settings.backgroundColor);
            m_tracker.forget(); // the next frame is drawn over this empty one
            m_backgroundOnly.reset(viewportWidth, viewportHeight);
            m_backgroundOnly.addWholeView();
            m_region = &m_backgroundOnly;
            return;
        }

        const auto width = static_cast<float>(size.width());
        const auto height = static_cast<float>(size.height());
        m_projection = camera.projectionMatrix(width, height);
        m_drawProjection = target.topRowFirst ? kTurnOver * m_projection : m_projection;
        m_turnedOver = target.topRowFirst;
        m_view = camera.viewMatrix();
        m_eye = camera.absolutePosition();
        m_skyScale = 0.5f * (camera.nearPlane(width, height) + camera.depthOfView);

        m_lights.clear();
        m_skyBoxes.clear();
        const QMatrix4x4 rootMatrix = root.absoluteMatrix();
        scan(root, rootMatrix, true);

        m_drawables.clear();
        collect(root, rootMatrix);
        const std::size_t opaqueEnd = orderOpaquePrefix();
        cullOccluded(opaqueEnd, size * devicePixelRatio);
        placeOnScreen(viewportWidth, viewportHeight);

        if (!target.damageOnly) {
            m_tracker.forget();
        }
        m_region = &trackDamage(settings, viewportWidth, viewportHeight);
        if (m_region->isEmpty()) {
            return; // the framebuffer shows this frame already
        }

        m_surface.bind();
        m_surface.setProjection(m_drawProjection);
        m_surface.setLighting(settings.ambientColor, m_lights);
        // The sky goes behind the opaque surfaces, where they leave it room,
        // unless one reaches so far that it could share the sky's depth.
        const bool skyFirst = m_reachesFarEnd || opaqueEnd == 0;
        const bool clipped = !m_region->isWholeView();
        if (clipped) {
            // All the rectangles are cleared before any is drawn: clearing a
            // texture makes the software rasterizer finish what it was given.
            m_gl.glEnable(GL_SCISSOR_TEST);
            for (const PixelRect& rect : m_region->rects()) {
                m_gl.glScissor(rect.x0, rect.y0, rect.width(), rect.height());
                clearPart(rect, settings.backgroundColor, target);
            }
        } else {
            clear(settings.backgroundColor);
        }
        for (const PixelRect& rect : m_region->rects()) {
            m_gl.glScissor(rect.x0, rect.y0, rect.width(), rect.height());
            drawScene(rect, opaqueEnd, skyFirst);
        }
        m_gl.glDisable(GL_SCISSOR_TEST);

        m_surface.release();
        m_gl.glDisable(GL_BLEND);
        m_gl.glDepthMask(GL_TRUE);
        m_gl.glFrontFace(GL_CCW);
    }

    const DamageRegion& lastRegion() const { return *m_region; }

private:
    struct PlacedObject {
        const SceneObject* object;
        QMatrix4x4 matrix; // the object's frame in the scene
        float distanceSquared = 0.0f;
        std::size_t treeOrder = 0; // decides between equally far ones
    };

    // Gathers the shining lights of the whole tree and the visible sky boxes.
    void scan(const SceneObject& object, const QMatrix4x4& matrix, bool visible) {
        visible = visible && object.isVisible();
        if (object.kind() == ObjectKind::Light) {
            const auto& light = static_cast<const LightSource&>(object);
            if (light.shining) {
                m_lights.add(eyeLight(light, matrix, m_view));
            }
        } else if (object.kind() == ObjectKind::SkyBox && visible) {
            m_skyBoxes.push_back({&object, matrix, 0.0f, m_skyBoxes.size()});
        }
        for (const auto& child : object.children()) {
            scan(*child, matrix * child->localMatrix(), visible);
        }
    }

    // One thing to draw: an object's surface, or the fire it carries.
    struct Drawable {
        const SceneObject* object = nullptr; // whose surface or fire it is
        const GpuMesh* mesh = nullptr;       // null: the fire
        const MaterialProperties* material = nullptr;
        const FireFXManager* fire = nullptr;
        QMatrix4x4 matrix;      // the object's frame in the scene
        bool closedBox = false; // a box: it hides whatever lies wholly behind it
        // Where the surface lies in the depth range, 0 (near) to 1 (far).
        float nearDepth = 0.0f;
        float farDepth = 1.0f;
        bool occluded = false; // wholly behind a box: drawing it would change nothing
        PixelRect screen{};    // the pixels it may touch
    };

    // Lists what a visible object and its visible children draw, in drawing
    // order: the object, then its opaque children (each with what it carries),
    // then its blending children, farthest from the camera first. The
    // blending children are stacked above the transparent children of the levels
    // up the tree and taken off again before returning.
    void collect(const SceneObject& object, const QMatrix4x4& matrix) {
        if (const GpuMesh* const mesh = m_geometry.meshFor(object);
            mesh && mesh->indexCount() > 0) {
            m_drawables.push_back({&object, mesh, &object.material().effective(), nullptr, matrix,
                                   object.kind() == ObjectKind::Box});
        }
        if (const FireFXManager* const fire = object.fireEffect()) {
            m_drawables.push_back({&object, nullptr, nullptr, fire, matrix});
        }
        const std::size_t firstTransparent = m_transparent.size();
        for (const auto& child : object.children()) {
            if (!child->isVisible()) {
                continue;
            }
            const QMatrix4x4 childMatrix = matrix * child->localMatrix();
            if (child->material().effective().blends()) {
                const QVector3D offset = childMatrix.map(QVector3D()) - m_eye;
                m_transparent.push_back(
                    {child.get(), childMatrix, offset.lengthSquared(), m_transparent.size()});
            } else {
                collect(*child, childMatrix);
            }
        }
        const std::size_t endTransparent = m_transparent.size();
        std::sort(m_transparent.begin() + static_cast<std::ptrdiff_t>(firstTransparent),
                  m_transparent.end(), [](const PlacedObject& a, const PlacedObject& b) {
                      // A fixed order among equally far ones, so that a frame
                      // drawn only where things changed keeps their order.
                      return a.distanceSquared > b.distanceSquared ||
                             (a.distanceSquared == b.distanceSquared && a.treeOrder < b.treeOrder);
                  });
        for (std::size_t i = firstTransparent; i < endTransparent; ++i) {
            const PlacedObject child = m_transparent[i]; // the stack may move while collecting
            collect(*child.object, child.matrix);
        }
        m_transparent.resize(firstTransparent);
    }

    // The opaque surfaces listed before the first blending surface or fire
    // may be drawn in another order wherever depth alone decides what shows:
    // a surface lying wholly in front of another (with room to spare in the
    // depth buffer, so that no pixel of one can tie with the other) is drawn
    // first, and the software rasterizer skips shading what it then hides.
    // Surfaces that could meet keep their order, since on a tie the later one
    // wins. Fills m_order with the drawing order of that prefix and returns
    // its length; notes whether any of it reaches the far end of the range.
    std::size_t orderOpaquePrefix() {
        std::size_t end = 0;
        while (end < m_drawables.size() && m_drawables[end].mesh &&
               !m_drawables[end].material->blends()) {
            ++end;
        }
        if (m_order.size() < end) {
            m_order.resize(
                m_drawables.capacity()); // only while the tree outgrows prepare()'s count
        }
        m_reachesFarEnd = false;
        for (std::size_t i = 0; i < end; ++i) {
            Drawable& drawable = m_drawables[i];
            placeInDepth(drawable);
            m_reachesFarEnd = m_reachesFarEnd || drawable.farDepth >= 1.0f - kDepthMargin;
            // Moves it ahead of the surfaces wholly behind it, no further.
            std::size_t at = i;
            while (at > 0 &&
                   m_drawables[m_order[at - 1]].nearDepth > drawable.farDepth + kDepthMargin) {
                m_order[at] = m_order[at - 1];
                --at;
            }
            m_order[at] = static_cast<std::uint32_t>(i);
        }
        return end;
    }

    // Marks the opaque surfaces (of the first opaqueEnd) that an opaque box
    // hides entirely: every pixel they could touch lies well inside the box's
    // outline on the screen, where the box's front is nearer than any point of
    // theirs. A closed box covers its whole outline, so none of their
    // fragments could pass the depth test, whatever the drawing order.
    void cullOccluded(std::size_t opaqueEnd, QSizeF viewport) {
        for (std::size_t i = 0; i < opaqueEnd; ++i) {
            m_drawables[i].occluded = false;
        }
        // A pixel and a bit of room, in normalized device coordinates.
        const float marginX = 4.0f / std::max(1.0, viewport.width());
        const float marginY = 4.0f / std::max(1.0, viewport.height());
        for (std::size_t b = 0; b < opaqueEnd; ++b) {
            const Drawable& box = m_drawables[b];
            std::array<QPointF, 8> outline;
            std::size_t corners = 0;
            if (!box.closedBox || box.occluded || !projectCorners(box, outline) ||
                (corners = convexHull(outline)) < 3) {
                continue;
            }
            for (std::size_t i = 0; i < opaqueEnd; ++i) {
                Drawable& drawable = m_drawables[i];
                std::array<QPointF, 8> points;
                if (i == b || drawable.occluded ||
                    drawable.nearDepth <= box.farDepth + kDepthMargin ||
                    !projectCorners(drawable, points)) {
                    continue;
                }
                QRectF extent(points[0], points[0]);
                for (const QPointF& p : points) {
                    extent.setLeft(std::min(extent.left(), p.x()));
                    extent.setRight(std::max(extent.right(), p.x()));
                    extent.setTop(std::min(extent.top(), p.y()));
                    extent.setBottom(std::max(extent.bottom(), p.y()));
                }
                extent.adjust(-marginX, -marginY, marginX, marginY);
                drawable.occluded = insideConvex(outline, corners, extent.topLeft()) &&
                                    insideConvex(outline, corners, extent.topRight()) &&
                                    insideConvex(outline, corners, extent.bottomLeft()) &&
                                    insideConvex(outline, corners, extent.bottomRight());
            }
        }
    }

    // The corners of a drawable's box in normalized device coordinates (x, y);
    // false when one lies before the near plane.
    bool projectCorners(const Drawable& drawable, std::array<QPointF, 8>& out) const {
        const BoxCorners corners =
            clipSpaceCorners(m_projection * m_view * drawable.matrix, drawable.mesh->boundsMin(),
                             drawable.mesh->boundsMax());
        for (std::size_t c = 0; c < out.size(); ++c) {
            const QVector4D& clip = corners[c];
            if (clip.w() <= 0.0f || clip.z() < -clip.w()) {
                return false;
            }
            out[c] = QPointF(clip.x() / clip.w(), clip.y() / clip.w());
        }
        return true;
    }

    // Replaces the points' first entries with their convex hull,
    // counter-clockwise, and returns how many there are.
    static std::size_t convexHull(std::array<QPointF, 8>& points) {
        std::sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) {
            return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
        });
        const auto turn = [](const QPointF& o, const QPointF& a, const QPointF& b) {
            return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
        };
        std::array<QPointF, 16> hull;
        std::size_t n = 0;
        for (const QPointF& p : points) { // lower chain
            while (n >= 2 && turn(hull[n - 2], hull[n - 1], p) <= 0.0) {
                --n;
            }
            hull[n++] = p;
        }
        const std::size_t lower = n + 1;
        for (auto p = points.rbegin() + 1; p != points.rend(); ++p) { // upper chain
            while (n >= lower && turn(hull[n - 2], hull[n - 1], *p) <= 0.0) {
                --n;
            }
            hull[n++] = *p;
        }
        --n; // the last point is the first again
        std::copy_n(hull.begin(), std::min<std::size_t>(n, points.size()), points.begin());
        return std::min<std::size_t>(n, points.size());
    }

    // Whether p lies inside the convex counter-clockwise polygon.
    static bool insideConvex(const std::array<QPointF, 8>& polygon, std::size_t corners,
                             const QPointF& p) {
        for (std::size_t i = 0; i < corners; ++i) {
            const QPointF& a = polygon[i];
            const QPointF& b = polygon[(i + 1) % corners];
            if ((b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x()) <= 0.0) {
                return false;
            }
        }
        return true;
    }

    // The depth range of a drawable's box in the scene, as the depth buffer
    // will hold its fragments.
    void placeInDepth(Drawable& drawable) const {
        const QMatrix4x4 eye = m_view * drawable.matrix;
        const QVector3D centre = 0.5f * (drawable.mesh->boundsMin() + drawable.mesh->boundsMax());
        const QVector3D half = 0.5f * (drawable.mesh->boundsMax() - drawable.mesh->boundsMin());
        const float centreZ = eye.map(centre).z();
        const float reach = std::abs(eye(2, 0)) * half.x() + std::abs(eye(2, 1)) * half.y() +
                            std::abs(eye(2, 2)) * half.z();
        drawable.nearDepth = windowDepth(centreZ + reach);
        drawable.farDepth = windowDepth(centreZ - reach);
    }

    // The depth buffer's value at an eye-space z, clamped to the visible range.
    float windowDepth(float eyeZ) const {
        const float clipZ = m_projection(2, 2) * eyeZ + m_projection(2, 3);
        const float clipW = m_projection(3, 2) * eyeZ + m_projection(3, 3);
        if (clipW <= 0.0f || clipZ < -clipW) {
            return 0.0f; // at or before the near plane
        }
        return std::min(1.0f, 0.5f * clipZ / clipW + 0.5f);
    }

    // Where every drawable may touch the viewport's pixels.
    void placeOnScreen(int viewportWidth, int viewportHeight) {
        const QMatrix4x4 toClip = m_drawProjection * m_view;
        for (Drawable& drawable : m_drawables) {
            drawable.screen =
                drawable.mesh
                    ? screenRectOfBox(toClip * drawable.matrix, drawable.mesh->boundsMin(),
                                      drawable.mesh->boundsMax(), viewportWidth, viewportHeight)
                    : screenRectOfFlames(*drawable.fire, m_view, m_drawProjection, viewportWidth,
                                         viewportHeight);
        }
    }

    // Tells the damage tracker what this frame draws; returns where it
    // differs from the last frame.
    const DamageRegion& trackDamage(const ViewSettings& settings, int viewportWidth,
                                    int viewportHeight) {
        m_tracker.beginFrame({viewportWidth, viewportHeight, m_drawProjection, m_view,
                              settings.backgroundColor, settings.ambientColor, m_lights});
        const PixelRect wholeView{0, 0, viewportWidth, viewportHeight};
        for (const PlacedObject& sky : m_skyBoxes) {
            SkyBoxParts parts;
            const std::size_t count = skyBoxParts(static_cast<const SkyBox&>(*sky.object),
                                                  sky.matrix, m_eye, m_skyScale, parts);
            for (std::size_t i = 0; i < count; ++i) {
                m_tracker.add({sky.object, kFirstSkyPart + parts[i].index},
                              {parts[i].model, nullptr, 0, *parts[i].material}, wholeView);
            }
        }
        for (const Drawable& drawable : m_drawables) {
            if (drawable.mesh) {
                m_tracker.add(
                    {drawable.object, kSurfacePart},
                    {drawable.matrix, drawable.mesh, drawable.mesh->revision(), *drawable.material},
                    drawable.screen);
            } else if (!drawable.fire->particles().empty()) {
                // Flames move and fade with every step of the fire.
                m_tracker.add({drawable.object, kFirePart}, {{}, drawable.fire, 0, {}, true},
                              drawable.screen);
            }
        }
        return m_tracker.finishFrame();
    }

    // Clears colour and depth, within the scissor when it is on.
    void clear(const QVector4D& background) {
        m_gl.glDepthMask(GL_TRUE);
        m_gl.glClearColor(background.x(), background.y(), background.z(), background.w());
        m_gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Clears colour and depth within rect, the scissor's rectangle: in the
    // target's textures where it names them and OpenGL can, else through the
    // scissor.
    void clearPart(const PixelRect& rect, const QVector4D& background, const FrameTarget& target) {
        if (!m_clearTexSubImage || !target.colourTexture || !target.depthTexture) {
            clear(background);
            return;
        }
        const std::array<float, 4> colour{background.x(), background.y(), background.z(),
                                          background.w()};
        constexpr float kFar = 1.0f;
        m_clearTexSubImage(target.colourTexture, 0, rect.x0, rect.y0, 0, rect.width(),
                           rect.height(), 1, GL_RGBA, GL_FLOAT, colour.data());
        m_clearTexSubImage(target.depthTexture, 0, rect.x0, rect.y0, 0, rect.width(), rect.height(),
                           1, GL_DEPTH_COMPONENT, GL_FLOAT, &kFar);
    }

    // The frame's drawing, leaving out the items that touch no pixel of rect.
    void drawScene(const PixelRect& rect, std::size_t opaqueEnd, bool skyFirst) {
        if (skyFirst) {
            drawSky(SkyBoxPainter::Pass::First);
        }
        setSurfaceState();
        for (std::size_t i = 0; i < opaqueEnd; ++i) {
            const Drawable& drawable = m_drawables[m_order[i]];
            if (!drawable.occluded && drawable.screen.overlaps(rect)) {
                drawDrawable(drawable);
            }
        }
        if (!skyFirst) {
            drawSky(SkyBoxPainter::Pass::BehindOpaqueOnes);
            setSurfaceState();
        }
        for (std::size_t i = opaqueEnd; i < m_drawables.size(); ++i) {
            if (m_drawables[i].screen.overlaps(rect)) {
                drawDrawable(m_drawables[i]);
            }
        }
    }

    void drawSky(SkyBoxPainter::Pass pass) {
        for (const PlacedObject& sky : m_skyBoxes) {
            m_sky.draw(static_cast<const SkyBox&>(*sky.object), sky.matrix, m_eye, m_skyScale,
                       m_view, m_surface, m_textures, pass);
        }
    }

    void setSurfaceState() {
        m_gl.glEnable(GL_DEPTH_TEST);
        m_gl.glDepthFunc(GL_LEQUAL);
        m_gl.glDepthMask(GL_TRUE);
        m_gl.glEnable(GL_CULL_FACE);
        m_gl.glCullFace(GL_BACK);
        m_gl.glDisable(GL_BLEND);
    }

    void drawDrawable(const Drawable& drawable) {
        if (drawable.mesh) {
            drawSurface(*drawable.material, *drawable.mesh, drawable.matrix);
            return;
        }
        m_fire.draw(*drawable.fire, m_view, m_drawProjection);
        // Back to the surfaces' state.
        m_gl.glDepthMask(GL_TRUE);
        m_gl.glEnable(GL_CULL_FACE);
        m_gl.glDisable(GL_BLEND);
        m_surface.bind();
    }

    void drawSurface(const MaterialProperties& material, const GpuMesh& mesh,
                     const QMatrix4x4& matrix) {
        applyBlending(m_gl, material);
        // A mirroring frame turns the winding of every triangle around, and
        // so does a picture turned upside down.
        m_gl.glFrontFace((determinant3(matrix) < 0.0f) != m_turnedOver ? GL_CW : GL_CCW);
        const bool textured = material.isTextured();
        if (textured) {
            m_textures.texture(*material.picture).bind(SurfaceProgram::kTextureUnit);
        }
        m_surface.setSurface(m_view * matrix, material, true, textured);
        mesh.draw();
    }

    QOpenGLContext& m_context;
    QOpenGLFunctions_3_3_Core& m_gl;
    const ClearTexSubImage m_clearTexSubImage; // null where OpenGL cannot
    SurfaceProgram m_surface;
    TextureCache m_textures;
    GeometryCache m_geometry;
    SkyBoxPainter m_sky;
    FirePainter m_fire;

    QMatrix4x4 m_projection;     // the camera's lens
    QMatrix4x4 m_drawProjection; // the lens, the picture turned over when it is stored so
    bool m_turnedOver = false;
    QMatrix4x4 m_view;
    QVector3D m_eye;
    float m_skyScale = 1.0f;
    LightSet m_lights;
    std::vector<PlacedObject> m_skyBoxes;
    std::vector<PlacedObject> m_transparent;
    std::vector<Drawable> m_drawables;  // the frame's drawing, in tree order
    std::vector<std::uint32_t> m_order; // the opaque prefix's drawing order
    bool m_reachesFarEnd = false;
    std::vector<const SpaceText*> m_texts; // prepare()'s
    DamageTracker m_tracker;
    DamageRegion m_backgroundOnly; // the region of a frame with nothing to draw but the background
    const DamageRegion* m_region = &m_backgroundOnly;
};

Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (!m_frame) {
        return;
    }
    if (QOpenGLContext::currentContext()) {
        release();
    } else {
        // Without a context its OpenGL objects cannot be freed; leaving them
        // (and their wrappers) behind is better than calling into no context.
        static_cast<void>(m_frame.release());
    }
}

void Renderer::initialize() {
    if (m_frame) {
        throw std::logic_error("Renderer::initialize: already initialized; release() first");
    }
    QOpenGLFunctions_3_3_Core& gl = currentGlFunctions("renderer");
    auto frame = std::make_unique<Frame>(*QOpenGLContext::currentContext(), gl);
    throwIfGlError(gl, "renderer set-up");
    m_frame = std::move(frame);
}

void Renderer::prepare(const SceneObject& root) {
    if (!m_frame) {
        throw std::logic_error("Renderer::prepare: initialize() has not been called");
    }
    QOpenGLFunctions_3_3_Core& gl = m_frame->gl("Renderer::prepare");
    m_frame->prepare(root);
    m_frame->reserveFor(countObjects(root));
    throwIfGlError(gl, "scene upload");
}

void Renderer::render(const SceneObject& root, const Camera& camera, const ViewSettings& view,
                      QSize viewSizeInDeviceIndependentPixels, qreal devicePixelRatio,
                      FrameTarget target) {
    if (!m_frame) {
        throw std::logic_error("Renderer::render: initialize() has not been called");
    }
    QOpenGLFunctions_3_3_Core& gl = m_frame->gl("Renderer::render");
    m_frame->render(root, camera, view, viewSizeInDeviceIndependentPixels, devicePixelRatio,
                    target);
    throwIfGlError(gl, "drawing a frame");
}

const DamageRegion& Renderer::lastRegion() const {
    static const DamageRegion none;
    return m_frame ? m_frame->lastRegion() : none;
}

void Renderer::release() {
    m_frame.reset();
}

} // namespace engine
