#include "engine/render/DrawListBuilder.h"

#include "engine/render/ScreenBounds.h"
#include "engine/render/SkyBoxParts.h"

#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Room for this many sky boxes and transparent children before the first
// frame; reserveFor() sizes the latter for the tree it is given.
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

using Outline = std::array<QPointF, 8>;

// The corners of a mesh's box in normalized device coordinates (x, y);
// false when one lies before the near plane.
bool projectCorners(const QMatrix4x4& toClip, const MeshBounds& mesh, Outline& out) {
    const BoxCorners corners = clipSpaceCorners(toClip, mesh.boundsMin(), mesh.boundsMax());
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
std::size_t convexHull(Outline& points) {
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
bool insideConvex(const Outline& polygon, std::size_t corners, const QPointF& p) {
    for (std::size_t i = 0; i < corners; ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % corners];
        if ((b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x()) <= 0.0) {
            return false;
        }
    }
    return true;
}

// The depth buffer's value at an eye-space z, clamped to the visible range.
float windowDepth(const QMatrix4x4& projection, float eyeZ) {
    const float clipZ = projection(2, 2) * eyeZ + projection(2, 3);
    const float clipW = projection(3, 2) * eyeZ + projection(3, 3);
    if (clipW <= 0.0f || clipZ < -clipW) {
        return 0.0f; // at or before the near plane
    }
    return std::min(1.0f, 0.5f * clipZ / clipW + 0.5f);
}

// Sets the depth range of a surface's box in the scene, as the depth buffer
// will hold its fragments.
void placeInDepth(Drawable& drawable, const QMatrix4x4& view, const QMatrix4x4& projection) {
    const QMatrix4x4 eye = view * drawable.matrix;
    const MeshBounds& mesh = *drawable.mesh;
    const QVector3D centre = 0.5f * (mesh.boundsMin() + mesh.boundsMax());
    const QVector3D half = 0.5f * (mesh.boundsMax() - mesh.boundsMin());
    const float centreZ = eye.map(centre).z();
    const float reach = std::abs(eye(2, 0)) * half.x() + std::abs(eye(2, 1)) * half.y() +
                        std::abs(eye(2, 2)) * half.z();
    drawable.nearDepth = windowDepth(projection, centreZ + reach);
    drawable.farDepth = windowDepth(projection, centreZ - reach);
}

} // namespace

DrawListBuilder::DrawListBuilder() {
    m_list.skyBoxes.reserve(kInitialSkyBoxes);
    reserveFor(kInitialTransparent);
}

void DrawListBuilder::reserveFor(std::size_t objects) {
    m_transparent.reserve(objects);
    m_list.drawables.reserve(2 * objects);
    m_list.layeredFires.reserve(objects);
    m_list.opaqueOrder.resize(std::max(m_list.opaqueOrder.size(), 2 * objects));
    m_tracker.reserve(2 * objects + m_list.skyBoxes.capacity() * kSkyBoxMaxParts);
}

void DrawListBuilder::reset() {
    m_tracker.forget();
    m_list.showsScene = false;
    m_list.damage = nullptr;
}

const DrawList& DrawListBuilder::build(const SceneObject& root, const Camera& camera,
                                       const ViewSettings& settings, QSize size,
                                       qreal devicePixelRatio, const FrameTarget& target,
                                       GeometrySource& geometry) {
    const QSize viewport = devicePixels(size, devicePixelRatio);
    DrawList& list = m_list;
    list.viewportWidth = viewport.width();
    list.viewportHeight = viewport.height();
    list.background = settings.backgroundColor;
    list.ambient = settings.ambientColor;
    list.lights.clear();
    list.skyBoxes.clear();
    list.drawables.clear();
    list.layeredFires.clear();
    list.opaqueCount = 0;
    list.showsScene = size.width() > 0 && size.height() > 0 && root.isVisible();
    if (!list.showsScene) {
        m_tracker.forget(); // the next frame is drawn over this empty one
        m_backgroundOnly.reset(list.viewportWidth, list.viewportHeight);
        m_backgroundOnly.addWholeView();
        list.damage = &m_backgroundOnly;
        return list;
    }

    const auto width = static_cast<float>(size.width());
    const auto height = static_cast<float>(size.height());
    list.projection = camera.projectionMatrix(width, height);
    list.drawProjection = target.topRowFirst ? kTurnOver * list.projection : list.projection;
    list.turnedOver = target.topRowFirst;
    list.view = camera.viewMatrix();
    list.eye = camera.absolutePosition();
    list.skyScale = 0.5f * (camera.nearPlane(width, height) + camera.depthOfView);

    m_firesInLayer = target.fireInLayer;
    const QMatrix4x4 rootMatrix = root.absoluteMatrix();
    scan(root, rootMatrix, true);
    collect(root, rootMatrix, geometry);
    list.opaqueCount = orderOpaquePrefix();
    cullOccluded();
    placeOnScreen();

    if (!target.damageOnly) {
        m_tracker.forget();
    }
    list.damage = &trackDamage();
    return list;
}

