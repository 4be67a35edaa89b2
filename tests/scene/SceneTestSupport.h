// Shared helpers of the scene tests: a fresh scene from media decoded once,
// and vector comparison.
#pragma once

#include "scene/GameScene.h"

#include <QVector3D>
#include <gtest/gtest.h>
#include <memory>

namespace scene::testing {

// Decodes the embedded media on first use; each call builds a new scene from a copy.
std::unique_ptr<GameScene> freshScene();

inline ::testing::AssertionResult near(const QVector3D& actual, const QVector3D& expected,
                                       float tolerance = 1e-4f) {
    if ((actual - expected).length() <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x() << ", " << actual.y() << ", " << actual.z() << ") is not ("
           << expected.x() << ", " << expected.y() << ", " << expected.z() << ")";
}

} // namespace scene::testing
