// Shape meshes: closed solids, outward normals that agree with the winding,
// and pictures that read unmirrored and upright from outside.
#include "engine/render/ShapeMeshes.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

using engine::Mesh;
using engine::Vertex;

namespace {

constexpr float kEpsilon = 1e-4f;

QVector3D faceNormal(const Mesh& mesh, std::size_t triangle) {
    const QVector3D& a = mesh.vertices[mesh.indices[3 * triangle]].position;
    const QVector3D& b = mesh.vertices[mesh.indices[3 * triangle + 1]].position;
    const QVector3D& c = mesh.vertices[mesh.indices[3 * triangle + 2]].position;
    return QVector3D::crossProduct(b - a, c - a);
}

// Twice the signed area of the triangle in picture space: positive when the
// picture's u and v turn the same way as the triangle, seen from its front.
float pictureArea(const Mesh& mesh, std::size_t triangle) {
    const QVector2D& a = mesh.vertices[mesh.indices[3 * triangle]].texCoord;
    const QVector2D& b = mesh.vertices[mesh.indices[3 * triangle + 1]].texCoord;
    const QVector2D& c = mesh.vertices[mesh.indices[3 * triangle + 2]].texCoord;
    const QVector2D ab = b - a;
    const QVector2D ac = c - a;
    return ab.x() * ac.y() - ab.y() * ac.x();
}

std::size_t triangleCount(const Mesh& mesh) {
    return mesh.indices.size() / 3;
}

// Every triangle is wound counter-clockwise around its vertex normals, faces
// away from the centre of the (convex, centred) solid, and carries the
// picture unmirrored. Degenerate triangles (the tip of a cone) are skipped.
void expectOutwardAndUnmirrored(const Mesh& mesh) {
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (std::size_t t = 0; t < triangleCount(mesh); ++t) {
        const QVector3D normal = faceNormal(mesh, t);
        if (normal.length() < 1e-6f) {
            continue;
        }
        QVector3D centroid;
        for (int k = 0; k < 3; ++k) {
            const Vertex& v = mesh.vertices[mesh.indices[3 * t + k]];
            centroid += v.position / 3.0f;
            EXPECT_GT(QVector3D::dotProduct(normal, v.normal), 0.0f) << "triangle " << t;
            EXPECT_NEAR(v.normal.length(), 1.0f, kEpsilon);
        }
        EXPECT_GT(QVector3D::dotProduct(normal, centroid), 0.0f) << "triangle " << t;
        EXPECT_GT(pictureArea(mesh, t), 0.0f) << "triangle " << t;
    }
}

// Closed and consistently wound: with coincident vertices merged, each edge
// is walked exactly once in each direction.
void expectClosed(const Mesh& mesh) {
    std::vector<std::size_t> weld(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        weld[i] = i;
        for (std::size_t j = 0; j < i; ++j) {
            if ((mesh.vertices[i].position - mesh.vertices[j].position).length() < kEpsilon) {
                weld[i] = weld[j];
                break;
            }
        }
    }
    std::map<std::pair<std::size_t, std::size_t>, int> edges;
    for (std::size_t t = 0; t < triangleCount(mesh); ++t) {
        for (int k = 0; k < 3; ++k) {
            const std::size_t from = weld[mesh.indices[3 * t + k]];
            const std::size_t to = weld[mesh.indices[3 * t + (k + 1) % 3]];
            ++edges[{from, to}];
        }
    }
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second;
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u)
            << "open edge " << edge.first << "-" << edge.second;
    }
}

const Vertex* vertexAt(const Mesh& mesh, const QVector3D& position, const QVector3D& normal) {
    for (const Vertex& v : mesh.vertices) {
        if ((v.position - position).length() < kEpsilon &&
            (v.normal - normal).length() < kEpsilon) {
            return &v;
        }
    }
    return nullptr;
}

} // namespace

