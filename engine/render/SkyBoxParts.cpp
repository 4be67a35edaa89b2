/*
 * Lists the sky box parts to draw: each face, and the cloud plane, whose material name resolves in
 * its library. Each part gets a model matrix built on the camera's position with the sky box's own
 * orientation.
 */
#include "engine/render/SkyBoxParts.h"

#include <string>

namespace engine {

namespace {

constexpr int kCloudFace = 6;

// The faces in mesh order, each as its material name in the sky box.
constexpr std::array<const std::string SkyBox::*, 6> kFaceNames = {
    &SkyBox::matNameFront, &SkyBox::matNameBack, &SkyBox::matNameLeft,
    &SkyBox::matNameRight, &SkyBox::matNameTop,  &SkyBox::matNameBottom};

// An empty name or a missing library yields null, so that part is left out of the list.
const MaterialProperties* findMaterial(const SkyBox& sky, const std::string& name) {
    if (name.empty() || !sky.materialLibrary) {
        return nullptr;
    }
    const LibraryMaterial* const item = sky.materialLibrary->find(name);
    return item ? &item->properties : nullptr;
}

} // namespace

std::size_t skyBoxParts(const SkyBox& sky, const QMatrix4x4& absoluteMatrix,
                        const QVector3D& cameraPosition, float scale, SkyBoxParts& out) {
    // The sky box's own axes, without its scale or place.
    const QVector3D direction = absoluteMatrix.mapVector({0.0f, 0.0f, 1.0f}).normalized();
    const QVector3D up = absoluteMatrix.mapVector({0.0f, 1.0f, 0.0f}).normalized();
    // up × direction; for up +Y and direction +Z this gives +X.
    const QVector3D right = QVector3D::crossProduct(up, direction);
    // The columns are the three axes, and the translation is the camera's position;
    // absoluteMatrix's own translation and scale are dropped.
    QMatrix4x4 frame(right.x(), up.x(), direction.x(), cameraPosition.x(), //
                     right.y(), up.y(), direction.y(), cameraPosition.y(), //
                     right.z(), up.z(), direction.z(), cameraPosition.z(), //
                     0.0f, 0.0f, 0.0f, 1.0f);
    frame.scale(scale);

    std::size_t count = 0;
    for (std::size_t face = 0; face < kFaceNames.size(); ++face) {
        if (const MaterialProperties* const material = findMaterial(sky, sky.*kFaceNames[face])) {
            out[count++] = {material, frame, static_cast<int>(face)};
        }
    }
    if (const MaterialProperties* const clouds = findMaterial(sky, sky.matNameClouds)) {
        QMatrix4x4 plane = frame;
        // These are applied after frame.scale, so the offset and the half-size are multiplied by
        // scale too. For example, cloudsPlaneSize 4 stretches the unit square to ±2 before that.
        plane.translate(0.0f, sky.cloudsPlaneOffset, 0.0f);
        const float half = 0.5f * sky.cloudsPlaneSize;
        plane.scale(half, 1.0f, half);
        out[count++] = {clouds, plane, kCloudFace};
    }
    return count;
}

} // namespace engine
