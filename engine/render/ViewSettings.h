// The view's own settings, which every frame's pixels depend on besides the
// scene and the camera.
#pragma once

#include <QVector4D>

namespace engine {

struct ViewSettings {
    QVector4D backgroundColor{0.502f, 0.502f, 0.502f, 1.0f};
    QVector4D ambientColor{1.0f, 1.0f, 1.0f, 1.0f}; // the lighting model's global ambient
};

} // namespace engine
