// The scene as built: its tree, the values where a slip is likely, and the
// behaviour the game relies on (the title's first turn, the reels' bank).
#include "SceneTestSupport.h"

#include <QVector4D>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace scene {
namespace {

using testing::freshScene;
using testing::near;

// Names are returned in child order, so comparisons also check the order.
std::vector<std::string> childNames(const engine::SceneObject& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.children()) {
        names.push_back(child->name());
    }
    return names;
}

// The clamp keeps a cosine that rounding pushed just past ±1 from turning acos into NaN.
float degreesBetween(const QVector3D& a, const QVector3D& b) {
    const float cosine = QVector3D::dotProduct(a.normalized(), b.normalized());
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

// The whole list is compared, so adding, dropping or moving any child fails. The fire anchor
// starts empty and hidden.
TEST(SceneTree, ObjectsAreInDrawingOrder) {
    const auto s = freshScene();
    EXPECT_EQ(childNames(s->sceneRoot),
              (std::vector<std::string>{"skyBox", "messageText", "board", "titleGroup",
                                        "fireAnchor", "fireCarrier", "boardVeil", "camera"}));
    EXPECT_EQ(
        childNames(*s->board),
        (std::vector<std::string>{"backdrop", "frameTop", "frameBottom", "reel1", "reel2", "reel3",
                                  "reel4", "reel5", "reel6", "reel7", "reel8", "reel9"}));
    EXPECT_EQ(childNames(*s->titleGroup), (std::vector<std::string>{"light", "title"}));
    EXPECT_EQ(childNames(*s->fireAnchor), std::vector<std::string>{});
    for (std::size_t i = 0; i < s->reels.size(); ++i) {
        EXPECT_EQ(s->reels[i]->name(), "reel" + std::to_string(i + 1));
    }
    EXPECT_FALSE(s->fireAnchor->isVisible());
}

struct Placement {
    const char* name;
    QVector3D position, direction, up, scale;
    float turn, pitch, roll;
};

// These are the components of the vectors stored for objects pitched or rolled by 10 or 20
// degrees.
const float c10 = std::cos(10.0f * std::numbers::pi_v<float> / 180.0f);
const float s10 = std::sin(10.0f * std::numbers::pi_v<float> / 180.0f);
const float c20 = std::cos(20.0f * std::numbers::pi_v<float> / 180.0f);
const float s20 = std::sin(20.0f * std::numbers::pi_v<float> / 180.0f);
const QVector3D kZ{0, 0, 1}, kY{0, 1, 0}, kOne{1, 1, 1};

// Recorded angles are only recorded: the vectors are exactly the stored ones.
const Placement kPlacements[] = {
    {"board", {0, 0, 2}, kZ, kY, kOne, 0, 0, 0},
    {"titleGroup", {-4.4f, 2.7f, 3}, kZ, kY, kOne, 0, 0, 0},
    {"fireAnchor", {0, -3.5f, 5}, {0, 1, 0}, {0, 0, -1}, {10, 1, 1}, 0, 90, 0},
    {"fireCarrier", {-3.5f, -2, 3}, kZ, kY, kOne, 0, 0, 0},
    {"frameTop", {0, 3.6f, 0}, kZ, {-1, 0, 0}, kOne, 0, 0, 90},
    {"frameBottom", {0, -3.6f, 0}, kZ, {-1, 0, 0}, kOne, 0, 0, 90},
    {"reel1", {1.7f, 0, -1}, {s10, 0, c10}, {-c10, 0, s10}, kOne, 0, 0, 90},
    {"reel2", {0, 0, -0.9f}, kZ, {-1, 0, 0}, kOne, 0, 0, 90},
    {"reel6", {-1.7f, 1.8f, -1}, {-s10, 0, c10}, {-c10, 0, -s10}, kOne, 0, 0, 90},
    {"reel7", {1.7f, -1.8f, -1}, {s10, 0, c10}, {-c10, 0, s10}, kOne, 0, 0, 90},
    {"messageText", {0, 2.7f, 3}, {0, -s10, c10}, {0, c10, s10}, {0.5f, 0.5f, 0.5f}, 30, -10, 0},
    {"title", {0, 0, 0.1f}, {0, -s20, c20}, {0, c20, s20}, {0.3f, 0.3f, 0.5f}, 30, -20, 0},
    {"light", {0, 0, 1}, kZ, kY, kOne, 0, 0, 0},
    {"camera", {0, 0, 9}, kZ, kY, kOne, 0, 0, 0},
};

// Lookup is by name from the root, and the ASSERT stops a case whose object is missing. For
// example, messageText pitched -10 stores direction (0, -sin10, cos10) and up (0, cos10, sin10).
TEST(SceneValues, ObjectsStandAsStored) {
    const auto s = freshScene();
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        const engine::SceneObject* object = s->sceneRoot.find(p.name);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(near(object->position(), p.position));
        EXPECT_TRUE(near(object->direction(), p.direction));
        EXPECT_TRUE(near(object->up(), p.up));
        EXPECT_TRUE(near(object->scale(), p.scale));
        EXPECT_FLOAT_EQ(object->turnAngle(), p.turn);
        EXPECT_FLOAT_EQ(object->pitchAngle(), p.pitch);
        EXPECT_FLOAT_EQ(object->rollAngle(), p.roll);
    }
    // The title group is not rotated, so the title's local (0, 0, 0.1) adds to the group's (-4.4,
    // 2.7, 3), giving (-4.4, 2.7, 3.1).
    EXPECT_TRUE(near(s->title->absolutePosition(), {-4.4f, 2.7f, 3.1f}));
}

