// The parts a sky box shows, each with its material and its frame in the
// scene: the faces of a cube kept centred on the camera, and the cloud plane
// across it (SkyBoxPainter.h draws them). Nothing here touches OpenGL.
#pragma once

#include "engine/core/SceneObjects.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <array>
#include <cstddef>

namespace engine {

inline constexpr std::size_t kSkyBoxMaxParts = 7; // six faces and the clouds

// One part of a sky box as it is drawn: a face or the cloud plane.
struct SkyBoxPart {
    const MaterialProperties* material = nullptr;
    QMatrix4x4 model; // the part's frame in the scene
    int index = 0;    // which part: 0..5 the faces, 6 the clouds
};
using SkyBoxParts = std::array<SkyBoxPart, kSkyBoxMaxParts>;

// The parts the sky box shows, in drawing order; returns how many.
// absoluteMatrix is the sky box's frame in the scene; the cube -1..1 is
// scaled by scale about the camera's position.
std::size_t skyBoxParts(const SkyBox& sky, const QMatrix4x4& absoluteMatrix,
                        const QVector3D& cameraPosition, float scale, SkyBoxParts& out);

} // namespace engine
