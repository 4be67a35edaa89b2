// Frames drawn by the renderer, read back and probed at known pixels.
#include "AllocationCounter.h"
#include "RenderFixture.h"
#include "engine/fire/FireFX.h"
#include "engine/render/GeometryCache.h"
#include "engine/render/GlSupport.h"

#include <QOpenGLContext>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

using engine::MaterialProperties;

namespace {

// Pure channels of 0 or 255, so a sampled quarter is easy to tell from a blend.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

} // namespace

using RenderedFrame = RenderFixture;

// An empty scene is probed at both corners and at the centre. The background is then changed, and
// another pixel must take the new colour, so the clear follows the view's settings each frame.
TEST_F(RenderedFrame, ClearsToTheBackgroundWhereNothingIsDrawn) {
    FramePixels frame = render();
    for (const QPoint p :
         {QPoint(0, 0), QPoint(kWidth / 2, kHeight / 2), QPoint(kWidth - 1, kHeight - 1)}) {
        EXPECT_TRUE(isColour(frame.at(p), background())) << p.x() << "," << p.y();
    }
    view.backgroundColor = {0.2f, 0.4f, 0.6f, 1.0f};
    frame = render();
    EXPECT_TRUE(isColour(frame.at(5, 200), colourOf(0.2f, 0.4f, 0.6f)));
}

// One case of the lighting model on the front face of a box, lit by the
// fixture's light turned by lightAngle degrees about Y away from head-on.
struct LightingCase {
    // The colours in play, the light's angle and whether it shines, and the RGB expected at the
    // centre of the box's front face.
    const char* name;
    QVector4D globalAmbient, lightAmbient, lightDiffuse, lightSpecular;
    float lightAngle;
    bool shining;
    QVector4D ambient, diffuse, emission, specular;
    QVector3D expected;
};

// Lets GoogleTest print a case by its name instead of by its bytes.
void PrintTo(const LightingCase& c, std::ostream* out) {
    *out << c.name;
}

// Each instance gets one LightingCase through GetParam.
class LitSurface : public RenderFixture, public ::testing::WithParamInterface<LightingCase> {};

// spotDirection points toward the light. At 60 degrees it is (-0.866, 0, 0.5): the cosine with the
// face normal is 0.5, so diffuse 0.5 becomes 0.25. The probe sits on the front face at z = 1.
TEST_P(LitSurface, ShowsTheColourOfTheLightingFormula) {
    const LightingCase& c = GetParam();
    view.ambientColor = c.globalAmbient;
    light.ambient = c.lightAmbient;
    light.diffuse = c.lightDiffuse;
    light.specular = c.lightSpecular;
    light.shining = c.shining;
    const float angle = c.lightAngle * std::numbers::pi_v<float> / 180.0f;
    light.spotDirection = {-std::sin(angle), 0.0f, std::cos(angle)}; // where it comes from
    auto& box = root.addNew<engine::Box>("box");
    box.cubeSize = {2.0f, 2.0f, 2.0f};
    MaterialProperties& material = box.material().own();
    material.ambient = c.ambient;
    material.diffuse = c.diffuse;
    material.emission = c.emission;
    material.specular = c.specular;

    const FramePixels frame = render();
    EXPECT_TRUE(isColour(frame.at(project({0.0f, 0.0f, 1.0f})),
                         colourOf(c.expected.x(), c.expected.y(), c.expected.z())));
}