TEST(SceneValues, ShapesTextsAndLens) {
    const auto s = freshScene();
    EXPECT_TRUE(near(s->backdrop->cubeSize, {10, 7, 0.01f}));
    for (const engine::Cylinder* bar : {s->frameTop, s->frameBottom}) {
        EXPECT_FLOAT_EQ(bar->height, 10.0f);
        EXPECT_FLOAT_EQ(bar->bottomRadius, 0.1f);
        EXPECT_FLOAT_EQ(bar->topRadius, 0.1f);
        EXPECT_EQ(bar->slices, 16);
        EXPECT_EQ(bar->stacks, 4);
    }
    for (const engine::Cylinder* reel : s->reels) {
        EXPECT_FLOAT_EQ(reel->height, 1.3f);
        EXPECT_FLOAT_EQ(reel->bottomRadius, 0.8f);
        EXPECT_FLOAT_EQ(reel->topRadius, 0.8f);
        EXPECT_EQ(reel->slices, 20);
        EXPECT_EQ(reel->stacks, 4);
    }
    for (const engine::SpaceText* text : {s->messageText, s->title}) {
        EXPECT_EQ(text->fontFamily, "Arial");
        EXPECT_FLOAT_EQ(text->extrusion, 0.1f);
        EXPECT_FLOAT_EQ(text->aspectRatio, 1.0f);
        EXPECT_TRUE(text->centred);
    }
    EXPECT_EQ(s->messageText->text(), "info");
    EXPECT_EQ(s->title->text(), kTitleText);

    // The camera looks at the board; a unit at the board's distance of 7
    // spans about 94 pixels.
    EXPECT_EQ(s->camera->targetObject, s->board);
    const float w = 1280.0f, h = 1000.0f;
    // The clip matrix is projection times view, so map() turns board-plane points into device
    // coordinates. The camera at z 9 and the board at z 2 give the distance of 7.
    const QMatrix4x4 clip = s->camera->projectionMatrix(w, h) * s->camera->viewMatrix();
    // Two points 0.5 either side of the centre at the board's depth are mapped; the difference in
    // device x times half the width gives pixels.
    const float span =
        (clip.map(QVector3D(0.5f, 0, 2)).x() - clip.map(QVector3D(-0.5f, 0, 2)).x()) * w / 2.0f;
    EXPECT_NEAR(span, 94.3f, 0.5f);
    EXPECT_FLOAT_EQ(s->camera->depthOfView, 100.0f);

    // The light comes from the camera's side: faces toward the camera are lit fully.
    EXPECT_EQ(s->light->style, engine::LightStyle::Parallel);
    // A parallel light pointing along -Z shines from the camera at +Z toward the board.
    EXPECT_TRUE(near(s->light->absoluteLightDirection(), {0, 0, -1}));
    EXPECT_EQ(s->light->ambient, QVector4D(0.6f, 0.196078f, 0.8f, 1.0f));

    // The background is compared within 1e-3 rather than exactly.
    EXPECT_LT((s->viewSettings.backgroundColor - QVector4D(0.502f, 0.502f, 0.502f, 1)).length(),
              1e-3f);
    EXPECT_EQ(s->viewSettings.ambientColor, QVector4D(1, 1, 1, 1));
}

