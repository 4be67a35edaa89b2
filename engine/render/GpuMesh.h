// A Mesh in GPU buffers: one vertex array with its vertex and index buffers.
//
// Uploading again reuses the buffers and only grows them when the new mesh
// does not fit, so a mesh that changes now and then (a 3D text) costs no GPU
// allocation once it has held its largest contents. Vertex attributes sit at
// fixed locations: 0 position, 1 normal, 2 texture coordinate.
//
// Create, use and destroy it with the same OpenGL context current.
#pragma once

#include "engine/core/Mesh.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLVertexArrayObject>
#include <QVector3D>
#include <cstdint>

namespace engine {

class GpuMesh {
public:
    static constexpr GLuint kPositionLocation = 0;
    static constexpr GLuint kNormalLocation = 1;
    static constexpr GLuint kTexCoordLocation = 2;

    explicit GpuMesh(QOpenGLFunctions_3_3_Core& gl);
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void upload(const Mesh& mesh);

    // Draws all triangles, or indexCount indices from firstIndex.
    void draw() const { drawRange(0, m_indexCount); }
    void drawRange(int firstIndex, int indexCount) const;

    int indexCount() const { return m_indexCount; }

    // The box around the last uploaded mesh's vertices, in the mesh's own
    // coordinates (a point at the origin while it has none).
    const QVector3D& boundsMin() const { return m_boundsMin; }
    const QVector3D& boundsMax() const { return m_boundsMax; }

    // Grows with every upload, so that whoever remembers what a mesh showed
    // can tell that it was filled again.
    std::uint64_t revision() const { return m_revision; }

private:
    QOpenGLFunctions_3_3_Core& m_gl;
    mutable QOpenGLVertexArrayObject m_vertexArray; // bound to draw, which changes no mesh
    QOpenGLBuffer m_vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer m_indices{QOpenGLBuffer::IndexBuffer};
    int m_vertexCapacityBytes = 0;
    int m_indexCapacityBytes = 0;
    int m_indexCount = 0;
    QVector3D m_boundsMin;
    QVector3D m_boundsMax;
    std::uint64_t m_revision = 0;
};

} // namespace engine
