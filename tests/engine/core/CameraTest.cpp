// The camera's lens and its orbit about the target.
#include "engine/core/Camera.h"

#include "engine/core/SceneObjects.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

struct CameraRig {
    engine::Pivot scene;
    engine::Pivot& board = scene.addNew<engine::Pivot>("board");
    engine::Camera& camera = scene.addNew<engine::Camera>("camera");

    CameraRig() {
        board.setPosition({0.0f, 0.0f, 2.0f});
        camera.setPosition({0.0f, 0.0f, 9.0f});
        camera.focalLength = 87.314f;
        camera.depthOfView = 100.0f;
        camera.targetObject = &board;
    }

    // Pixel width of a unit-wide segment centred on the target, as projected.
    float unitSpanInPixels(float width, float height) const {
        // Map does the perspective divide, so x comes out in normalised device coordinates from -1
        // to 1 across the width; half the width in pixels per unit turns the difference into
        // pixels.
        const QMatrix4x4 mvp = camera.projectionMatrix(width, height) * camera.viewMatrix();
        const QVector3D a = mvp.map(QVector3D(-0.5f, 0.0f, 2.0f));
        const QVector3D b = mvp.map(QVector3D(0.5f, 0.0f, 2.0f));
        return (b.x() - a.x()) * width / 2.0f;
    }
    // The camera starts straight out along +z from the target, so this begins at 90 degrees;
    // pitching moves it towards 180.
    float angleFromUp() const {
        const QVector3D n = (camera.absolutePosition() - board.absolutePosition()).normalized();
        return std::acos(n.y());
    }
};

TEST(CameraLens, UnitAtSevenSpansAbout94PixelsAtAnyViewSize) {
    CameraRig rig;
    // 2 × 87.314 × 96 / (25.4 × 7) = 16764.288 / 177.8 ≈ 94.29 pixels, the same for every view
    // size because the lens is fixed by its larger side.
    const float expected = 2.0f * 87.314f * 96.0f / (25.4f * 7.0f);
    for (const auto& [w, h] : {std::pair{1280.0f, 1000.0f}, {993.0f, 614.0f}, {640.0f, 900.0f}}) {
        EXPECT_NEAR(rig.unitSpanInPixels(w, h), expected, 0.05f) << w << "x" << h;
    }
    EXPECT_NEAR(expected, 94.3f, 0.1f);
}

TEST(CameraLens, NearPlaneFromFocalLengthAndLargerSide) {
    CameraRig rig;
    // For 1280 x 1000 the larger side is 1280, giving 16764.288 / 32512 ≈ 0.516; for 600 x 800 it
    // is 800, so the far plane is about 0.825 plus the depth of view.
    EXPECT_NEAR(rig.camera.nearPlane(1280, 1000), 87.314 * 192 / (25.4 * 1280), 1e-6);
    EXPECT_NEAR(rig.camera.farPlane(600, 800), 87.314 * 192 / (25.4 * 800) + 100.0, 1e-4);
}

TEST(CameraOrbit, KeepsDistanceAndClampsNearThePoles) {
    CameraRig rig;
    for (int press = 1; press <= 12; ++press) {
        rig.camera.orbitAroundTarget(10.0f, 10.0f);
        EXPECT_NEAR((rig.camera.absolutePosition() - rig.board.absolutePosition()).length(), 7.0f,
                    1e-4f);
        // The pole clamp is 0.025 radians, about 1.43 degrees, short of 180. Presses 1 to 8 reach
        // 100 to 170 degrees; from press 9 the angle holds at about 178.57.
        const float expectedPhi =
            std::min(90.0f + 10.0f * press, 180.0f - 0.025f * 180.0f / std::numbers::pi_v<float>);
        EXPECT_NEAR(rig.angleFromUp() * 180.0f / std::numbers::pi_v<float>, expectedPhi, 1e-2f)
            << "press " << press;
    }
}

TEST(CameraOrbit, PositiveTurnIsCounterClockwiseSeenFromAbove) {
    CameraRig rig;
    // A 90-degree turn takes the offset from +z to +x at the same distance of 7, so x is 7 and z
    // stays at the target's 2.
    rig.camera.orbitAroundTarget(0.0f, 90.0f);
    const QVector3D p = rig.camera.absolutePosition();
    EXPECT_NEAR(p.x(), 7.0f, 1e-4f);
    EXPECT_NEAR(p.y(), 0.0f, 1e-4f);
    EXPECT_NEAR(p.z(), 2.0f, 1e-4f);
}

TEST(CameraOrbit, PositivePitchLowersTheCamera) {
    CameraRig rig;
    rig.camera.orbitAroundTarget(30.0f, 0.0f);
    EXPECT_NEAR(rig.camera.absolutePosition().y(),
                -7.0f * std::sin(30.0f * std::numbers::pi_v<float> / 180), 1e-4f);
}

} // namespace
