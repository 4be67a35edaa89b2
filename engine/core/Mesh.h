// Triangle meshes as plain data, built on the CPU and handed to the renderer.
//
// Geometry is made without any OpenGL: the shape builders fill a Mesh, and the
// renderer uploads it once into GPU buffers. Triangles are wound counter-clockwise
// when seen from their front side, normals point out of the front side.
#pragma once

#include <QVector2D>
#include <QVector3D>
#include <cstdint>
#include <vector>

namespace engine {

struct Vertex {
    QVector3D position;
    QVector3D normal;
    QVector2D texCoord;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // three per triangle

    bool isEmpty() const { return indices.empty(); }
    void clear() {
        vertices.clear();
        indices.clear();
    }
};

} // namespace engine
