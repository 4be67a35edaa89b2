// A Mesh in GPU buffers: one vertex array with its vertex and index buffers,
// and the bounds the renderer's front end knows it by (MeshBounds.h).
//
// Uploading again reuses the buffers and only grows them when the new mesh
// does not fit, so a mesh that changes now and then (a 3D text) costs no GPU
// allocation once it has held its largest contents. Vertex attributes sit at
// fixed locations: 0 position, 1 normal, 2 texture coordinate.
//
// Create, use and destroy it with the same OpenGL context current.
#pragma once

#include "engine/core/Mesh.h"
#include "engine/render/MeshBounds.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLVertexArrayObject>

namespace engine {

class GpuMesh : public MeshBounds {
public:
    static constexpr GLuint kPositionLocation = 0;
    static constexpr GLuint kNormalLocation = 1;
    static constexpr GLuint kTexCoordLocation = 2;

    explicit GpuMesh(QOpenGLFunctions_3_3_Core& gl);
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void upload(const Mesh& mesh);

    // Draws all triangles, or indexCount indices from firstIndex.
    void draw() const { drawRange(0, indexCount()); }
    void drawRange(int firstIndex, int indexCount) const;

private:
    QOpenGLFunctions_3_3_Core& m_gl;
    mutable QOpenGLVertexArrayObject m_vertexArray; // bound to draw, which changes no mesh
    QOpenGLBuffer m_vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer m_indices{QOpenGLBuffer::IndexBuffer};
    int m_vertexCapacityBytes = 0;
    int m_indexCapacityBytes = 0;
};

} // namespace engine
