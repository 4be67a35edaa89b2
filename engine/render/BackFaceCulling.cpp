/*
 * trianglePlanes computes each triangle's plane once from the mesh. cullBackFaces tests the eye
 * against every plane and copies the three indices of each kept triangle, in order, to the front
 * of out.
 */
#include "engine/render/BackFaceCulling.h"

namespace engine {

void trianglePlanes(const Mesh& mesh, std::vector<QVector4D>& planes) {
    const std::size_t triangles = mesh.indices.size() / 3;
    planes.resize(triangles);
    for (std::size_t t = 0; t < triangles; ++t) {
        const QVector3D& a = mesh.vertices[mesh.indices[3 * t]].position;
        const QVector3D& b = mesh.vertices[mesh.indices[3 * t + 1]].position;
        const QVector3D& c = mesh.vertices[mesh.indices[3 * t + 2]].position;
        const QVector3D normal = QVector3D::crossProduct(b - a, c - a).normalized();
        planes[t] = QVector4D(normal, -QVector3D::dotProduct(normal, a));
    }
}

std::size_t cullBackFaces(std::span<const QVector4D> planes, std::span<const std::uint32_t> indices,
                          const QVector3D& eye, float margin, std::span<std::uint32_t> out) {
    const QVector4D eyePoint(eye, 1.0f);
    std::size_t written = 0;
    for (std::size_t t = 0; t < planes.size(); ++t) {
        // The normal is unit length, so this is the eye's signed distance from the plane; a zero
        // plane gives 0 and is kept when margin >= 0. Example: with margin 0.01 and distance -0.5,
        // the triangle is culled.
        if (QVector4D::dotProduct(planes[t], eyePoint) < -margin) {
            continue; // the eye is well behind its plane: it faces away
        }
        out[written] = indices[3 * t];
        out[written + 1] = indices[3 * t + 1];
        out[written + 2] = indices[3 * t + 2];
        written += 3;
    }
    return written;
}

} // namespace engine
