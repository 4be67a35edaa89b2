// The lights of a frame as the surface shaders take them: in eye
// coordinates, at most eight, in the order the scene lists them.
//
// Two sets compare equal when every light in them would light every surface
// the same way, so a frame whose lights equal the last frame's lights the
// scene as that one did.
#pragma once

#include "engine/core/SceneObjects.h"

#include <QMatrix4x4>
#include <QVector4D>
#include <array>
#include <cstddef>

namespace engine {

// One light as the shader takes it, in eye coordinates.
struct EyeLight {
    QVector4D position; // w = 0: the direction toward a parallel light; w = 1: a point
    QVector4D ambient, diffuse, specular;
    QVector4D spot;    // xyz: the cone's axis; w: cosine of the cut-off (-1: no cone)
    QVector4D falloff; // constant, linear, quadratic attenuation; spot exponent

    bool operator==(const EyeLight&) const = default;
};

// A light source of the scene seen through a view transform. absoluteMatrix is
// the light's frame in the scene.
EyeLight eyeLight(const LightSource& light, const QMatrix4x4& absoluteMatrix,
                  const QMatrix4x4& view);

struct LightSet {
    static constexpr int kMaxLights = 8;
    std::array<EyeLight, kMaxLights> lights{};
    int count = 0;

    void clear() { count = 0; }
    // Adds a light; beyond the eighth, lights are left out.
    void add(const EyeLight& light) {
        if (count < kMaxLights) {
            lights[static_cast<std::size_t>(count++)] = light;
        }
    }

    // Compares the lights in use; the unused slots play no part.
    bool operator==(const LightSet& other) const {
        if (count != other.count) {
            return false;
        }
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            if (!(lights[i] == other.lights[i])) {
                return false;
            }
        }
        return true;
    }
};

} // namespace engine
