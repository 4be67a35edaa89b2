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

std::vector<std::string> childNames(const engine::SceneObject& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.children()) {
        names.push_back(child->name());
    }
    return names;
}

float degreesBetween(const QVector3D& a, const QVector3D& b) {
    const float cosine = QVector3D::dotProduct(a.normalized(), b.normalized());
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

TEST(SceneTree, ObjectsAreInDrawingOrder) {
    const auto s = freshScene();
    EXPECT_EQ(childNames(s->GLScene1),
              (std::vector<std::string>{"GLSkyBox1", "infotext", "GLDummyCube1", "GLDummyCube2",
                                        "GLDummyCube3", "fire1_cube", "GLCamera1"}));
    EXPECT_EQ(childNames(*s->GLDummyCube1),
              (std::vector<std::string>{"fonto", "frame_top", "frame_bottom", "cyl1", "cyl2",
                                        "cyl3", "cyl4", "cyl5", "cyl6", "cyl7", "cyl8", "cyl9"}));
    EXPECT_EQ(childNames(*s->GLDummyCube2), (std::vector<std::string>{"light1", "toptitle"}));
    EXPECT_EQ(childNames(*s->GLDummyCube3), (std::vector<std::string>{"GLMirror1"}));
    for (std::size_t i = 0; i < s->cyl.size(); ++i) {
        EXPECT_EQ(s->cyl[i]->name(), "cyl" + std::to_string(i + 1));
    }
    EXPECT_FALSE(s->GLDummyCube3->isVisible());
}

struct Placement {
    const char* name;
    QVector3D position, direction, up, scale;
    float turn, pitch, roll;
};

const float c10 = std::cos(10.0f * std::numbers::pi_v<float> / 180.0f);
const float s10 = std::sin(10.0f * std::numbers::pi_v<float> / 180.0f);
const float c20 = std::cos(20.0f * std::numbers::pi_v<float> / 180.0f);
const float s20 = std::sin(20.0f * std::numbers::pi_v<float> / 180.0f);
const QVector3D kZ{0, 0, 1}, kY{0, 1, 0}, kOne{1, 1, 1};

// Recorded angles are only recorded: the vectors are exactly the stored ones.
const Placement kPlacements[] = {
    {"GLDummyCube1", {0, 0, 2}, kZ, kY, kOne, 0, 0, 0},
    {"GLDummyCube2", {-4.4f, 2.7f, 3}, kZ, kY, kOne, 0, 0, 0},
    {"GLDummyCube3", {0, -3.5f, 5}, {0, 1, 0}, {0, 0, -1}, {10, 1, 1}, 0, 90, 0},
    {"GLMirror1", {0, 0, 1}, kZ, kY, kOne, 0, 0, 0},
    {"fire1_cube", {-3.5f, -2, 3}, kZ, kY, kOne, 0, 0, 0},
    {"frame_top", {0, 3.6f, 0}, kZ, {-1, 0, 0}, kOne, 0, 0, 90},
    {"frame_bottom", {0, -3.6f, 0}, kZ, {-1, 0, 0}, kOne, 0, 0, 90},
    {"cyl1", {1.7f, 0, -1}, {s10, 0, c10}, {-c10, 0, s10}, kOne, 0, -10, 90},
    {"cyl2", {0, 0, -0.9f}, kZ, {-1, 0, 0}, kOne, 0, 0, 90},
    {"cyl6", {-1.7f, 1.8f, -1}, {-s10, 0, c10}, {-c10, 0, -s10}, kOne, 0, 10, 90},
    {"cyl7", {1.7f, -1.8f, -1}, {s10, 0, c10}, {-c10, 0, s10}, kOne, 0, -10, 90},
    {"infotext", {0, 2.7f, 3}, {0, -s10, c10}, {0, c10, s10}, {0.5f, 0.5f, 0.5f}, 30, -10, 0},
    {"toptitle", {0, 0, 0.1f}, {0, -s20, c20}, {0, c20, s20}, {0.3f, 0.3f, 0.5f}, 30, -20, 0},
    {"light1", {0, 0, 1}, kZ, kY, kOne, 0, 0, 0},
    {"GLCamera1", {0, 0, 9}, kZ, kY, kOne, 0, 0, 0},
};

TEST(SceneValues, ObjectsStandAsStored) {
    const auto s = freshScene();
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        const engine::SceneObject* object = s->GLScene1.find(p.name);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(near(object->position(), p.position));
        EXPECT_TRUE(near(object->direction(), p.direction));
        EXPECT_TRUE(near(object->up(), p.up));
        EXPECT_TRUE(near(object->scale(), p.scale));
        EXPECT_FLOAT_EQ(object->turnAngle(), p.turn);
        EXPECT_FLOAT_EQ(object->pitchAngle(), p.pitch);
        EXPECT_FLOAT_EQ(object->rollAngle(), p.roll);
    }
    EXPECT_TRUE(near(s->toptitle->absolutePosition(), {-4.4f, 2.7f, 3.1f}));
}