// Turning the title from 30 to 31 degrees must move its direction by 1 degree and leave its up
// unchanged, a turn about its own up axis.
TEST(SceneTransforms, TitleFirstTurnFrom30To31TurnsOneDegree) {
    const auto s = freshScene();
    const QVector3D before = s->title->absoluteDirection();
    const QVector3D upBefore = s->title->absoluteUp();
    s->title->setTurnAngle(31.0f);
    EXPECT_NEAR(degreesBetween(before, s->title->absoluteDirection()), 1.0f, 0.01f);
    EXPECT_TRUE(near(s->title->absoluteUp(), upBefore)); // about its own up axis
}

// A roll of 90 degrees must map each reel's local X onto the board's up.
TEST(SceneTransforms, ReelsLocalXIsTheBoardsUp) {
    const auto s = freshScene();
    for (const engine::Cylinder* reel : s->reels) {
        SCOPED_TRACE(reel->name());
        EXPECT_TRUE(near(reel->right(), {0, 1, 0}, 1e-5f));
    }
}

// After half a turn of the board the reels stand between the camera and the
// backdrop, in rows reel4..6 top, reel1..3 middle, reel7..9 bottom, each left to
// right on screen.
TEST(SceneTransforms, HalfTurnOfTheBoardShowsTheReelsInRows) {
    const auto s = freshScene();
    // After half a turn, reels that stood behind the backdrop come round in front of it.
    s->board->setTurnAngle(180.0f);
    const float w = 1280.0f, h = 1000.0f;
    const QMatrix4x4 clip = s->camera->projectionMatrix(w, h) * s->camera->viewMatrix();
    // The camera looks down -Z, so in front means a larger z, even for the
    // reel's far side.
    const float backdropZ = s->backdrop->absolutePosition().z();

    // A reel is on screen when both of its device coordinates lie within ±1.
    std::array<QVector3D, 9> ndc;
    for (std::size_t i = 0; i < 9; ++i) {
        const QVector3D at = s->reels[i]->absolutePosition();
        // Even the reel's far side, its centre minus its radius, must be nearer the camera than
        // the backdrop.
        EXPECT_GT(at.z() - s->reels[i]->bottomRadius, backdropZ) << s->reels[i]->name();
        ndc[i] = clip.map(at);
        EXPECT_LT(std::abs(ndc[i].x()), 1.0f);
        EXPECT_LT(std::abs(ndc[i].y()), 1.0f);
    }
    // The indices are zero-based, so {3, 4, 5} is reel4 to reel6, and so on.
    const std::array<std::array<int, 3>, 3> rowsTopDown = {{{3, 4, 5}, {0, 1, 2}, {6, 7, 8}}};
    for (std::size_t r = 0; r < 3; ++r) {
        const auto& row = rowsTopDown[r];
        // Neighbouring columns must be at least 0.1 apart in device x, and the two ends of a row
        // level within 0.05.
        EXPECT_LT(ndc[row[0]].x(), ndc[row[1]].x() - 0.1f) << "row " << r;
        EXPECT_LT(ndc[row[1]].x(), ndc[row[2]].x() - 0.1f) << "row " << r;
        EXPECT_NEAR(ndc[row[0]].y(), ndc[row[2]].y(), 0.05f) << "row " << r;
        if (r > 0) {
            // Each row's middle reel must sit at least 0.1 below the middle reel of the row above.
            EXPECT_LT(ndc[row[1]].y(), ndc[rowsTopDown[r - 1][1]].y() - 0.1f) << "row " << r;
        }
    }
}

} // namespace
} // namespace scene
