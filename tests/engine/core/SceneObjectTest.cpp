// Orientation rules of scene objects: recorded angles, relative turns, frames.
#include "engine/core/SceneObjects.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Pivot;

// Absolute tolerance per vector component: after 100000 steps or a chain of frames, exact float
// equality would fail on rounding alone.
constexpr float kTolerance = 1e-4f;

// Each component gets its own check, labelled x, y or z, so a failure names the axis that is off.
void expectNear(const QVector3D& actual, const QVector3D& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), kTolerance) << "x";
    EXPECT_NEAR(actual.y(), expected.y(), kTolerance) << "y";
    EXPECT_NEAR(actual.z(), expected.z(), kTolerance) << "z";
}

// Degrees to radians, for building the expected vectors with std::sin and std::cos.
float deg(float d) {
    return d * 3.14159265358979f / 180.0f;
}

TEST(RecordedAngles, TurnRotatesFacingAboutUpRightHanded) {
    Pivot p;
    p.setTurnAngle(30.0f);
    // Turning by +30 degrees from the default facing of +z swings it toward +x: (sin 30, 0, cos
    // 30) = (0.5, 0, 0.866).
    expectNear(p.direction(), {0.5f, 0.0f, std::cos(deg(30))});
    expectNear(p.up(), {0.0f, 1.0f, 0.0f});
    EXPECT_FLOAT_EQ(p.turnAngle(), 30.0f);
}

TEST(RecordedAngles, RollRotatesUpAboutFacing) {
    Pivot p;
    p.setRollAngle(90.0f);
    // A 90 degree roll leaves the facing alone and swings up from +y to -x.
    expectNear(p.up(), {-1.0f, 0.0f, 0.0f});
    expectNear(p.direction(), {0.0f, 0.0f, 1.0f});
}

TEST(RecordedAngles, PitchRotatesAboutOwnSideAxis) {
    Pivot p;
    p.setPitchAngle(90.0f);
    expectNear(p.right(), {1.0f, 0.0f, 0.0f});
    // Pitching +90 degrees about the side axis, which stays at +x, tips the facing down to -y and
    // up forward to +z.
    expectNear(p.direction(), {0.0f, -1.0f, 0.0f});
    expectNear(p.up(), {0.0f, 0.0f, 1.0f});
}

TEST(RecordedAngles, ValueWrapsIntoHalfTurnRangeWhileRotationAccumulates) {
    struct Case {
        float set;
        float recorded;
    };
    // The recorded value wraps into the half-open range (-180, 180]: 190 is kept as -170, 540 as
    // 180, and 180 itself stays. The facing still follows the full angle, so 540 gives sin 540 = 0
    // and cos 540 = -1, the same as 180.
    for (const Case c : {Case{190.0f, -170.0f}, Case{-190.0f, 170.0f}, Case{540.0f, 180.0f},
                         Case{180.0f, 180.0f}, Case{-45.0f, -45.0f}}) {
        Pivot p;
        p.setTurnAngle(c.set);
        EXPECT_FLOAT_EQ(p.turnAngle(), c.recorded) << c.set;
        expectNear(p.direction(), {std::sin(deg(c.set)), 0.0f, std::cos(deg(c.set))});
    }
}

TEST(RecordedAngles, SettingTheRecordedValueDoesNothing) {
    Pivot p;
    p.setUp({0.0f, std::cos(deg(20)), std::sin(deg(20))});
    p.setDirection({0.0f, -std::sin(deg(20)), std::cos(deg(20))});
    // setRecordedAngles only stores the angles; the vectors set above stay pitched by 20 degrees.
    p.setRecordedAngles(30.0f, -20.0f, 0.0f);
    const QVector3D before = p.direction();
    p.setTurnAngle(30.0f);
    p.setPitchAngle(-20.0f);
    // Each setter rotates only by the difference from the recorded value, which is zero here, so
    // the facing must not move.
    expectNear(p.direction(), before);
}

TEST(RecordedAngles, RecordedStartValueTurnsOnlyByTheDifference) {
    // A title stored with turn 30 and unturned vectors turns 1 degree when set to 31.
    Pivot p;
    p.setRecordedAngles(30.0f, 0.0f, 0.0f);
    p.setTurnAngle(31.0f);
    expectNear(p.direction(), {std::sin(deg(1)), 0.0f, std::cos(deg(1))});
}

TEST(RecordedAngles, BackFaceOfACardLooksBackwardsUpsideDown) {
    Pivot p;
    p.setTurnAngle(180.0f);
    p.setRollAngle(180.0f);
    expectNear(p.direction(), {0.0f, 0.0f, -1.0f});
    expectNear(p.up(), {0.0f, -1.0f, 0.0f});
    expectNear(p.right(), {1.0f, 0.0f, 0.0f});
}

TEST(RecordedAngles, ManySmallTurnsKeepTheFrameOrthonormal) {
    Pivot p;
    for (int i = 0; i < 100000; ++i) {
        // The wrapped value is fed back, so every 360 steps the new value crosses the 180 boundary
        // and lands on the negative side.
        p.setTurnAngle(p.turnAngle() + 1.0f);
        p.setPitchAngle(p.pitchAngle() - 0.5f);
    }
    EXPECT_NEAR(p.direction().length(), 1.0f, kTolerance);
    EXPECT_NEAR(p.up().length(), 1.0f, kTolerance);
    // After so many steps the facing and up must still be unit length and at right angles to each
    // other.
    EXPECT_NEAR(QVector3D::dotProduct(p.up(), p.direction()), 0.0f, kTolerance);
}

TEST(RelativeTurn, TurnsAboutCurrentUpAndKeepsTheRecordedAngle) {
    Pivot p;
    p.setRecordedAngles(30.0f, 0.0f, 0.0f);
    // turn is relative: it rotates about the current up and leaves turnAngle alone, so +10 then
    // -10 returns to +z while 30 is still recorded.
    p.turn(10.0f);
    p.turn(-10.0f);
    expectNear(p.direction(), {0.0f, 0.0f, 1.0f});
    EXPECT_FLOAT_EQ(p.turnAngle(), 30.0f);
    p.turn(90.0f);
    expectNear(p.direction(), {1.0f, 0.0f, 0.0f});
}

TEST(Frames, ChildFollowsParentPlacementScaleAndTurn) {
    Pivot root;
    auto& board = root.addNew<Pivot>("board");
    board.setPosition({0.0f, 0.0f, 2.0f});
    auto& card = board.addNew<Pivot>("card");
    card.setPosition({1.4f, 0.0f, 1.5f});
    card.setScale({1.35f, 1.35f, 0.01f});
    expectNear(card.absolutePosition(), {1.4f, 0.0f, 3.5f});
    expectNear(card.absoluteMatrix().map(QVector3D(0.5f, 0.0f, 0.0f)), {1.4f + 0.675f, 0.0f, 3.5f});

    board.setTurnAngle(180.0f);
    // Turning the board swings the card's local offset (1.4, 0, 1.5) to (-1.4, 0, -1.5) about the
    // board's origin; adding the board's (0, 0, 2) gives (-1.4, 0, 0.5).
    expectNear(card.absolutePosition(), {-1.4f, 0.0f, 0.5f});
    expectNear(card.absoluteDirection(), {0.0f, 0.0f, -1.0f});
    // find searches below root through board, and parent gives back the object that addNew was
    // called on.
    EXPECT_EQ(root.find("card"), &card);
    EXPECT_EQ(card.parent(), &board);
}

} // namespace