TEST(SceneValues, ShapesTextsAndLens) {
    const auto s = freshScene();
    EXPECT_TRUE(near(s->fonto->cubeSize, {10, 7, 0.01f}));
    for (const engine::Cylinder* bar : {s->frame_top, s->frame_bottom}) {
        EXPECT_FLOAT_EQ(bar->height, 10.0f);
        EXPECT_FLOAT_EQ(bar->bottomRadius, 0.1f);
        EXPECT_FLOAT_EQ(bar->topRadius, 0.1f);
        EXPECT_EQ(bar->slices, 16);
        EXPECT_EQ(bar->stacks, 4);
    }
    for (const engine::Cylinder* reel : s->cyl) {
        EXPECT_FLOAT_EQ(reel->height, 1.3f);
        EXPECT_FLOAT_EQ(reel->bottomRadius, 0.8f);
        EXPECT_FLOAT_EQ(reel->topRadius, 0.8f);
        EXPECT_EQ(reel->slices, 20);
        EXPECT_EQ(reel->stacks, 4);
    }
    for (const engine::SpaceText* text : {s->infotext, s->toptitle}) {
        EXPECT_EQ(text->fontFamily, "Arial");
        EXPECT_FLOAT_EQ(text->extrusion, 0.1f);
        EXPECT_FLOAT_EQ(text->aspectRatio, 1.0f);
        EXPECT_TRUE(text->centred);
    }
    EXPECT_EQ(s->infotext->text(), "info");
    EXPECT_EQ(s->toptitle->text(), kTitleText);

    // The camera looks at the board; a unit at the board's distance of 7
    // spans about 94 pixels.
    EXPECT_EQ(s->GLCamera1->targetObject, s->GLDummyCube1);
    const float w = 1280.0f, h = 1000.0f;
    const QMatrix4x4 clip = s->GLCamera1->projectionMatrix(w, h) * s->GLCamera1->viewMatrix();
    const float span =
        (clip.map(QVector3D(0.5f, 0, 2)).x() - clip.map(QVector3D(-0.5f, 0, 2)).x()) * w / 2.0f;
    EXPECT_NEAR(span, 94.3f, 0.5f);
    EXPECT_FLOAT_EQ(s->GLCamera1->depthOfView, 100.0f);

    // The light comes from the camera's side: faces toward the camera are lit fully.
    EXPECT_EQ(s->light1->style, engine::LightStyle::Parallel);
    EXPECT_TRUE(near(s->light1->absoluteLightDirection(), {0, 0, -1}));
    EXPECT_EQ(s->light1->ambient, QVector4D(0.6f, 0.196078f, 0.8f, 1.0f));

    EXPECT_LT((s->viewSettings.backgroundColor - QVector4D(0.502f, 0.502f, 0.502f, 1)).length(),
              1e-3f);
    EXPECT_EQ(s->viewSettings.ambientColor, QVector4D(1, 1, 1, 1));
    EXPECT_EQ(s->viewer.depthBufferBits, 16);
    EXPECT_TRUE(s->viewer.vsync);
}

TEST(SceneTransforms, TitleFirstTurnFrom30To31TurnsOneDegree) {
    const auto s = freshScene();
    const QVector3D before = s->toptitle->absoluteDirection();
    const QVector3D upBefore = s->toptitle->absoluteUp();
    s->toptitle->setTurnAngle(31.0f);
    EXPECT_NEAR(degreesBetween(before, s->toptitle->absoluteDirection()), 1.0f, 0.01f);
    EXPECT_TRUE(near(s->toptitle->absoluteUp(), upBefore)); // about its own up axis
}

TEST(SceneTransforms, ReelsLocalXIsTheBoardsUp) {
    const auto s = freshScene();
    for (const engine::Cylinder* reel : s->cyl) {
        SCOPED_TRACE(reel->name());
        EXPECT_TRUE(near(reel->right(), {0, 1, 0}, 1e-5f));
    }
}

// After half a turn of the board the reels stand between the camera and the
// backdrop, in rows cyl4..6 top, cyl1..3 middle, cyl7..9 bottom, each left to
// right on screen.
TEST(SceneTransforms, HalfTurnOfTheBoardShowsTheReelsInRows) {
    const auto s = freshScene();
    s->GLDummyCube1->setTurnAngle(180.0f);
    const float w = 1280.0f, h = 1000.0f;
    const QMatrix4x4 clip = s->GLCamera1->projectionMatrix(w, h) * s->GLCamera1->viewMatrix();
    // The camera looks down -Z, so in front means a larger z, even for the
    // reel's far side.
    const float backdropZ = s->fonto->absolutePosition().z();

    std::array<QVector3D, 9> ndc;
    for (std::size_t i = 0; i < 9; ++i) {
        const QVector3D at = s->cyl[i]->absolutePosition();
        EXPECT_GT(at.z() - s->cyl[i]->bottomRadius, backdropZ) << s->cyl[i]->name();
        ndc[i] = clip.map(at);
        EXPECT_LT(std::abs(ndc[i].x()), 1.0f);
        EXPECT_LT(std::abs(ndc[i].y()), 1.0f);
    }
    const std::array<std::array<int, 3>, 3> rowsTopDown = {{{3, 4, 5}, {0, 1, 2}, {6, 7, 8}}};
    for (std::size_t r = 0; r < 3; ++r) {
        const auto& row = rowsTopDown[r];
        EXPECT_LT(ndc[row[0]].x(), ndc[row[1]].x() - 0.1f) << "row " << r;
        EXPECT_LT(ndc[row[1]].x(), ndc[row[2]].x() - 0.1f) << "row " << r;
        EXPECT_NEAR(ndc[row[0]].y(), ndc[row[2]].y(), 0.05f) << "row " << r;
        if (r > 0) {
            EXPECT_LT(ndc[row[1]].y(), ndc[rowsTopDown[r - 1][1]].y() - 0.1f) << "row " << r;
        }
    }
}

} // namespace
} // namespace scene
