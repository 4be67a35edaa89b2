// The renderer's front end, without OpenGL: the order it draws in (opaque
// surfaces nearest first where depth alone decides, transparent ones back to
// front), what it finds occluded, and where drawables land on the screen.
#include "engine/render/DrawListBuilder.h"

#include "engine/core/SceneObjects.h"
#include "engine/fire/FireFX.h"
#include "engine/render/ScreenBounds.h"
#include "engine/render/ShapeMeshes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using engine::Box;
using engine::Drawable;
using engine::DrawList;
using engine::PixelRect;
using engine::Plane;

// The window size given to every build, and used again to work out where a box should land.
constexpr int kWidth = 320;
constexpr int kHeight = 240;
// A box's default size, one unit on each side.
const QVector3D kCube{1.0f, 1.0f, 1.0f};

// The meshes the back end would draw, made by the same shape builders and
// measured, without OpenGL.
class ShapeBounds final : public engine::GeometrySource {
public:
    // Builds and measures each object's mesh once, keyed by the object's address; later calls
    // return the cached bounds. A Box or Plane is built from its size as it is at the first call,
    // and any other kind is left with no mesh. nullptr is returned whenever the measured mesh has
    // no indices, so pivots and cameras get no surface.
    const engine::MeshBounds* meshFor(const engine::SceneObject& object) override {
        const auto [entry, added] = m_bounds.try_emplace(&object);
        if (added) {
            engine::Mesh mesh;
            if (object.kind() == engine::ObjectKind::Box) {
                engine::buildBoxMesh(static_cast<const Box&>(object).cubeSize, mesh);
            } else if (object.kind() == engine::ObjectKind::Plane) {
                const auto& plane = static_cast<const Plane&>(object);
                engine::buildPlaneMesh(plane.width, plane.height, mesh);
            }
            entry->second.measure(mesh);
        }
        // Pointers to unordered_map elements stay valid as more objects are added, so the builder
        // can hold on to them.
        return entry->second.indexCount() > 0 ? &entry->second : nullptr;
    }

private:
    std::unordered_map<const engine::SceneObject*, engine::MeshBounds> m_bounds;
};

// A scene seen from a camera on +Z, 10 units from the origin, looking at it.
struct Scene {
    // The camera sits at z = 10 and aims at the target pivot, so depth grows with distance down
    // −Z.
    Scene() {
        camera.setPosition({0.0f, 0.0f, 10.0f});
        camera.targetObject = &target;
    }

    // Fills the whole draw list (damageOnly false) at the fixed window size and scale 1.0;
    // topRowFirst chooses how the picture's rows are stored.
    const DrawList& build(bool topRowFirst = false) {
        return builder.build(root, camera, view, QSize(kWidth, kHeight), 1.0,
                             {.damageOnly = false, .topRowFirst = topRowFirst}, geometry);
    }

    Box& box(const char* name, QVector3D position, QVector3D size = kCube,
             engine::SceneObject* parent = nullptr) {
        // Added under the given parent or, with none, under the root, so tests can build child
        // objects.
        auto& added = (parent ? *parent : root).addNew<Box>(name);
        added.setPosition(position);
        added.cubeSize = size;
        return added;
    }

    // A transparent square, 1 across.
    Plane& pane(const char* name, QVector3D position) {
        auto& added = root.addNew<Plane>(name);
        added.setPosition(position);
        // Transparency blending is what puts the pane among the transparent drawables, after the
        // opaque ones.
        added.material().own().blending = engine::Blending::Transparency;
        return added;
    }

    // The drawable of the object's surface.
    const Drawable& drawableOf(const engine::SceneObject& object) {
        // Returns the first drawable for the object that has a mesh, so entries for the object
        // without a mesh are skipped.
        const std::vector<Drawable>& drawables = builder.drawList().drawables;
        const auto found = std::ranges::find_if(
            drawables, [&object](const Drawable& d) { return d.object == &object && d.mesh; });
        EXPECT_NE(found, drawables.end()) << object.name() << " is not drawn";
        return *found;
    }

    engine::Pivot root{"root"};
    engine::Pivot& target = root.addNew<engine::Pivot>("target");
    engine::Camera& camera = root.addNew<engine::Camera>("camera");
    engine::FireFXManager fire;
    engine::ViewSettings view;
    ShapeBounds geometry;
    engine::DrawListBuilder builder;
};

