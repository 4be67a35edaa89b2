// Meshes as the renderer's front end knows them: the box around a mesh's
// vertices, how many indices it draws, and a revision that grows each time it
// is filled again; and the source that names the mesh each object draws.
//
// Nothing here touches OpenGL: the back end's geometry cache hands out meshes
// in GPU buffers that are these as well, and a test can hand out bare ones.
#pragma once

#include "engine/core/Mesh.h"

#include <QVector3D>
#include <cstdint>

namespace engine {

class SceneObject;

class MeshBounds {
public:
    MeshBounds() = default;
    // A mesh of indexCount indices whose vertices lie in boundsMin..boundsMax.
    MeshBounds(const QVector3D& boundsMin, const QVector3D& boundsMax, int indexCount)
        : m_boundsMin(boundsMin), m_boundsMax(boundsMax), m_indexCount(indexCount) {}

    // Takes the bounds and index count of mesh, one revision on.
    void measure(const Mesh& mesh);

    // In the mesh's own coordinates (a point at the origin while it has no vertices).
    const QVector3D& boundsMin() const { return m_boundsMin; }
    const QVector3D& boundsMax() const { return m_boundsMax; }
    int indexCount() const { return m_indexCount; }
    // Grows with every measure(), so that whoever remembers what a mesh
    // showed can tell that it was filled again.
    std::uint64_t revision() const { return m_revision; }

private:
    QVector3D m_boundsMin;
    QVector3D m_boundsMax;
    int m_indexCount = 0;
    std::uint64_t m_revision = 0;
};

// Names the mesh each scene object draws.
class GeometrySource {
public:
    // The object's mesh; nullptr for kinds that draw nothing themselves
    // (pivots, lights, cameras, sky boxes).
    virtual const MeshBounds* meshFor(const SceneObject& object) = 0;

protected:
    ~GeometrySource() = default;
};

} // namespace engine
