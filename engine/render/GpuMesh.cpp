#include "engine/render/GpuMesh.h"

#include "engine/render/BackFaceCulling.h"

#include <cstddef>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// How far behind a triangle's plane, for each unit from the eye to the far
// side of the mesh, the eye must be for the triangle to be left out.
constexpr float kRelativeMargin = 1e-3f;

int byteSize(std::size_t count, std::size_t elementSize) {
    if (count > static_cast<std::size_t>(std::numeric_limits<int>::max()) / elementSize) {
        throw std::runtime_error("mesh upload: the mesh is too large for one GPU buffer");
    }
    return static_cast<int>(count * elementSize);
}

// Writes data into buffer, growing it (to the exact size) only when it is too small.
void fill(QOpenGLBuffer& buffer, const void* data, int bytes, int& capacity) {
    if (bytes > capacity) {
        buffer.allocate(data, bytes);
        capacity = bytes;
    } else if (bytes > 0) {
        buffer.write(0, data, bytes);
    }
}

} // namespace

GpuMesh::GpuMesh(QOpenGLFunctions_3_3_Core& gl) : m_gl(gl) {
    if (!m_vertexArray.create() || !m_vertices.create() || !m_indices.create() ||
        !m_facingIndices.create()) {
        throw std::runtime_error("mesh upload: could not create OpenGL buffers");
    }
    m_vertices.setUsagePattern(QOpenGLBuffer::StaticDraw);
    m_indices.setUsagePattern(QOpenGLBuffer::StaticDraw);
    // Written again whenever the eye moves, drawn from a few times at most.
    m_facingIndices.setUsagePattern(QOpenGLBuffer::StreamDraw);

    // The index buffer binding is part of the vertex array's state.
    const QOpenGLVertexArrayObject::Binder bound(&m_vertexArray);
    m_vertices.bind();
    m_indices.bind();
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    m_gl.glEnableVertexAttribArray(kPositionLocation);
    m_gl.glVertexAttribPointer(kPositionLocation, 3, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(Vertex, position)));
    m_gl.glEnableVertexAttribArray(kNormalLocation);
    m_gl.glVertexAttribPointer(kNormalLocation, 3, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    m_gl.glEnableVertexAttribArray(kTexCoordLocation);
    m_gl.glVertexAttribPointer(kTexCoordLocation, 2, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(Vertex, texCoord)));
}

void GpuMesh::upload(const Mesh& mesh) {
    const int vertexBytes = byteSize(mesh.vertices.size(), sizeof(Vertex));
    const int indexBytes = byteSize(mesh.indices.size(), sizeof(std::uint32_t));
    m_vertices.bind();
    fill(m_vertices, mesh.vertices.data(), vertexBytes, m_vertexCapacityBytes);
    m_vertices.release();
    // Binding an index buffer outside a vertex array would rebind whichever array is current.
    const QOpenGLVertexArrayObject::Binder bound(&m_vertexArray);
    m_indices.bind();
    m_boundIndices = &m_indices;
    fill(m_indices, mesh.indices.data(), indexBytes, m_indexCapacityBytes);
    measure(mesh);

    m_facingCount = -1;
    if (mesh.indices.size() / 3 >= kCpuCullingFromTriangles) {
        trianglePlanes(mesh, m_planes);
        m_allIndices.assign(mesh.indices.begin(), mesh.indices.end());
        m_facing.resize(mesh.indices.size());
    } else {
        m_planes.clear();
        m_allIndices.clear();
        m_facing.clear();
    }
}

void GpuMesh::useIndices(QOpenGLBuffer& buffer) const {
    if (m_boundIndices != &buffer) {
        m_vertexArray.bind();
        buffer.bind();
        m_vertexArray.release();
        m_boundIndices = &buffer;
    }
}

void GpuMesh::draw() const {
    drawRange(0, indexCount());
}

void GpuMesh::drawFacing(const QVector3D& eye) const {
    if (!cullsOnCpu()) {
        draw();
        return;
    }
    if (m_facingCount < 0 || eye != m_facingEye) {
        // Far enough behind a plane for no rounding to bring the eye back in
        // front of it.
        const QVector3D centre = 0.5f * (boundsMin() + boundsMax());
        const float reach = (eye - centre).length() + (boundsMax() - centre).length();
        const std::size_t count =
            cullBackFaces(m_planes, m_allIndices, eye, kRelativeMargin * reach, m_facing);
        useIndices(m_facingIndices);
        m_vertexArray.bind();
        // New storage of the same size before the write: the driver need not
        // wait for a draw that still reads the old list, and can recycle it.
        m_facingIndices.allocate(byteSize(m_facing.size(), sizeof(std::uint32_t)));
        m_facingIndices.write(0, m_facing.data(), byteSize(count, sizeof(std::uint32_t)));
        m_vertexArray.release();
        m_facingEye = eye;
        m_facingCount = static_cast<int>(count);
    }
    useIndices(m_facingIndices);
    drawIndices(0, m_facingCount);
}

void GpuMesh::drawRange(int firstIndex, int indexCount) const {
    useIndices(m_indices);
    drawIndices(firstIndex, indexCount);
}

void GpuMesh::drawIndices(int firstIndex, int indexCount) const {
    if (indexCount <= 0) {
        return;
    }
    m_vertexArray.bind();
    m_gl.glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(static_cast<std::size_t>(firstIndex) *
                                                      sizeof(std::uint32_t)));
    m_vertexArray.release();
}

} // namespace engine
