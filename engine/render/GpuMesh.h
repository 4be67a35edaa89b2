// A Mesh in GPU buffers: one vertex array with its vertex and index buffers,
// and the bounds the renderer's front end knows it by (MeshBounds.h).
//
// Uploading again reuses the buffers and only grows them when the new mesh
// does not fit, so a mesh that changes now and then (a 3D text) costs no GPU
// allocation once it has held its largest contents. Vertex attributes sit at
// fixed locations: 0 position, 1 normal, 2 texture coordinate. A mesh of many
// triangles keeps them on the CPU too, to cull its back faces there; the
// triangles it draws from an eye go into an index buffer of their own, made
// for streaming, so that the mesh's own buffers are written only on upload.
//
// Create, use and destroy it with the same OpenGL context current.
#pragma once

#include "engine/core/Mesh.h"
#include "engine/render/MeshBounds.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLVertexArrayObject>
#include <QVector3D>
#include <QVector4D>
#include <cstddef>
#include <cstdint>
#include <vector>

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
    void draw() const;
    void drawRange(int firstIndex, int indexCount) const;

    // From this many triangles on, a mesh also keeps its triangles' planes
    // and is culled on the CPU (BackFaceCulling.h) when drawn facing an eye.
    static constexpr std::size_t kCpuCullingFromTriangles = 512;
    bool cullsOnCpu() const { return !m_planes.empty(); }

    // Draws the triangles that may face a viewer at eye, in the mesh's own
    // coordinates, with back faces culled: the same pixels as draw(). A
    // large mesh leaves out the triangles that surely face away before
    // OpenGL sees them, writing the part it draws into its streaming buffer.
    void drawFacing(const QVector3D& eye) const;

private:
    // Makes buffer the vertex array's index buffer, unless it already is.
    void useIndices(QOpenGLBuffer& buffer) const;
    // Draws indexCount indices from firstIndex of the vertex array's index buffer.
    void drawIndices(int firstIndex, int indexCount) const;

    QOpenGLFunctions_3_3_Core& m_gl;
    mutable QOpenGLVertexArrayObject m_vertexArray; // bound to draw, which changes no mesh
    QOpenGLBuffer m_vertices{QOpenGLBuffer::VertexBuffer};
    mutable QOpenGLBuffer m_indices{QOpenGLBuffer::IndexBuffer};
    int m_vertexCapacityBytes = 0;
    int m_indexCapacityBytes = 0;

    // A large mesh's triangles on the CPU, and the last list drawn facing an
    // eye, in a buffer given new storage for each new eye (a mesh drawn again
    // from the same eye, once for each part of the view redrawn, reuses it).
    std::vector<QVector4D> m_planes;
    std::vector<std::uint32_t> m_allIndices;
    mutable std::vector<std::uint32_t> m_facing;
    mutable QOpenGLBuffer m_facingIndices{QOpenGLBuffer::IndexBuffer};
    mutable QVector3D m_facingEye;
    mutable int m_facingCount = -1; // indices in the facing list; -1: none made since the upload
    mutable const QOpenGLBuffer* m_boundIndices = &m_indices; // the vertex array's index buffer
};

} // namespace engine
