// Frames drawn only where they changed, over the last frame's picture, are
// the frames drawn whole: every pixel the same, change after change.
#include "RenderFixture.h"
#include "engine/fire/FireFX.h"
#include "engine/render/OffscreenFramebuffer.h"

#include <QOpenGLFramebufferObject>
#include <functional>
#include <memory>

namespace {

using engine::FrameTarget;
using engine::MaterialProperties;

// The four quarters of the floor picture. Blue also tints the see-through pane, and green is the
// picture a change swaps in.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

// How much of the view the last frame redrew, as lastRedrawn reads it from the renderer's damage
// region. Each change is checked against the extent it expects.
enum class Redrawn { Nothing, Part, Whole };

// Names the extent in the failure message of expectSameAsWhole. The switch covers every
// enumerator, so the last return is reached only by a value outside the enum.
const char* nameOf(Redrawn redrawn) {
    switch (redrawn) {
    case Redrawn::Nothing:
        return "nothing";
    case Redrawn::Part:
        return "a part";
    case Redrawn::Whole:
        return "the whole view";
    }
    return "?";
}

// Where the frames go: a framebuffer with a depth renderbuffer, which is
// cleared in part through the scissor, upright or top row first; or a kept
// frame, whose textures are cleared in part directly, stored as a window's
// framebuffer (top row first) or as a widget's (upright).
enum class Storage { Upright, TopRowFirst, OffscreenFramebuffer, UprightOffscreenFramebuffer };

// A framebuffer of either kind.
struct Target {
    // Each parameter uses only one of these. The framebuffer serves Upright and TopRowFirst, and
    // SetUp allocates it. The kept offscreen framebuffer serves the two offscreen storages, and
    // drawInto binds it at each draw.
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer;
    engine::OffscreenFramebuffer kept;
};

// A scene with something of every kind: a sky, lit and textured surfaces, a
// text, a see-through pane, a box hiding another, and a fire.
class PartialRedraw : public RenderFixture, public ::testing::WithParamInterface<Storage> {
protected:
    // The pictures are members, so that materials and the sky library can point at them for the
    // whole test. fire is built from fireSettings(), which reads spot; that works only because
    // spot is declared, and so initialised, before fire.
    PartialRedraw()
        : floorPicture(quarteredImage(4, kRed, kGreen, kBlue, kWhite)),
          cloudPicture(solidImage(QColor(150, 80, 200))), otherPicture(solidImage(kGreen)),
          fire(fireSettings()) {
        // One set of material properties is reused. It is added as "floor" with the quartered
        // picture, then pointed at the cloud picture and added as "clouds". The picture plane
        // below is therefore given the cloud picture too.
        MaterialProperties textured;
        textured.textureEnabled = true;
        textured.picture = &floorPicture;
        library.add("floor", textured);
        textured.picture = &cloudPicture;
        library.add("clouds", textured);
        sky.materialLibrary = &library;
        sky.matNameBottom = "floor";
        sky.matNameClouds = "clouds";
        camera.focalLength = 20.0f; // the floor and the clouds both in view

        // The box stands left, the picture plane right and the text below. The pane sits in front
        // at z = 1, and the fire stands at spot, lower left. The carrier pivot, not spot, decides
        // whether the flames are drawn.
        box.setPosition({-2.0f, 1.0f, 0.0f});
        box.material().own().diffuse = {0.8f, 0.3f, 0.2f, 1.0f};
        picture.setPosition({2.0f, 1.0f, 0.0f});
        picture.width = picture.height = 2.0f;
        picture.material().own() = textured;
        text.setPosition({-1.5f, -2.0f, 0.0f});
        text.setText("Hi");
        text.material().own().diffuse = {1.0f, 1.0f, 0.0f, 1.0f};
        // The pane is half-transparent emissive blue, so whatever lies behind it is mixed into its
        // pixels. A change behind it must redraw the pane too, or the blend would be done twice or
        // not at all.
        pane.setPosition({-1.0f, 0.5f, 1.0f});
        pane.width = pane.height = 1.5f;
        pane.material().own() = glowing(kBlue, 0.5f);
        pane.material().own().blending = engine::Blending::Transparency;
        // The small box "behind the wall" lies wholly behind the 2 x 2 wall at the same x and y.
        // Moving it changes no visible pixel, yet the partial frame must still equal the whole
        // one.
        wall.setPosition({3.0f, -2.0f, 2.0f});
        wall.cubeSize = {2.0f, 2.0f, 0.5f};
        behind.setPosition({3.0f, -2.0f, -1.0f});
        behind.cubeSize = {0.5f, 0.5f, 0.5f};
        spot.setPosition({-3.0f, -3.0f, 0.0f});
        carrier.setFireEffect(&fire);
    }

