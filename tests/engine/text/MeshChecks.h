// Geometric checks on triangle meshes shared by the text tests.
#pragma once

#include "engine/core/Mesh.h"

#include <array>
#include <cstddef>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <utility>

namespace engine::test {

struct Bounds {
    QVector3D min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max()};
    QVector3D max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                  std::numeric_limits<float>::lowest()};
};

inline Bounds boundsOf(const Mesh& mesh) {
    Bounds b;
    for (const Vertex& v : mesh.vertices)
        for (int i = 0; i < 3; ++i) {
            b.min[i] = std::min(b.min[i], v.position[i]);
            b.max[i] = std::max(b.max[i], v.position[i]);
        }
    return b;
}

// Closed and consistently oriented: after welding equal positions, every
// directed edge occurs exactly once and so does its reverse, so each edge
// joins exactly two triangles that agree on which side is out.
inline testing::AssertionResult isClosedSolid(const Mesh& mesh) {
    if (mesh.indices.size() % 3 != 0)
        return testing::AssertionFailure() << "index count is not a multiple of 3";
    std::map<std::array<float, 3>, std::size_t> welded;
    std::vector<std::size_t> id(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const QVector3D& p = mesh.vertices[i].position;
        id[i] = welded.try_emplace({p.x(), p.y(), p.z()}, welded.size()).first->second;
    }
    std::map<std::pair<std::size_t, std::size_t>, int> edges;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k)
            ++edges[{id[mesh.indices[t + k]], id[mesh.indices[t + (k + 1) % 3]]}];
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        if (count != 1 || reverse == edges.end() || reverse->second != 1)
            return testing::AssertionFailure()
                   << "edge " << edge.first << "->" << edge.second << " used " << count
                   << " times, its reverse " << (reverse == edges.end() ? 0 : reverse->second)
                   << " times";
    }
    return testing::AssertionSuccess();
}

// Every triangle turns counter-clockwise seen from the side its vertex
// normals point to, the normals are unit length, and the enclosed volume is
// positive (the solid is not inside out).
inline testing::AssertionResult isWoundOutward(const Mesh& mesh) {
    double volume = 0.0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[t]];
        const Vertex& b = mesh.vertices[mesh.indices[t + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[t + 2]];
        const QVector3D geometric =
            QVector3D::crossProduct(b.position - a.position, c.position - a.position);
        volume +=
            QVector3D::dotProduct(a.position, QVector3D::crossProduct(b.position, c.position));
        for (const Vertex* v : {&a, &b, &c}) {
            if (std::abs(v->normal.length() - 1.0f) > 1e-4f)
                return testing::AssertionFailure() << "normal of length " << v->normal.length();
            // Slivers from flattened curves have no reliable direction. Divide
            // by hand: QVector3D::normalized() gives zero for short vectors.
            if (geometric.length() > 1e-7f &&
                QVector3D::dotProduct(geometric / geometric.length(), v->normal) < 0.99f)
                return testing::AssertionFailure()
                       << "triangle " << t / 3 << " faces away from its normals: " << a.position.x()
                       << "," << a.position.y() << "," << a.position.z() << " " << b.position.x()
                       << "," << b.position.y() << "," << b.position.z() << " " << c.position.x()
                       << "," << c.position.y() << "," << c.position.z() << " n " << v->normal.x()
                       << "," << v->normal.y() << "," << v->normal.z() << " g "
                       << geometric.length();
        }
    }
    if (!mesh.isEmpty() && volume <= 0.0)
        return testing::AssertionFailure() << "signed volume " << volume / 6;
    return testing::AssertionSuccess();
}

} // namespace engine::test
