/*
 * Fills a MeshBounds from a Mesh: its index count, a new revision, and the box around its vertex
 * positions.
 */
#include "engine/render/MeshBounds.h"

#include <algorithm>

namespace engine {

void MeshBounds::measure(const Mesh& mesh) {
    m_indexCount = static_cast<int>(mesh.indices.size());
    ++m_revision;
    // Starting both corners at the first vertex keeps the box tight for meshes away from the
    // origin.
    m_boundsMin = m_boundsMax =
        mesh.vertices.empty() ? QVector3D() : mesh.vertices.front().position;
    for (const Vertex& vertex : mesh.vertices) {
        m_boundsMin = QVector3D(std::min(m_boundsMin.x(), vertex.position.x()),
                                std::min(m_boundsMin.y(), vertex.position.y()),
                                std::min(m_boundsMin.z(), vertex.position.z()));
        m_boundsMax = QVector3D(std::max(m_boundsMax.x(), vertex.position.x()),
                                std::max(m_boundsMax.y(), vertex.position.y()),
                                std::max(m_boundsMax.z(), vertex.position.z()));
    }
}

} // namespace engine