TEST(BoxMesh, IsAClosedSolidOfSixPictureFacesWithOutwardNormals) {
    Mesh mesh;
    engine::buildBoxMesh({10.0f, 7.0f, 0.01f}, mesh);
    EXPECT_EQ(mesh.vertices.size(), 24u);
    EXPECT_EQ(triangleCount(mesh), 12u);
    expectOutwardAndUnmirrored(mesh);
    expectClosed(mesh);
    for (const Vertex& v : mesh.vertices) {
        EXPECT_NEAR(std::abs(v.position.x()), 5.0f, kEpsilon);
        EXPECT_NEAR(std::abs(v.position.y()), 3.5f, kEpsilon);
        EXPECT_NEAR(std::abs(v.position.z()), 0.005f, kEpsilon);
    }
}

// Seen from outside each face: where the picture's right (u) and top (v) lie.
struct BoxFace {
    const char* name;
    QVector3D normal, pictureRight, pictureUp;
};

void PrintTo(const BoxFace& face, std::ostream* out) {
    *out << face.name;
}

class BoxFacePicture : public ::testing::TestWithParam<BoxFace> {};

TEST_P(BoxFacePicture, SpansTheWholePictureUprightAndUnmirrored) {
    const BoxFace& face = GetParam();
    Mesh mesh;
    engine::buildBoxMesh({2.0f, 2.0f, 2.0f}, mesh);
    // On a 2-unit cube, a face's corner is normal + right * sx + up * sy.
    for (const float su : {-1.0f, 1.0f}) {
        for (const float sv : {-1.0f, 1.0f}) {
            const QVector3D corner = face.normal + face.pictureRight * su + face.pictureUp * sv;
            const Vertex* const v = vertexAt(mesh, corner, face.normal);
            ASSERT_NE(v, nullptr) << face.name << " corner " << su << "," << sv;
            EXPECT_NEAR(v->texCoord.x(), (su + 1.0f) / 2.0f, kEpsilon) << face.name;
            EXPECT_NEAR(v->texCoord.y(), (sv + 1.0f) / 2.0f, kEpsilon) << face.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllSixFaces, BoxFacePicture,
    ::testing::Values(BoxFace{"Front", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                      BoxFace{"BackReadFromBehind", {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
                      BoxFace{"Right", {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                      BoxFace{"Left", {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                      BoxFace{"TopLookingDownFromTheFront", {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
                      BoxFace{"BottomLookingUpFromTheFront", {0, -1, 0}, {1, 0, 0}, {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CylinderMesh, IsAClosedSolidWithSmoothOutwardNormals) {
    Mesh mesh;
    engine::buildCylinderMesh({1.3f, 0.8f, 0.8f, 20, 4}, mesh);
    // Side: (slices + 1) x (stacks + 1) with the seam doubled; each disc a
    // centre and a ring of slices + 1.
    EXPECT_EQ(mesh.vertices.size(), 21u * 5u + 2u * 22u);
    EXPECT_EQ(triangleCount(mesh), 20u * 4u * 2u + 2u * 20u);
    expectOutwardAndUnmirrored(mesh);
    expectClosed(mesh);
    for (const Vertex& v : mesh.vertices) {
        const float radial = std::hypot(v.position.x(), v.position.z());
        EXPECT_LE(radial, 0.8f + kEpsilon);
        if (std::abs(v.normal.y()) < kEpsilon) { // the side: normals point straight out
            EXPECT_NEAR(radial, 0.8f, kEpsilon);
            EXPECT_NEAR(v.normal.x(), v.position.x() / 0.8f, kEpsilon);
            EXPECT_NEAR(v.normal.z(), v.position.z() / 0.8f, kEpsilon);
        } else {
            EXPECT_NEAR(std::abs(v.position.y()), 0.65f, kEpsilon);
        }
    }
}

TEST(CylinderMesh, WrapsThePictureOnceAroundReadingRightwardFromOutside) {
    Mesh mesh;
    engine::buildCylinderMesh({2.0f, 1.0f, 1.0f, 16, 4}, mesh);
    for (const Vertex& v : mesh.vertices) {
        if (std::abs(v.normal.y()) > kEpsilon) {
            continue; // discs
        }
        // v from the -Y end (0) to the +Y end (1).
        EXPECT_NEAR(v.texCoord.y(), (v.position.y() + 1.0f) / 2.0f, kEpsilon);
        // u = 0.5 faces +Z; a quarter on either side lies at -X and +X, so
        // someone in front sees the picture run from left to right.
        const float u = v.texCoord.x();
        EXPECT_GE(u, 0.0f);
        EXPECT_LE(u, 1.0f);
        const double angle = 2.0 * std::numbers::pi * (u - 0.5);
        EXPECT_NEAR(v.position.x(), std::sin(angle), kEpsilon);
        EXPECT_NEAR(v.position.z(), std::cos(angle), kEpsilon);
    }
}

TEST(CylinderMesh, EndDiscsShowTheCircleInscribedInThePicture) {
    Mesh mesh;
    engine::buildCylinderMesh({1.0f, 0.5f, 2.0f, 12, 1}, mesh);
    int discVertices = 0;
    for (const Vertex& v : mesh.vertices) {
        if (std::abs(std::abs(v.normal.y()) - 1.0f) > kEpsilon) {
            continue;
        }
        ++discVertices;
        const float radius = v.normal.y() > 0.0f ? 2.0f : 0.5f;
        const QVector2D fromCentre = v.texCoord - QVector2D(0.5f, 0.5f);
        EXPECT_NEAR(fromCentre.length(), 0.5f * std::hypot(v.position.x(), v.position.z()) / radius,
                    kEpsilon);
        EXPECT_NEAR(fromCentre.x(), 0.5f * v.position.x() / radius, kEpsilon);
    }
    EXPECT_EQ(discVertices, 2 * (1 + 13));
}

TEST(CylinderMesh, ConeWallNormalsLeanTowardTheNarrowEnd) {
    Mesh mesh;
    engine::buildCylinderMesh({1.0f, 1.0f, 0.0f, 8, 2}, mesh);
    expectOutwardAndUnmirrored(mesh);
    int wallVertices = 0;
    for (const Vertex& v : mesh.vertices) {
        // No disc at the pointed end.
        EXPECT_LT(v.normal.y(), 1.0f - kEpsilon);
        // The wall narrows by 1 over a height of 1: its normals lean up at 45 degrees.
        if (v.normal.y() > -1.0f + kEpsilon) {
            ++wallVertices;
            EXPECT_NEAR(v.normal.y(), std::sqrt(0.5f), kEpsilon);
        }
    }
    EXPECT_EQ(wallVertices, 9 * 3);
}

TEST(CylinderMesh, RefusesTooFewSegmentsOrNegativeSizes) {
    Mesh mesh;
    EXPECT_THROW(engine::buildCylinderMesh({1.0f, 1.0f, 1.0f, 2, 4}, mesh), std::invalid_argument);
    EXPECT_THROW(engine::buildCylinderMesh({1.0f, 1.0f, 1.0f, 16, 0}, mesh), std::invalid_argument);
    EXPECT_THROW(engine::buildCylinderMesh({-1.0f, 1.0f, 1.0f, 16, 4}, mesh),
                 std::invalid_argument);
    EXPECT_THROW(engine::buildCylinderMesh({1.0f, -1.0f, 1.0f, 16, 4}, mesh),
                 std::invalid_argument);
}

TEST(PlaneMesh, FacesPlusZWithThePictureOnceUpright) {
    Mesh mesh;
    engine::buildPlaneMesh(4.0f, 2.0f, mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(triangleCount(mesh), 2u);
    for (std::size_t t = 0; t < triangleCount(mesh); ++t) {
        EXPECT_GT(faceNormal(mesh, t).z(), 0.0f);
        EXPECT_GT(pictureArea(mesh, t), 0.0f);
    }
    for (const Vertex& v : mesh.vertices) {
        EXPECT_EQ(v.normal, QVector3D(0.0f, 0.0f, 1.0f));
        EXPECT_EQ(v.position.z(), 0.0f);
        EXPECT_NEAR(v.texCoord.x(), (v.position.x() + 2.0f) / 4.0f, kEpsilon);
        EXPECT_NEAR(v.texCoord.y(), (v.position.y() + 1.0f) / 2.0f, kEpsilon);
    }
}

TEST(ShapeMeshes, ReplaceWhatTheMeshHeld) {
    Mesh mesh;
    engine::buildCylinderMesh({1.0f, 1.0f, 1.0f, 16, 4}, mesh);
    engine::buildPlaneMesh(1.0f, 1.0f, mesh);
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices.size(), 6u);
}