INSTANTIATE_TEST_SUITE_P(Formula, LitSurface,
                         ::testing::Values(LightingCase{"DiffuseOnlyHeadOn",
                                                        {0, 0, 0, 1},
                                                        {0, 0, 0, 1},
                                                        {1, 1, 1, 1},
                                                        {0, 0, 0, 1},
                                                        0.0f,
                                                        true,
                                                        {0.2f, 0.2f, 0.2f, 1},
                                                        {0.5f, 0.25f, 0.75f, 1},
                                                        {0, 0, 0, 1},
                                                        {0, 0, 0, 1},
                                                        {0.5f, 0.25f, 0.75f}},
                                           LightingCase{"DiffuseByTheCosineAtSixtyDegrees",
                                                        {0, 0, 0, 1},
                                                        {0, 0, 0, 1},
                                                        {1, 1, 1, 1},
                                                        {0, 0, 0, 1},
                                                        60.0f,
                                                        true,
                                                        {0, 0, 0, 1},
                                                        {0.5f, 0.25f, 0.75f, 1},
                                                        {0, 0, 0, 1},
                                                        {0, 0, 0, 1},
                                                        {0.25f, 0.125f, 0.375f}},
                                           LightingCase{"OnlyAmbientWhenLitFromBehind",
                                                        {0.2f, 0.2f, 0.2f, 1},
                                                        {0.6f, 0.2f, 0.8f, 1},
                                                        {1, 1, 1, 1},
                                                        {1, 1, 1, 1},
                                                        180.0f,
                                                        true,
                                                        {0.5f, 0.5f, 0.5f, 1},
                                                        {0.8f, 0.8f, 0.8f, 1},
                                                        {0, 0, 0, 1},
                                                        {1, 1, 1, 1},
                                                        {0.4f, 0.2f, 0.5f}},
                                           LightingCase{"EmissionAddsAndTheSumSaturates",
                                                        {1, 1, 1, 1},
                                                        {0, 0, 0, 1},
                                                        {1, 1, 1, 1},
                                                        {0, 0, 0, 1},
                                                        0.0f,
                                                        true,
                                                        {0.2f, 0.2f, 0.2f, 1},
                                                        {0.5f, 0.5f, 0.5f, 1},
                                                        {0.1f, 0.0f, 0.6f, 1},
                                                        {0, 0, 0, 1},
                                                        {0.8f, 0.7f, 1.0f}},
                                           LightingCase{"SpecularAddsInFullWithShininessZero",
                                                        {0, 0, 0, 1},
                                                        {0, 0, 0, 1},
                                                        {1, 1, 1, 1},
                                                        {1, 1, 1, 1},
                                                        0.0f,
                                                        true,
                                                        {0, 0, 0, 1},
                                                        {0.5f, 0.25f, 0.0f, 1},
                                                        {0, 0, 0, 1},
                                                        {0.25f, 0.25f, 0.25f, 1},
                                                        {0.75f, 0.5f, 0.25f}},
                                           LightingCase{"ALightThatDoesNotShineAddsNothing",
                                                        {1, 1, 1, 1},
                                                        {1, 1, 1, 1},
                                                        {1, 1, 1, 1},
                                                        {1, 1, 1, 1},
                                                        0.0f,
                                                        false,
                                                        {0.3f, 0.2f, 0.1f, 1},
                                                        {0.8f, 0.8f, 0.8f, 1},
                                                        {0, 0, 0, 1},
                                                        {0, 0, 0, 1},
                                                        {0.3f, 0.2f, 0.1f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the camera stands to look at one face of a textured box, and its up.
struct PictureView {
    // With plane set, a 4 x 4 plane is shown from the front; otherwise a 4-unit box is shown from
    // the given side.
    const char* name;
    QVector3D cameraPosition, cameraUp;
    bool plane;
};

void PrintTo(const PictureView& v, std::ostream* out) {
    *out << v.name;
}

class TexturedSurface : public RenderFixture, public ::testing::WithParamInterface<PictureView> {};

// The purple ambient and green-tinted light would change any shaded colour. Exact quarter colours
// on every face show that the texture is drawn unshaded, and the correct quarter in each corner
// shows it is neither flipped nor mirrored.
TEST_P(TexturedSurface, ShowsThePictureUnshadedUprightAndUnmirrored) {
    const PictureView& v = GetParam();
    const engine::Image picture = quarteredImage(4, kRed, kGreen, kBlue, kWhite);
    // A coloured light and ambient that would tint any lit surface.
    view.ambientColor = {0.3f, 0.0f, 0.3f, 1.0f};
    light.diffuse = {0.2f, 0.9f, 0.1f, 1.0f};
    camera.setPosition(v.cameraPosition);
    camera.setUp(v.cameraUp);

    engine::SceneObject* shape = nullptr;
    if (v.plane) {
        auto& plane = root.addNew<engine::Plane>("plane");
        plane.width = plane.height = 4.0f;
        shape = &plane;
    } else {
        auto& box = root.addNew<engine::Box>("box");
        box.cubeSize = {4.0f, 4.0f, 4.0f};
        shape = &box;
    }
    shape->material().own().textureEnabled = true;
    shape->material().own().picture = &picture;

    const FramePixels frame = render();
    const QPoint centre(kWidth / 2, kHeight / 2);
    // 30 pixels off the centre lands well inside each quarter, away from the filtered seams
    // between them.
    constexpr int offset = 30; // inside each quarter of the face
    EXPECT_TRUE(isColour(frame.at(centre + QPoint(-offset, -offset)), kRed)) << "top left";
    EXPECT_TRUE(isColour(frame.at(centre + QPoint(offset, -offset)), kGreen)) << "top right";
    EXPECT_TRUE(isColour(frame.at(centre + QPoint(-offset, offset)), kBlue)) << "bottom left";
    EXPECT_TRUE(isColour(frame.at(centre + QPoint(offset, offset)), kWhite)) << "bottom right";
}

// Seen from above or below, the up vector is set along Z, because the default Y up would lie along
// the line of sight.
INSTANTIATE_TEST_SUITE_P(
    FromEverySide, TexturedSurface,
    ::testing::Values(PictureView{"PlaneFromTheFront", {0, 0, 10}, {0, 1, 0}, true},
                      PictureView{"BoxFromTheFront", {0, 0, 10}, {0, 1, 0}, false},
                      PictureView{"BoxFromBehind", {0, 0, -10}, {0, 1, 0}, false},
                      PictureView{"BoxFromTheRight", {10, 0, 0}, {0, 1, 0}, false},
                      PictureView{"BoxFromTheLeft", {-10, 0, 0}, {0, 1, 0}, false},
                      PictureView{"BoxFromAbove", {0, 10, 0}, {0, 0, -1}, false},
                      PictureView{"BoxFromBelow", {0, -10, 0}, {0, 0, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The cell parity (x / 4 + y / 4) % 2 picks red or blue. The plane spans about 8 pixels for 64
// texels, so sampling must average the cells; an unfiltered sample would show pure red or blue,
// not (128, 0, 128) within 3.
TEST_F(RenderedFrame, ShowsAFarAwayPictureAsTheMeanOfItsPixels) {
    // Red and blue squares of 4 x 4 pixels: a full-size sample shows one or
    // the other, the mipmap levels from the third down are all purple.
    engine::Image picture;
    picture.name = "checks";
    picture.width = picture.height = 64;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QColor& c = (x / 4 + y / 4) % 2 ? kRed : kBlue;
            picture.rgb.insert(picture.rgb.end(), {static_cast<std::uint8_t>(c.red()), 0,
                                                   static_cast<std::uint8_t>(c.blue())});
        }
    }
    auto& plane = root.addNew<engine::Plane>("far");
    plane.width = plane.height = 0.2f; // about 8 pixels across: 8 texels to a pixel
    plane.material().own().textureEnabled = true;
    plane.material().own().picture = &picture;

    const FramePixels frame = render();
    const QPoint centre = project({});
    for (const QPoint offset : {QPoint(0, 0), QPoint(-2, -2), QPoint(2, 1)}) {
        EXPECT_TRUE(isColour(frame.at(centre + offset), QColor(128, 0, 128), 3))
            << offset.x() << "," << offset.y();
    }
}

// A red box at z = 2 lies in front of a blue one at z = -2, and they are added in both orders; the
// centre must be red either way. Each round's group is then hidden, so the next round's boxes
// stand alone while the earlier group stays in the tree.
TEST_F(RenderedFrame, HidesWhatLiesBehindWhateverTheOrder) {
    for (const bool nearFirst : {true, false}) {
        engine::Pivot& group = root.addNew<engine::Pivot>("group");
        const auto addBox = [&](float z, QColor colour) {
            auto& box = group.addNew<engine::Box>();
            box.setPosition({0.0f, 0.0f, z});
            box.material().own() = glowing(colour);
        };
        if (nearFirst) {
            addBox(2.0f, kRed);
            addBox(-2.0f, kBlue);
        } else {
            addBox(-2.0f, kBlue);
            addBox(2.0f, kRed);
        }
        EXPECT_TRUE(isColour(render().at(kWidth / 2, kHeight / 2), kRed))
            << (nearFirst ? "near box first" : "far box first");
        group.setVisible(false);
    }
}

// Opaque surfaces may be drawn nearest first, but where two could meet
// (here two in the same plane) the one later in the tree still shows.
TEST_F(RenderedFrame, ShowsTheLaterOfTwoSurfacesInOnePlane) {
    // Red and green lie at the same depth, and blue lies behind both. If the green plane were
    // drawn before the red one, the red would cover it; the test requires green.
    const auto addPlane = [&](float z, QColor colour) {
        auto& plane = root.addNew<engine::Plane>();
        plane.width = plane.height = 4.0f;
        plane.setPosition({0.0f, 0.0f, z});
        plane.material().own() = glowing(colour);
    };
    addPlane(0.0f, kRed);
    addPlane(-3.0f, kBlue); // wholly behind both: the green one may pass it
    addPlane(0.0f, kGreen);
    EXPECT_TRUE(isColour(render().at(kWidth / 2, kHeight / 2), kGreen));
}

// What lies wholly behind an opaque box is not drawn at all, which must
// leave every pixel as drawing it would: whatever sticks out still shows.
TEST_F(RenderedFrame, ShowsWhatALargerOrNearerSurfaceHasBesideOrBeforeABox) {
    // The box's front is at z = 0.5 and it spans x from -2 to 2. At 9.5 units away, a unit spans
    // about 377.95 / 9.5 ≈ 40 pixels, so 30 pixels in from the edge lies near x = 1.25, past the
    // red plane's half-width of 1, where only the blue plane lies behind. Through the
    // half-transparent box, that pixel is 0.5 green plus 0.5 blue.
    for (const bool seeThrough : {false, true}) {
        SCOPED_TRACE(seeThrough ? "a transparent box" : "an opaque box");
        engine::Pivot& group = root.addNew<engine::Pivot>("group");
        auto& box = group.addNew<engine::Box>("box");
        box.cubeSize = {4.0f, 4.0f, 1.0f}; // front at z = 0.5
        box.material().own() = glowing(kGreen, seeThrough ? 0.5f : 1.0f);
        box.material().own().blending =
            seeThrough ? engine::Blending::Transparency : engine::Blending::Opaque;
        const auto addPlane = [&](float halfWidth, float z, QColor colour) {
            auto& plane = group.addNew<engine::Plane>();
            plane.width = 2.0f * halfWidth;
            plane.height = 1.0f;
            plane.setPosition({0.0f, 0.0f, z});
            plane.material().own() = glowing(colour);
        };
        addPlane(1.0f, -3.0f, kRed);  // wholly behind the box
        addPlane(2.9f, -3.0f, kBlue); // behind, a few pixels wider than the box
        addPlane(0.5f, 2.0f, kWhite); // before it
        const FramePixels frame = render();
        const QPoint boxEdge = project({2.0f, 0.0f, 0.5f});
        EXPECT_TRUE(isColour(frame.at(boxEdge + QPoint(2, 0)), kBlue)) << "beside the box";
        EXPECT_TRUE(isColour(frame.at(project({0.0f, 0.0f, 2.0f})), kWhite)) << "before it";
        if (seeThrough) {
            EXPECT_TRUE(isColour(frame.at(boxEdge - QPoint(30, 0)), colourOf(0.0f, 0.5f, 0.5f)))
                << "the blue plane through the box";
        } else {
            EXPECT_TRUE(isColour(frame.at(boxEdge - QPoint(30, 0)), kGreen)) << "the box";
        }
        group.setVisible(false);
    }
}

// A plane turned away must be culled. The negative X scale mirrors the box and reverses its
// winding, yet the front face must still show lit at diffuse 0.5 under the head-on light, with no
// ambient.
TEST_F(RenderedFrame, CullsBackFacesEvenInMirroredFrames) {
    auto& plane = root.addNew<engine::Plane>("plane");
    plane.width = plane.height = 2.0f;
    plane.material().own() = glowing(kRed);
    const QPoint centre(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(isColour(render().at(centre), kRed)) << "facing the camera";
    plane.setDirection({0.0f, 0.0f, -1.0f});
    EXPECT_TRUE(isColour(render().at(centre), background())) << "turned away";
    plane.setVisible(false);

    // Mirrored along X, a box still shows its lit front face, not the inside
    // of its back face.
    view.ambientColor = {0.0f, 0.0f, 0.0f, 1.0f};
    auto& box = root.addNew<engine::Box>("box");
    box.setScale({-2.0f, 2.0f, 2.0f});
    box.material().own().diffuse = {0.5f, 0.5f, 0.5f, 1.0f};
    EXPECT_TRUE(isColour(render().at(centre), colourOf(0.5f, 0.5f, 0.5f)));
}

// Hiding the parent alone must remove the child from the frame.
TEST_F(RenderedFrame, AHiddenParentHidesItsChildren) {
    auto& parent = root.addNew<engine::Pivot>("parent");
    auto& child = parent.addNew<engine::Box>("child");
    child.material().own() = glowing(kRed);
    const QPoint centre(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(isColour(render().at(centre), kRed));
    parent.setVisible(false);
    EXPECT_TRUE(isColour(render().at(centre), background()));
}

// The glass covers the whole view. Half blue over the clouds' (150, 80, 200) gives (75, 40,
// 227.5), rounded to 228 within 3. The opaque wall puts an opaque surface in the same frame as the
// blended one.
TEST_F(RenderedFrame, BlendsTransparentSurfacesOverTheSkyBehindThem) {
    const engine::Image clouds = solidImage(QColor(150, 80, 200));
    engine::MaterialLibrary library;
    MaterialProperties textured;
    textured.textureEnabled = true;
    textured.picture = &clouds;
    library.add("clouds", textured);
    auto& sky = root.addNew<engine::SkyBox>("sky");
    sky.materialLibrary = &library;
    sky.matNameClouds = "clouds";
    camera.focalLength = 10.0f; // clouds at the top of the view, as in the sky test
    auto& glass = root.addNew<engine::Plane>("glass");
    glass.width = glass.height = 40.0f;
    glass.material().own() = glowing(kBlue, 0.5f);
    glass.material().own().blending = engine::Blending::Transparency;
    auto& wall = root.addNew<engine::Plane>("opaque, beside the glass");
    wall.setPosition({-30.0f, 0.0f, 0.0f});
    wall.material().own() = glowing(kRed);

    EXPECT_TRUE(isColour(render().at(kWidth / 2, 20), QColor(75, 40, 228), 3))
        << "half blue, half clouds";
}

// Only correct ordering gives the expected colour: opaque green first, half blue over it gives (0,
// 0.5, 0.5), then half red over that gives (0.5, 0.25, 0.25).
TEST_F(RenderedFrame, DrawsBlendingChildrenAfterTheirOpaqueSiblingsFarthestFirst) {
    view.ambientColor = {0.0f, 0.0f, 0.0f, 1.0f};
    const auto addPlane = [&](float z, QColor colour, float alpha) -> engine::Plane& {
        auto& plane = root.addNew<engine::Plane>();
        plane.width = plane.height = 2.0f;
        plane.setPosition({0.0f, 0.0f, z});
        plane.material().own() = glowing(colour, alpha);
        plane.material().own().blending =
            alpha < 1.0f ? engine::Blending::Transparency : engine::Blending::Opaque;
        return plane;
    };
    // Listed nearest first, so drawing in tree order would let the near
    // planes' depth hide everything behind them.
    addPlane(2.0f, kRed, 0.5f);
    addPlane(1.0f, kBlue, 0.5f);
    addPlane(0.0f, kGreen, 1.0f);
    // green, then blue over it, then red over that
    EXPECT_TRUE(isColour(render().at(kWidth / 2, kHeight / 2), colourOf(0.5f, 0.25f, 0.25f)));
}

// The top material names nothing in the library, and drawing must go on without it. The same
// probes are checked from two eye positions, so the sky must follow the camera.
TEST_F(RenderedFrame, DrawsTheSkyBoxFloorAndCloudsAroundTheCameraBehindEverything) {
    const engine::Image clover = solidImage(QColor(40, 160, 60));
    const engine::Image clouds = solidImage(QColor(150, 80, 200));
    engine::MaterialLibrary library;
    MaterialProperties textured;
    textured.textureEnabled = true;
    textured.picture = &clover;
    library.add("meadow", textured);
    textured.picture = &clouds;
    library.add("clouds", textured);

    auto& sky = root.addNew<engine::SkyBox>("sky");
    sky.materialLibrary = &library;
    sky.matNameBottom = "meadow";
    sky.matNameTop = "no such material";
    sky.matNameClouds = "clouds";
    // A wide lens: about 58 degrees above and below the line of sight.
    camera.focalLength = 10.0f;
    // A 10-unit red box is placed 70 below and 50 ahead of each eye, beyond the floor along its
    // line of sight. It must still show, so the sky is drawn behind everything.
    auto& far = root.addNew<engine::Box>("far box");
    far.cubeSize = {10.0f, 10.0f, 10.0f};
    far.material().own() = glowing(kRed);

    // The sky's size is (near + depth of view) / 2, about 50: the floor lies
    // 50 below the camera, the clouds 10 above it. Looking level, the floor
    // shows below 45 degrees down; the cloud plane shows where it is nearer
    // than the far plane, above about 6 degrees up; grey lies between.
    for (const QVector3D& eye : {QVector3D(0, 0, 10), QVector3D(30, 5, -20)}) {
        camera.setPosition(eye);
        target.setPosition(eye + QVector3D(0, 0, -1));
        // Past the floor along its line of sight, yet drawn over it.
        far.setPosition(eye + QVector3D(0, -70, -50));
        const FramePixels frame = render();
        EXPECT_TRUE(isColour(frame.at(kWidth / 2, 20), QColor(150, 80, 200))) << "clouds";
        EXPECT_TRUE(isColour(frame.at(kWidth / 2, 150), background())) << "between";
        EXPECT_TRUE(isColour(frame.at(100, 236), QColor(40, 160, 60))) << "floor";
        EXPECT_TRUE(isColour(frame.at(project(far.position())), kRed)) << "box past the floor";
    }
    sky.setVisible(false);
    EXPECT_TRUE(isColour(render().at(kWidth / 2, 20), background())) << "hidden sky";
}

// A fire with one flame at the origin, born by a single step.
class Fire : public RenderFixture {
protected:
    // The constructor body runs after every member exists. One step of 0.15 seconds brings out the
    // single flame the tests assert on. spot is declared before fire, so settings() can point at
    // it.
    Fire() : fire(settings()) {
        fire.setDisabled(false);
        fire.advance(0.15);
        carrier.setFireEffect(&fire);
    }
    engine::FireSettings settings() {
        engine::FireSettings s;
        s.reference = &spot;
        s.fireRadius = 0.0f;
        s.innerColor = {0.3f, 0.3f, 1.0f, 1.0f};
        s.outerColor = {1.0f, 0.25f, 0.0f, 1.0f};
        s.fireDensity = 2.0f;
        s.flameHalfHeight = 2.0f;
        return s;
    }
    engine::Pivot& spot = root.addNew<engine::Pivot>("spot");
    engine::Pivot& carrier = root.addNew<engine::Pivot>("carrier");
    engine::FireFXManager fire;
};

// The flame adds its inner colour, scaled by the clamped core opacity, to the background, and each
// channel is capped at 1. A point 1.8 up is still inside the rim and bluer than the background,
// while 1.1 across lies outside it. Hiding the carrier removes the flame, although the carrier's
// position had no effect.
TEST_F(Fire, AddsLightAroundItsFlamesWhereItsCarrierIsDrawn) {
    ASSERT_EQ(fire.particles().size(), 1u);
    carrier.setPosition({3.0f, 2.0f, 0.0f}); // plays no part
    const engine::FireParticle& flame = fire.particles()[0];
    // Colours are stored clamped, so a core opacity above 1 adds the colour once.
    const float opacity = std::min(1.0f, fire.coreOpacity(flame));
    const QColor base = background();

    FramePixels frame = render();
    const QColor core = frame.at(project(flame.position));
    EXPECT_TRUE(isColour(core,
                         colourOf(std::min(1.0f, base.redF() + 0.3f * opacity),
                                  std::min(1.0f, base.greenF() + 0.3f * opacity),
                                  std::min(1.0f, base.blueF() + opacity)),
                         4));
    // 2 wide and 4 high: inside the rim at 0.9 up, outside beyond 1.1 across.
    EXPECT_GT(frame.at(project(flame.position + QVector3D(0, 1.8f, 0))).blue(), base.blue());
    EXPECT_TRUE(isColour(frame.at(project(flame.position + QVector3D(1.1f, 0, 0))), base));
    EXPECT_TRUE(isColour(frame.at(10, 10), base));

    carrier.setVisible(false);
    EXPECT_TRUE(isColour(render().at(project(flame.position)), base)) << "carrier hidden";
}

// A red wall at z = 2 lies between the camera and the flame at the origin, and must cover it
// completely.
TEST_F(Fire, IsHiddenBehindNearerSurfaces) {
    auto& wall = root.addNew<engine::Plane>("wall");
    wall.setPosition({0.0f, 0.0f, 2.0f});
    wall.material().own() = glowing(kRed);
    EXPECT_TRUE(isColour(render().at(project(fire.particles()[0].position)), kRed));
}

// The red run across the middle row is counted. The front face at z = 0.5 is 9.5 units from the
// camera, so its 4 units span 4 * 377.95 / 9.5 ≈ 159 pixels. At ratio 2 the run must double to
// within 2 pixels, and the far corner must stay background.
TEST_F(RenderedFrame, HighDpiViewsShowTheSamePictureInMorePixels) {
    auto& box = root.addNew<engine::Box>("box");
    box.cubeSize = {4.0f, 2.0f, 1.0f};
    box.material().own() = glowing(kRed);
    const auto redWidth = [](const FramePixels& frame) {
        int count = 0;
        for (int x = 0; x < frame.width; ++x) {
            count += frame.at(x, frame.height / 2).red() > 128 ? 1 : 0;
        }
        return count;
    };
    const FramePixels single = render(1.0);
    const FramePixels twice = render(2.0);
    ASSERT_EQ(twice.width, 2 * kWidth);
    const int width = redWidth(single);
    EXPECT_NEAR(width, 4 * 377.95 / 9.5, 2.0); // a unit at distance d spans 377.95 / d pixels
    EXPECT_NEAR(redWidth(twice), 2 * width, 2);
    EXPECT_TRUE(isColour(twice.at(2 * kWidth - 4, 4), background()));
}

// Yellow here means red and green above 200 with blue below 60. Changing the text twice between
// frames and ending on "HI" must give exactly the first HI count, so the mesh follows the current
// string, not the last one drawn.
TEST_F(RenderedFrame, RebuildsTextWhenItChanges) {
    auto& text = root.addNew<engine::SpaceText>("text");
    text.setScale({3.0f, 3.0f, 1.0f});
    text.setPosition({0.0f, -1.0f, 0.0f});
    text.material().own() = glowing(QColor(255, 255, 0));
    const auto yellowPixels = [](const FramePixels& frame) {
        int count = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const QColor c = frame.at(x, y);
                count += c.red() > 200 && c.green() > 200 && c.blue() < 60 ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_EQ(yellowPixels(render()), 0) << "no text yet";
    text.setText("HI");
    const int hi = yellowPixels(render());
    EXPECT_GT(hi, 500);
    text.setText("HIHI");
    EXPECT_GT(yellowPixels(render()), hi * 3 / 2);
    text.setText("HI");
    EXPECT_EQ(yellowPixels(render()), hi);
    text.setText("");
    text.setText("HIHI");
    text.setText("HI"); // changed twice between frames, back to what is drawn
    EXPECT_EQ(yellowPixels(render()), hi);
}

// A large text leaves its back faces out on the CPU, for the eye of each
// frame: turned round, it shows its back as fully as its front, and turned
// back, its front as before.
TEST_F(RenderedFrame, ATextCulledOnTheCpuShowsWhicheverSideFacesTheEye) {
    // A separate GeometryCache is built only to confirm that this text takes the CPU-culling path;
    // the renderer draws with its own cache.
    auto& text = root.addNew<engine::SpaceText>("text");
    text.setText("Welcome");
    text.setScale({2.0f, 2.0f, 1.0f});
    text.material().own() = glowing(kRed);
    engine::GeometryCache cache(engine::currentGlFunctions("test"));
    ASSERT_TRUE(cache.meshFor(text)->cullsOnCpu()) << "a text large enough to be culled on the CPU";

    // Turns the text, renders, and counts the pixels within tolerance of pure red.
    const auto redPixels = [&](float turn) {
        text.setTurnAngle(turn);
        const FramePixels frame = render();
        int count = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                count += isColour(frame.at(x, y), kRed) ? 1 : 0;
            }
        }
        return count;
    };
    const int front = redPixels(0.0f);
    ASSERT_GT(front, 1000);
    // The back is the front's mirror image, drawn from other pixel centres.
    EXPECT_NEAR(redPixels(180.0f), front, front / 20) << "the back, seen from behind";
    EXPECT_EQ(redPixels(0.0f), front) << "the front again";
}

// Rebuilding a text's mesh (and uploading it) is the costly part of showing
// it: a new revision of the string already built is only compared.
TEST_F(RenderedFrame, BuildsATextMeshOnlyForANewStringLayoutOrFont) {
    // The cache hands back the same mesh object each time, while textMeshesBuilt counts real
    // builds. Each change adds one build only when the string, the layout or the font differs from
    // the one already built.
    engine::GeometryCache cache(engine::currentGlFunctions("test"));
    engine::SpaceText text("text");
    text.setText("Welcome");
    const engine::GpuMesh* const mesh = cache.meshFor(text);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(cache.textMeshesBuilt(), 1u);

    struct Change {
        const char* what;
        std::function<void(engine::SpaceText&)> apply;
        bool rebuilds;
    };
    const Change changes[] = {
        {"nothing", [](engine::SpaceText&) {}, false},
        {"cleared and set back",
         [](engine::SpaceText& t) {
             t.setText("");
             t.setText("Welcome");
         },
         false},
        {"another string", [](engine::SpaceText& t) { t.setText("Welcome!"); }, true},
        {"extrusion", [](engine::SpaceText& t) { t.extrusion = 0.3f; }, true},
        {"aspect ratio", [](engine::SpaceText& t) { t.aspectRatio = 2.0f; }, true},
        {"centring", [](engine::SpaceText& t) { t.centred = !t.centred; }, true},
        {"font", [](engine::SpaceText& t) { t.fontFamily = "DejaVu Serif"; }, true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const std::uint64_t before = cache.textMeshesBuilt();
        change.apply(text);
        EXPECT_EQ(cache.meshFor(text), mesh) << "the same GPU mesh, refilled or not";
        EXPECT_EQ(cache.textMeshesBuilt(), before + (change.rebuilds ? 1 : 0));
    }
}

// Two caches share one set of GL functions. Meshes built ahead must match the ones built at first
// use in index count and bounds. Asking ahead a second time must neither rebuild nor replace a
// mesh.
TEST_F(RenderedFrame, TextsBuiltAheadAreTheMeshesBuiltAtFirstUse) {
    QOpenGLFunctions_3_3_Core& gl = engine::currentGlFunctions("test");
    engine::SpaceText title("title");
    title.setText("orvistane");
    engine::SpaceText message("message");
    message.setText("Welcome to 3D demo");
    message.centred = false;

    engine::GeometryCache direct(gl);
    engine::GeometryCache ahead(gl);
    const engine::SpaceText* const texts[] = {&title, &message};
    ahead.buildAhead(texts);
    for (const engine::SpaceText* text : texts) {
        const engine::GpuMesh* built = ahead.meshFor(*text);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->indexCount(), direct.meshFor(*text)->indexCount());
        EXPECT_EQ(built->boundsMin(), direct.meshFor(*text)->boundsMin());
        EXPECT_EQ(built->boundsMax(), direct.meshFor(*text)->boundsMax());
    }
    EXPECT_EQ(ahead.textMeshesBuilt(), 2u) << "each built once, ahead";
    const engine::GpuMesh* const titleMesh = ahead.meshFor(title);
    ahead.buildAhead(texts);
    EXPECT_EQ(ahead.meshFor(title), titleMesh) << "the mesh built ahead is kept";
    EXPECT_EQ(ahead.textMeshesBuilt(), 2u) << "nothing to build for texts already built";
}

// Before counting, the test prepares the scene and binds the framebuffer. For each kind of frame,
// two warm-up frames come first. Then three frames advance the fire and turn the box, and each
// render must allocate nothing while the counter made just before it is alive. A final whole
// render confirms that the clouds were drawn at the top.
TEST_F(RenderedFrame, AllocatesNothingPerFrameOncePrepared) {
    const engine::Image picture = quarteredImage(4, kRed, kGreen, kBlue, kWhite);
    engine::MaterialLibrary library;
    MaterialProperties textured;
    textured.textureEnabled = true;
    textured.picture = &picture;
    library.add("floor", textured);
    auto& sky = root.addNew<engine::SkyBox>("sky");
    sky.materialLibrary = &library;
    sky.matNameBottom = "floor";
    sky.matNameClouds = "floor";
    auto& box = root.addNew<engine::Box>("box");
    box.material().own() = textured;
    auto& reel = box.addNew<engine::Cylinder>("reel");
    reel.setPosition({2.0f, 0.0f, 0.0f});
    auto& glass = root.addNew<engine::Plane>("glass");
    glass.material().own() = glowing(kBlue, 0.5f);
    glass.material().own().blending = engine::Blending::Transparency;
    auto& text = root.addNew<engine::SpaceText>("text");
    text.setText("Welcome");
    engine::Pivot& spot = root.addNew<engine::Pivot>("spot");
    engine::FireSettings fireSettings;
    fireSettings.reference = &spot;
    engine::FireFXManager fire(fireSettings);
    fire.setDisabled(false);
    for (int i = 0; i < 20; ++i) {
        fire.advance(0.05);
    }
    ASSERT_FALSE(fire.particles().empty());
    root.addNew<engine::Pivot>("carrier").setFireEffect(&fire);

    renderer.prepare(root);
    bindFramebuffer();
    // Whole frames, then frames drawn only where the flames and the box changed.
    for (const engine::FrameTarget target :
         {engine::FrameTarget{}, engine::FrameTarget{.damageOnly = true, .topRowFirst = true}}) {
        // The driver may build its own shader variants on first use (for a
        // whole frame, and for a part of one): not ours to count.
        for (int frame = 0; frame < 2; ++frame) {
            fire.advance(0.05);
            renderer.render(root, camera, view, QSize(kWidth, kHeight), 1.0, target);
        }
        for (int frame = 0; frame < 3; ++frame) {
            fire.advance(0.05);
            box.setTurnAngle(static_cast<float>(frame));
            const AllocationCounter allocations;
            renderer.render(root, camera, view, QSize(kWidth, kHeight), 1.0, target);
            EXPECT_EQ(allocations.count(), 0u) << "frame " << frame;
        }
    }
    // And it did draw: the clouds show above the line of sight.
    EXPECT_FALSE(isColour(render().at(kWidth / 2, 2), background()));
}

// rfind with a start of 0 tests for a prefix: the message must begin with the program's name and
// include the compiler's log, which names the undefined identifier.
TEST_F(RenderedFrame, AShaderThatDoesNotCompileIsNamedWithTheCompilersLog) {
    constexpr const char* vertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
    constexpr const char* fragment =
        "#version 330 core\nout vec4 c;\nvoid main() { c = nowhere; }\n";
    try {
        engine::buildShaderProgram("broken", vertex, fragment);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind("broken shader: ", 0), 0u) << message;
        EXPECT_NE(message.find("nowhere"), std::string::npos) << message;
    }
}

// A renderer that was never initialized refuses to render, and initializing twice is refused. Once
// the context is released, initializing needs a current context, and rendering needs the context
// it was initialized in. TearDown makes the context current again before releasing anything.
TEST_F(RenderedFrame, RefusesMisuseWithClearErrors) {
    engine::Renderer fresh;
    EXPECT_THROW(fresh.render(root, camera, view, QSize(kWidth, kHeight), 1.0), std::logic_error);
    EXPECT_THROW(renderer.initialize(), std::logic_error) << "initialized twice";
    QOpenGLContext::currentContext()->doneCurrent();
    EXPECT_THROW(fresh.initialize(), std::runtime_error) << "no context current";
    EXPECT_THROW(renderer.render(root, camera, view, QSize(kWidth, kHeight), 1.0), std::logic_error)
        << "its context is not current";
}