    // This runs in the constructor's initializer list, before the constructor's body. spot is
    // already bound at that point, because it is declared before fire.
    engine::FireSettings fireSettings() {
        engine::FireSettings s;
        s.reference = &spot;
        s.particleSize = 0.3f;
        return s;
    }

    // Only the plain storages get a framebuffer here, with a depth renderbuffer, at 320 x 240. It
    // is made after RenderFixture::SetUp has made the context current. The offscreen storages get
    // their textures later, when drawInto binds them.
    void SetUp() override {
        RenderFixture::SetUp();
        if (!offscreen()) {
            const auto depth = QOpenGLFramebufferObject::Depth;
            kept.framebuffer = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, depth);
            whole.framebuffer = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, depth);
        }
    }

    // Every GL object is let go here, while the fixture's context is still current, before
    // RenderFixture::TearDown releases the renderer and calls doneCurrent.
    void TearDown() override {
        kept.framebuffer.reset();
        whole.framebuffer.reset();
        kept.kept.release();
        whole.kept.release();
        RenderFixture::TearDown();
    }

    // Draws the scene into target and returns its pixels top row first. The offscreen kind is
    // bound at an unchanged size, which keeps its textures (see OffscreenFramebufferTest), so a
    // damageOnly frame paints over the last picture. It renders into those textures with
    // topRowFirst set to the opposite of the upright layout. The plain kind renders into its bound
    // framebuffer, and readPixels reverses the rows unless they were stored top row first.
    FramePixels drawInto(Target& target, bool damageOnly) {
        const QSize size(kWidth, kHeight);
        if (offscreen()) {
            const bool upright = GetParam() == Storage::UprightOffscreenFramebuffer;
            target.kept.bind(size,
                             upright ? engine::OffscreenFramebuffer::Layout::UprightRedFirst
                                     : engine::OffscreenFramebuffer::Layout::TopRowFirstBlueFirst);
            renderer.render(
                root, camera, view, size, 1.0,
                {damageOnly, !upright, target.kept.colourTexture(), target.kept.depthTexture()});
            return pixelsOf(target.kept.picture());
        }
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros can only be used in
        // functions returning void.
        EXPECT_TRUE(target.framebuffer->bind());
        const bool topRowFirst = GetParam() == Storage::TopRowFirst;
        renderer.render(root, camera, view, size, 1.0, {damageOnly, topRowFirst});
        // The same flag as the render, so rows stored top row first are not flipped a second time.
        FramePixels pixels = readPixels(size, topRowFirst);
        target.framebuffer->release();
        return pixels;
    }

    // True for the two storages backed by an OffscreenFramebuffer rather than a
    // QOpenGLFramebufferObject.
    bool offscreen() const {
        return GetParam() == Storage::OffscreenFramebuffer ||
               GetParam() == Storage::UprightOffscreenFramebuffer;
    }

    // Emptiness is tested first: a frame with no damage maps to Nothing before its region is
    // checked for covering the whole view.
    Redrawn lastRedrawn() const {
        const engine::DamageRegion& region = renderer.lastDamage();
        return region.isEmpty()       ? Redrawn::Nothing
               : region.isWholeView() ? Redrawn::Whole
                                      : Redrawn::Part;
    }

    // Draws the change into the kept picture, then the same scene whole into
    // another framebuffer, and compares.
    void expectSameAsWhole(const char* change, Redrawn expected) {
        // Tags every failure below with the name of the change.
        SCOPED_TRACE(change);
        // The kept target is drawn only where the scene changed, over its previous frame.
        // lastRedrawn must be read now, because the whole draw that follows replaces the
        // renderer's last damage region.
        const FramePixels changed = drawInto(kept, true);
        const Redrawn redrawn = lastRedrawn();
        const FramePixels full = drawInto(whole, false);
        EXPECT_EQ(redrawn, expected) << "redrew " << nameOf(redrawn);
        // Stops before the loop when the sizes differ; otherwise changed.at would report probes
        // outside its frame.
        ASSERT_EQ(changed.rgba.size(), full.rgba.size());
        int differing = 0;
        // Stays (-1, -1) when nothing differs. The post-increment compares the old count with
        // zero, so only the first differing pixel is recorded while all of them are counted.
        QPoint first(-1, -1);
        for (int y = 0; y < full.height; ++y) {
            for (int x = 0; x < full.width; ++x) {
                if (changed.at(x, y) != full.at(x, y)) {
                    if (differing++ == 0) {
                        first = {x, y};
                    }
                }
            }
        }
        EXPECT_EQ(differing, 0) << "pixels differ, the first at " << first.x() << "," << first.y();
    }

    // Declared before the library and sky that point at them. Members are destroyed in reverse
    // order, so the pictures outlive both.
    engine::Image floorPicture, cloudPicture, otherPicture;
    engine::MaterialLibrary library;
    // These initializers run in declaration order, after RenderFixture has built root with its
    // target, camera and light. Each one adds a child, so the tree holds sky, box, picture, text,
    // wall, behind, pane, spot and carrier, in that order.
    engine::SkyBox& sky = root.addNew<engine::SkyBox>("sky");
    engine::Box& box = root.addNew<engine::Box>("box");
    engine::Plane& picture = root.addNew<engine::Plane>("picture");
    engine::SpaceText& text = root.addNew<engine::SpaceText>("text");
    engine::Box& wall = root.addNew<engine::Box>("wall");
    engine::Box& behind = root.addNew<engine::Box>("behind the wall");
    engine::Plane& pane = root.addNew<engine::Plane>("pane");
    engine::Pivot& spot = root.addNew<engine::Pivot>("spot");
    engine::Pivot& carrier = root.addNew<engine::Pivot>("carrier");
    // Built in the constructor from fireSettings(); it stays disabled until the "flames born"
    // change.
    engine::FireFXManager fire;
    Target kept;  // the frames drawn where they changed
    Target whole; // the same frames drawn whole
};

