// Back faces culled on the CPU: from any eye, every triangle that faces it is
// kept, and of a closed solid seen from outside about half is left out.
#include "engine/render/BackFaceCulling.h"

#include "engine/render/ShapeMeshes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

// Whether the triangle's front (its corners counter-clockwise) faces eye.
bool faces(const engine::Mesh& mesh, std::size_t triangle, const QVector3D& eye) {
    const QVector3D& a = mesh.vertices[mesh.indices[3 * triangle]].position;
    const QVector3D& b = mesh.vertices[mesh.indices[3 * triangle + 1]].position;
    const QVector3D& c = mesh.vertices[mesh.indices[3 * triangle + 2]].position;
    return QVector3D::dotProduct(QVector3D::crossProduct(b - a, c - a), eye - a) > 0.0f;
}

TEST(BackFaceCulling, KeepEveryTriangleThatFacesTheEyeAndLeaveOutAboutHalfOfASolid) {
    engine::CylinderShape shape;
    shape.slices = 48;
    shape.stacks = 4;
    engine::Mesh solid;
    engine::buildCylinderMesh(shape, solid);
    std::vector<QVector4D> planes;
    engine::trianglePlanes(solid, planes);
    std::vector<std::uint32_t> kept(solid.indices.size());
    const std::size_t triangles = solid.indices.size() / 3;

    // Eyes all around the solid, near and far, and in the plane of its cap.
    for (const float distance : {2.0f, 10.0f, 200.0f}) {
        for (int step = 0; step < 36; ++step) {
            const float angle = static_cast<float>(step) * std::numbers::pi_v<float> / 18.0f;
            for (const float height : {0.0f, 0.5f, 3.0f}) {
                const QVector3D eye(distance * std::cos(angle), height * distance / 2.0f,
                                    distance * std::sin(angle));
                SCOPED_TRACE(::testing::Message()
                             << "eye " << eye.x() << ", " << eye.y() << ", " << eye.z());
                const std::size_t count =
                    engine::cullBackFaces(planes, solid.indices, eye, 1e-4f, kept);
                ASSERT_EQ(count % 3, 0u);
                std::size_t next = 0; // kept triangles stay in their order
                std::size_t facing = 0;
                for (std::size_t t = 0; t < triangles; ++t) {
                    const bool isKept = next < count && kept[next] == solid.indices[3 * t] &&
                                        kept[next + 1] == solid.indices[3 * t + 1] &&
                                        kept[next + 2] == solid.indices[3 * t + 2];
                    if (faces(solid, t, eye)) {
                        ++facing;
                        EXPECT_TRUE(isKept) << "triangle " << t << " faces the eye";
                    }
                    next += isKept ? 3 : 0;
                }
                EXPECT_EQ(next, count) << "only the mesh's own triangles, in order";
                EXPECT_LT(count / 3, triangles * 3 / 4) << "a solid's far side is left out";
                EXPECT_GE(count / 3, facing);
            }
        }
    }
}

TEST(BackFaceCulling, KeepADegenerateTriangle) {
    engine::Mesh mesh;
    mesh.vertices = {{{0, 0, 0}, {}, {}}, {{1, 0, 0}, {}, {}}, {{2, 0, 0}, {}, {}}};
    mesh.indices = {0, 1, 2};
    std::vector<QVector4D> planes;
    engine::trianglePlanes(mesh, planes);
    std::vector<std::uint32_t> kept(3);
    EXPECT_EQ(engine::cullBackFaces(planes, mesh.indices, {0, 0, -5}, 1e-4f, kept), 3u);
}

} // namespace