// The drawables' names in the order the back end draws them.
std::vector<std::string> drawingOrder(const DrawList& list) {
    const auto name = [](const Drawable& drawable) {
        // Fire drawables get a suffix so that a fire's carrier can be told apart from a surface in
        // the expected lists.
        return drawable.object->name() + (drawable.fire ? " (fire)" : "");
    };
    std::vector<std::string> names;
    // The first opaqueCount entries are read through opaque(i), which gives the opaque drawing
    // order. The rest, the transparent ones, are read straight from drawables in stored order.
    for (std::size_t i = 0; i < list.opaqueCount; ++i) {
        names.push_back(name(list.opaque(i)));
    }
    for (std::size_t i = list.opaqueCount; i < list.drawables.size(); ++i) {
        names.push_back(name(list.drawables[i]));
    }
    return names;
}

struct OrderCase {
    const char* name;
    std::function<void(Scene&)> build;
    std::vector<std::string> expected;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawingOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DrawingOrder, FollowsTheTreeWhereDepthDoesNotDecide) {
    Scene scene;
    GetParam().build(scene);
    EXPECT_EQ(drawingOrder(scene.build()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawingOrder,
    ::testing::Values(OrderCase{"opaque surfaces apart in depth: nearest first",
                                [](Scene& s) {
                                    // Seen from z = 10, these lie 16, 12 and 8 away, and their
                                    // depth ranges do not overlap, so the nearest is drawn first.
                                    s.box("far", {-3.0f, 0.0f, -6.0f});
                                    s.box("middle", {0.0f, 0.0f, -2.0f});
                                    s.box("near", {3.0f, 0.0f, 2.0f});
                                },
                                {"near", "middle", "far"}},
                      OrderCase{
                          "opaque surfaces that could meet: in tree order, however near",
                          [](Scene& s) {
                              s.box("far", {0.0f, 0.0f, -6.0f});
                              s.box("back", {0.0f, 0.0f, 0.0f});
                              // back spans z −0.5 to 0.5 and front spans 0 to 1. Since their
                              // ranges overlap, they stay in tree order, and far, apart from both,
                              // follows them.
                              s.box("front", {1.5f, 0.0f, 0.5f}); // its depth range overlaps back's
                          },
                          {"back", "front", "far"}},
                      OrderCase{"transparent drawables: after the opaque ones, farthest first",
                                [](Scene& s) {
                                    s.pane("near pane", {0.0f, 0.0f, 3.0f});
                                    // The opaque box comes first. The panes at z −3, 0 and 3 then
                                    // follow farthest first, whatever their tree order.
                                    s.box("box", {0.0f, 0.0f, -6.0f});
                                    s.pane("far pane", {0.0f, 0.0f, -3.0f});
                                    s.pane("middle pane", {0.0f, 0.0f, 0.0f});
                                },
                                {"box", "far pane", "middle pane", "near pane"}},
                      OrderCase{"transparent drawables equally far: in tree order",
                                [](Scene& s) {
                                    // right, left and above share z = 0, so they are equally deep
                                    // along the view axis, though off to different sides. After
                                    // far, they keep their tree order.
                                    s.pane("right", {2.0f, 0.0f, 0.0f});
                                    s.pane("far", {0.0f, 0.0f, -5.0f});
                                    s.pane("left", {-2.0f, 0.0f, 0.0f});
                                    s.pane("above", {0.0f, 2.0f, 0.0f});
                                },
                                {"far", "right", "left", "above"}},
                      OrderCase{"a transparent object's children: after it, as listed",
                                [](Scene& s) {
                                    Box& far = s.box("far", {0.0f, 0.0f, -6.0f});
                                    Plane& pane = s.pane("pane", {0.0f, 0.0f, 0.0f});
                                    // An opaque child of a transparent pane is drawn right after
                                    // it, as listed, not among the opaque surfaces. A child of the
                                    // opaque far box is sorted with the opaque ones and lands
                                    // before it.
                                    s.box("in the pane", {0.0f, 0.0f, 4.0f}, kCube, &pane);
                                    s.box("on the far box", {0.0f, 0.0f, 2.0f}, kCube, &far);
                                },
                                {"on the far box", "far", "pane", "in the pane"}},
                      OrderCase{"a fire: ends the surfaces drawn nearest first",
                                [](Scene& s) {
                                    s.box("far", {0.0f, 0.0f, -6.0f});
                                    // Only far comes before the fire in the tree. near and nearest
                                    // come after it and are drawn in tree order, near before
                                    // nearest, even though nearest is closer.
                                    s.root.addNew<engine::Pivot>("carrier").setFireEffect(&s.fire);
                                    s.box("near", {0.0f, 0.0f, 3.0f});
                                    s.box("nearest", {0.0f, 0.0f, 5.0f});
                                },
                                {"far", "carrier (fire)", "near", "nearest"}}));

// A wall, 4 x 4 and 0.5 thick, its back at z = 1.75, and a box behind it or not.
struct OcclusionCase {
    const char* name;
    bool wallIsClosedBox; // else a plane, which covers only one side
    QVector3D position;   // the box's
    // Whether the builder should mark the box occluded.
    bool occluded;
};

void PrintTo(const OcclusionCase& c, std::ostream* out) {
    *out << c.name;
}

class Occlusion : public ::testing::TestWithParam<OcclusionCase> {};

// The wall spans z 1.75 to 2.25 as a box, or lies at z = 2 as a 4 × 4 plane. A unit box is checked
// behind it, beside it, in front of it, and against its back.
TEST_P(Occlusion, HidesOnlyWhatLiesWhollyBehindAClosedBox) {
    const OcclusionCase& c = GetParam();
    Scene scene;
    const QVector3D wallAt{0.0f, 0.0f, 2.0f};
    engine::SceneObject& wall = [&]() -> engine::SceneObject& {
        if (c.wallIsClosedBox) {
            return scene.box("wall", wallAt, {4.0f, 4.0f, 0.5f});
        }
        auto& plane = scene.root.addNew<Plane>("wall");
        plane.setPosition(wallAt);
        plane.width = plane.height = 4.0f;
        return plane;
    }();
    const Box& box = scene.box("box", c.position);
    scene.build();
    EXPECT_EQ(scene.drawableOf(box).occluded, c.occluded);
    // The wall is the occluder and is never itself hidden.
    EXPECT_FALSE(scene.drawableOf(wall).occluded);
}

// Worked cases for the unit box: at z −2 it spans −2.5 to −1.5, wholly behind the wall's back.
// Moved to x = 3, it spans x 2.5 to 3.5, past the wall's edge at 2. At z 1.25, its front face
// meets the back at 1.75 and does not count as hidden. A plane hides nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Occlusion,
    ::testing::Values(OcclusionCase{"wholly behind", true, {0.5f, -0.5f, -2.0f}, true},
                      OcclusionCase{
                          "behind, poking out at the side", true, {3.0f, 0.0f, -2.0f}, false},
                      OcclusionCase{"in front", true, {0.0f, 0.0f, 5.0f}, false},
                      OcclusionCase{"touching its back", true, {0.0f, 0.0f, 1.25f}, false},
                      OcclusionCase{"behind a plane", false, {0.0f, 0.0f, -2.0f}, false}));

// Where a box lands, worked out apart from the front end: window pixels,
// origin at the bottom left (the top left where the picture is stored top
// row first).
struct Landing {
    bool boundsNothing = false; // a corner at or behind the eye
    // The bounding rectangle of the eight projected corners, in pixels, before clipping to the
    // view.
    QRectF corners;             // around its projected corners
};

// Maps the box's corners to clip space with the camera's projection and view matrices and the
// box's absolute matrix. Bits 0, 1 and 2 of c choose the sign of x, y and z; for example c = 5
// gives +x, −y, +z. A corner with w ≤ 0 cannot be projected, so the result bounds nothing.
// Otherwise NDC becomes pixels: ndc x 0 gives (0 + 1) × 0.5 × 320 = 160.
Landing landing(const Scene& scene, const Box& box, bool topRowFirst) {
    const QMatrix4x4 toClip = scene.camera.projectionMatrix(kWidth, kHeight) *
                              scene.camera.viewMatrix() * box.absoluteMatrix();
    const QVector3D half = 0.5f * box.cubeSize;
    Landing result;
    QPointF lo;
    QPointF hi;
    for (int c = 0; c < 8; ++c) {
        const QVector4D clip =
            toClip.map(QVector4D(c & 1 ? half.x() : -half.x(), c & 2 ? half.y() : -half.y(),
                                 c & 4 ? half.z() : -half.z(), 1.0f));
        if (clip.w() <= 0.0f) {
            return {true, {}};
        }
        const double x = (clip.x() / clip.w() + 1.0) * 0.5 * kWidth;
        double y = (clip.y() / clip.w() + 1.0) * 0.5 * kHeight;
        if (topRowFirst) {
            // Stored top row first, y counts down from the top: 60 pixels up from the bottom
            // becomes 240 − 60 = 180.
            y = kHeight - y;
        }
        // Corner 0 seeds the bounds, and every later corner widens them.
        lo = c == 0 ? QPointF(x, y) : QPointF(std::min(lo.x(), x), std::min(lo.y(), y));
        hi = c == 0 ? QPointF(x, y) : QPointF(std::max(hi.x(), x), std::max(hi.y(), y));
    }
    result.corners = QRectF(lo, hi);
    return result;
}

struct PlacementCase {
    const char* name;
    QVector3D position;
    QVector3D size;
    bool topRowFirst;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class ScreenPlacement : public ::testing::TestWithParam<PlacementCase> {};

// The rectangle holds every pixel the box could touch (rounded out and padded
// a little), clipped to the view; the whole view where the box reaches
// behind the eye.
TEST_P(ScreenPlacement, HoldsTheBoxsCornersWithLittleToSpare) {
    const PlacementCase& c = GetParam();
    Scene scene;
    const Box& box = scene.box("box", c.position, c.size);
    scene.build(c.topRowFirst);
    const PixelRect rect = scene.drawableOf(box).screen;
    const Landing expected = landing(scene, box, c.topRowFirst);
    // A box reaching behind the eye cannot be bounded, so the builder must give the whole view.
    if (expected.boundsNothing) {
        EXPECT_EQ(rect, (PixelRect{0, 0, kWidth, kHeight}));
        return;
    }
    const QRectF view(0, 0, kWidth, kHeight);
    const QRectF shown = expected.corners.intersected(view);
    // A box wholly outside the view must get an empty rectangle.
    if (shown.isEmpty()) {
        EXPECT_TRUE(rect.isEmpty());
        return;
    }
    // The builder may round outward and pad by kScreenPadding; one more pixel allows for float
    // error. The rectangle must cover tight, which rounds the clipped corners inward (100.3
    // becomes 101), and fit inside loose, which rounds outward and pads by slack, clamped to the
    // view.
    constexpr int slack = engine::kScreenPadding + 1;
    const PixelRect loose{std::max(0, static_cast<int>(std::floor(shown.left())) - slack),
                          std::max(0, static_cast<int>(std::floor(shown.top())) - slack),
                          std::min(kWidth, static_cast<int>(std::ceil(shown.right())) + slack),
                          std::min(kHeight, static_cast<int>(std::ceil(shown.bottom())) + slack)};
    const PixelRect tight{
        static_cast<int>(std::ceil(shown.left())), static_cast<int>(std::ceil(shown.top())),
        static_cast<int>(std::floor(shown.right())), static_cast<int>(std::floor(shown.bottom()))};
    EXPECT_TRUE(rect.contains(tight)) << "too small";
    EXPECT_TRUE(loose.contains(rect)) << "too large";
}

// The box 4 across at z = 10 surrounds the camera, so some corners are behind the eye and the
// whole view is expected. The box at x = 20 lands off screen, so an empty rectangle is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenPlacement,
    ::testing::Values(
        PlacementCase{"in the middle", {0.0f, 0.0f, 0.0f}, kCube, false},
        PlacementCase{"up and to the right", {2.0f, 1.5f, 0.0f}, kCube, false},
        PlacementCase{"up and to the right, stored top row first", {2.0f, 1.5f, 0.0f}, kCube, true},
        PlacementCase{"partly out of view", {4.3f, 0.0f, 0.0f}, kCube, false},
        PlacementCase{"out of view", {20.0f, 0.0f, 0.0f}, kCube, false},
        PlacementCase{"around the camera", {0.0f, 0.0f, 10.0f}, {4.0f, 4.0f, 4.0f}, false}));

} // namespace