// One step of the test: a name for the trace, an edit to the scene, and the extent of redraw
// expected after it.
struct Change {
    const char* name;
    std::function<void()> apply;
    Redrawn redrawn;
};

// The changes are applied one after another to the same scene, and none is undone. Each frame is
// drawn in part over the kept frame and compared with a whole draw, so an error left in one frame
// carries into every later comparison.
TEST_P(PartialRedraw, IsTheWholeFrameChangeAfterChange) {
    const Change changes[] = {
        {"nothing", [] {}, Redrawn::Nothing},
        {"a box moved",
         [this] {
             // A small move: both the box's old and new footprints must be redrawn.
             box.setPosition({-1.8f, 1.1f, 0.0f});
         },
         Redrawn::Part},
        {"a box turned", [this] { box.setTurnAngle(25.0f); }, Redrawn::Part},
        {"a box hidden", [this] { box.setVisible(false); }, Redrawn::Part},
        {"a box shown", [this] { box.setVisible(true); }, Redrawn::Part},
        {"a colour", [this] { box.material().own().diffuse.setY(0.9f); }, Redrawn::Part},
        {"a picture", [this] { picture.material().own().picture = &otherPicture; }, Redrawn::Part},
        {"a text", [this] { text.setText("Hello there"); }, Redrawn::Part},
        {"a text cleared", [this] { text.setText(""); }, Redrawn::Part},
        {"a box's size",
         [this] {
             // Resizing changes the box's footprint, so the pixels it no longer covers must be
             // cleared back to what lies behind.
             box.cubeSize = {1.5f, 0.5f, 1.0f};
         },
         Redrawn::Part},
        {"a pane moved over a box",
         [this] {
             // The pane now covers the box. The box must be drawn under it again before the pane
             // is blended.
             pane.setPosition({-1.8f, 1.0f, 1.0f});
         },
         Redrawn::Part},
        {"a box moved behind a wall",
         [this] {
             // behind moves 0.1 to the right but stays covered by the wall. A Part redraw is still
             // expected, and no pixel may differ.
             behind.setPosition({3.1f, -2.0f, -1.0f});
         },
         Redrawn::Part},
        {"flames born",
         [this] {
             // Twenty steps of 0.05 give the newly enabled fire a second to bring out flames.
             fire.setDisabled(false);
             for (int i = 0; i < 20; ++i) {
                 fire.advance(0.05);
             }
         },
         Redrawn::Part},
        {"flames rising", [this] { fire.advance(0.05); }, Redrawn::Part},
        {"flames died out",
         [this] {
             // A hundred steps of 0.05 with the fire disabled let every flame die out. Where the
             // glow was, the kept frame must return to the scene behind it.
             fire.setDisabled(true);
             for (int i = 0; i < 100; ++i) {
                 fire.advance(0.05);
             }
         },
         Redrawn::Part},
        {"nothing again", [] {}, Redrawn::Nothing},
        {"the light turned",
         [this] {
             // Turning the light changes the shading of every lit surface, so the whole view is
             // expected. The camera, background and sky changes below are expected to redraw the
             // whole view as well.
             light.spotDirection = {0.3f, 0.0f, 1.0f};
         },
         Redrawn::Whole},
        {"the camera orbited", [this] { camera.orbitAroundTarget(5.0f, 10.0f); }, Redrawn::Whole},
        {"the background", [this] { view.backgroundColor.setX(0.1f); }, Redrawn::Whole},
        {"the floor's picture", [this] { sky.matNameBottom = "clouds"; }, Redrawn::Whole},
        {"a box's frame turned over",
         [this] {
             // A negative X scale mirrors the wall, which reverses its winding. Only a part is
             // expected to redraw, and the culling in the mirrored frame must still match the
             // whole draw.
             wall.setScale({-1.0f, 1.0f, 1.0f});
         },
         Redrawn::Part},
    };
    // The kept target holds no earlier picture yet, so this first frame must cover the whole view.
    // Its pixels serve only as the base for the first change.
    drawInto(kept, true); // the first frame is drawn whole
    EXPECT_EQ(lastRedrawn(), Redrawn::Whole);
    for (const Change& change : changes) {
        change.apply();
        expectSameAsWhole(change.name, change.redrawn);
    }
}

// Runs the test once per storage. The generator gives each run a readable suffix, such as
// Stored/PartialRedraw.IsTheWholeFrameChangeAfterChange/TopRowFirst.
INSTANTIATE_TEST_SUITE_P(Stored, PartialRedraw,
                         ::testing::Values(Storage::Upright, Storage::TopRowFirst,
                                           Storage::OffscreenFramebuffer,
                                           Storage::UprightOffscreenFramebuffer),
                         [](const auto& info) {
                             switch (info.param) {
                             case Storage::Upright:
                                 return std::string("Upright");
                             case Storage::TopRowFirst:
                                 return std::string("TopRowFirst");
                             case Storage::OffscreenFramebuffer:
                                 return std::string("OffscreenFramebuffer");
                             case Storage::UprightOffscreenFramebuffer:
                                 return std::string("UprightOffscreenFramebuffer");
                             }
                             return std::string();
                         });

} // namespace