// Gathers the shining lights of the whole tree and the visible sky boxes.
void DrawListBuilder::scan(const SceneObject& object, const QMatrix4x4& matrix, bool visible) {
    visible = visible && object.isVisible();
    if (object.kind() == ObjectKind::Light) {
        const auto& light = static_cast<const LightSource&>(object);
        if (light.shining) {
            m_list.lights.add(eyeLight(light, matrix, m_list.view));
        }
    } else if (object.kind() == ObjectKind::SkyBox && visible) {
        m_list.skyBoxes.push_back({static_cast<const SkyBox*>(&object), matrix});
    }
    for (const auto& child : object.children()) {
        scan(*child, matrix * child->localMatrix(), visible);
    }
}

// Lists what a visible object and its visible children draw, in drawing
// order: the object, then its opaque children (each with what it carries),
// then its transparent children, farthest from the camera first. The
// transparent children are stacked above those of the levels up the tree and
// taken off again before returning.
void DrawListBuilder::collect(const SceneObject& object, const QMatrix4x4& matrix,
                              GeometrySource& geometry) {
    if (const MeshBounds* const mesh = geometry.meshFor(object); mesh && mesh->indexCount() > 0) {
        m_list.drawables.push_back({&object, mesh, &object.material().effective(), nullptr, matrix,
                                    object.kind() == ObjectKind::Box});
    }
    if (const FireFXManager* const fire = object.fireEffect()) {
        (m_firesInLayer ? m_list.layeredFires : m_list.drawables)
            .push_back({&object, nullptr, nullptr, fire, matrix});
    }
    const std::size_t firstTransparent = m_transparent.size();
    for (const auto& child : object.children()) {
        if (!child->isVisible()) {
            continue;
        }
        const QMatrix4x4 childMatrix = matrix * child->localMatrix();
        if (child->material().effective().blends()) {
            const QVector3D offset = childMatrix.map(QVector3D()) - m_list.eye;
            m_transparent.push_back(
                {child.get(), childMatrix, offset.lengthSquared(), m_transparent.size()});
        } else {
            collect(*child, childMatrix, geometry);
        }
    }
    const std::size_t endTransparent = m_transparent.size();
    std::sort(m_transparent.begin() + static_cast<std::ptrdiff_t>(firstTransparent),
              m_transparent.end(), [](const TransparentChild& a, const TransparentChild& b) {
                  // A fixed order among equally far ones, so that a frame
                  // drawn only in its damage region keeps their order.
                  return a.distanceSquared > b.distanceSquared ||
                         (a.distanceSquared == b.distanceSquared && a.treeOrder < b.treeOrder);
              });
    for (std::size_t i = firstTransparent; i < endTransparent; ++i) {
        const TransparentChild child = m_transparent[i]; // the stack may move while collecting
        collect(*child.object, child.matrix, geometry);
    }
    m_transparent.resize(firstTransparent);
}

