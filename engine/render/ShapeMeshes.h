// Triangle meshes of the solid shapes, built on the CPU without OpenGL.
//
// Every surface is wound counter-clockwise seen from outside, with outward
// normals, and carries its picture so that it reads unmirrored from outside.
// Texture coordinates follow OpenGL: u grows to the right of the picture,
// v from its bottom row (0) to its top row (1).
//
// Each builder replaces the mesh's contents and reuses its storage.
#pragma once

#include "engine/core/Mesh.h"

#include <QVector3D>

namespace engine {

// A box centred on the origin, size.x wide, size.y high and size.z deep. Each
// of the six faces shows the whole picture corner to corner. The side faces
// stand upright; the top face reads upright from the +Z side, looking down,
// the bottom face from the +Z side, looking up.
void buildBoxMesh(const QVector3D& size, Mesh& out);

struct CylinderShape {
    float height = 1.0f;
    float bottomRadius = 0.5f; // at the -Y end
    float topRadius = 0.5f;    // at the +Y end
    int slices = 16;           // segments around, at least 3
    int stacks = 4;            // segments along Y, at least 1
};

// A cylinder (or cone) along Y centred on the origin, closed by a flat disc at
// each end of non-zero radius. The picture wraps once around the side: u runs
// around the circumference (its middle, u = 0.5, faces +Z, growing toward +X
// there) and v along the axis from the -Y end (0) to the +Y end (1); the side
// has smooth normals. Each disc shows the circle inscribed in the picture,
// upright as the box's top and bottom faces. Throws std::invalid_argument for
// fewer than 3 slices or 1 stack, or a negative size.
void buildCylinderMesh(const CylinderShape& shape, Mesh& out);

// A single-sided rectangle width x height in the XY plane, centred on the
// origin, front toward +Z, the picture once over it and upright along +Y.
void buildPlaneMesh(float width, float height, Mesh& out);

} // namespace engine