// The opaque surfaces listed before the first transparent surface or fire
// may be drawn in another order wherever depth alone decides what shows: a
// surface lying wholly in front of another (with room to spare in the depth
// buffer, so that no pixel of one can tie with the other) is drawn first, and
// the software rasterizer skips shading what it then hides. Surfaces that
// could meet keep their order, since on a tie the later one wins. Fills
// opaqueOrder with the drawing order of that prefix and returns its length;
// the sky goes first where any of it reaches the far end of the range (it
// could share the sky's depth), or where there is none.
std::size_t DrawListBuilder::orderOpaquePrefix() {
    std::vector<Drawable>& drawables = m_list.drawables;
    std::vector<std::uint32_t>& order = m_list.opaqueOrder;
    std::size_t end = 0;
    while (end < drawables.size() && drawables[end].mesh && !drawables[end].material->blends()) {
        ++end;
    }
    if (order.size() < end) {
        order.resize(drawables.capacity()); // only while the tree outgrows reserveFor()'s count
    }
    bool reachesFarEnd = false;
    for (std::size_t i = 0; i < end; ++i) {
        Drawable& drawable = drawables[i];
        placeInDepth(drawable, m_list.view, m_list.projection);
        reachesFarEnd = reachesFarEnd || drawable.farDepth >= 1.0f - kDepthMargin;
        // Moves it ahead of the surfaces wholly behind it, no further.
        std::size_t at = i;
        while (at > 0 && drawables[order[at - 1]].nearDepth > drawable.farDepth + kDepthMargin) {
            order[at] = order[at - 1];
            --at;
        }
        order[at] = static_cast<std::uint32_t>(i);
    }
    m_list.skyFirst = reachesFarEnd || end == 0;
    return end;
}

// Occlusion culling: marks the opaque surfaces that a closed box hides
// entirely. Every pixel they could touch lies well inside the box's outline
// on the screen, where the box's front is nearer than any point of theirs; a
// closed box covers its whole outline, so none of their fragments could pass
// the depth test, whatever the drawing order.
void DrawListBuilder::cullOccluded() {
    std::vector<Drawable>& drawables = m_list.drawables;
    const std::size_t opaqueCount = m_list.opaqueCount;
    for (std::size_t i = 0; i < opaqueCount; ++i) {
        drawables[i].occluded = false;
    }
    // A pixel and a bit of room, in normalized device coordinates.
    const float marginX = 4.0f / std::max(1.0, static_cast<double>(m_list.viewportWidth));
    const float marginY = 4.0f / std::max(1.0, static_cast<double>(m_list.viewportHeight));
    const QMatrix4x4 toClip = m_list.projection * m_list.view;
    for (std::size_t b = 0; b < opaqueCount; ++b) {
        const Drawable& box = drawables[b];
        Outline outline;
        std::size_t corners = 0;
        if (!box.closedBox || box.occluded ||
            !projectCorners(toClip * box.matrix, *box.mesh, outline) ||
            (corners = convexHull(outline)) < 3) {
            continue;
        }
        for (std::size_t i = 0; i < opaqueCount; ++i) {
            Drawable& drawable = drawables[i];
            Outline points;
            if (i == b || drawable.occluded || drawable.nearDepth <= box.farDepth + kDepthMargin ||
                !projectCorners(toClip * drawable.matrix, *drawable.mesh, points)) {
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

// Where every drawable may touch the viewport's pixels.
void DrawListBuilder::placeOnScreen() {
    const QMatrix4x4 toClip = m_list.drawProjection * m_list.view;
    const int width = m_list.viewportWidth;
    const int height = m_list.viewportHeight;
    for (Drawable& drawable : m_list.drawables) {
        drawable.screen =
            drawable.mesh ? screenRectOfBox(toClip * drawable.matrix, drawable.mesh->boundsMin(),
                                            drawable.mesh->boundsMax(), width, height)
                          : screenRectOfFlames(*drawable.fire, m_list.view, m_list.drawProjection,
                                               width, height);
    }
    for (Drawable& fire : m_list.layeredFires) {
        fire.screen =
            screenRectOfFlames(*fire.fire, m_list.view, m_list.drawProjection, width, height);
    }
}

// Reports what this frame draws to the damage tracker; returns where it
// differs from the last frame.
const DamageRegion& DrawListBuilder::trackDamage() {
    const DrawList& list = m_list;
    m_tracker.beginFrame({list.viewportWidth, list.viewportHeight, list.drawProjection, list.view,
                          list.background, list.ambient, list.lights});
    const PixelRect wholeView{0, 0, list.viewportWidth, list.viewportHeight};
    for (const PlacedSkyBox& sky : list.skyBoxes) {
        SkyBoxParts parts;
        const std::size_t count = skyBoxParts(*sky.sky, sky.matrix, list.eye, list.skyScale, parts);
        for (std::size_t i = 0; i < count; ++i) {
            m_tracker.add({sky.sky, kFirstSkyPart + parts[i].index},
                          {parts[i].model, nullptr, 0, *parts[i].material}, wholeView);
        }
    }
    for (const Drawable& drawable : list.drawables) {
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

} // namespace engine
