// Back-face culling on the CPU, for meshes with many triangles.
//
// A software rasterizer shades every vertex a draw names before it culls the
// triangles that face away; for a solid text (a front, a back and a wall on
// every edge of every glyph) that is more than half of its vertex work, spent
// on faces that are never seen. Knowing each triangle's plane, the triangles
// that surely face away from the eye are left out of the draw beforehand.
// Only those that surely do: a triangle whose plane the eye lies on, or
// nearly, is kept, and OpenGL's own culling decides it as it always did, so
// the picture is the same.
#pragma once

#include "engine/core/Mesh.h"

#include <QVector3D>
#include <QVector4D>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Each triangle's plane: its unit normal, on the side its corners turn
// counter-clockwise around, and -dot(normal, corner). A degenerate triangle
// gets a zero plane (never left out).
void trianglePlanes(const Mesh& mesh, std::vector<QVector4D>& planes);

// Copies into out the indices of the triangles whose front may be seen from
// eye (in the mesh's own coordinates): all but those whose plane has the eye
// behind it by more than margin. out must have room for every index; returns
// how many were written.
std::size_t cullBackFaces(std::span<const QVector4D> planes, std::span<const std::uint32_t> indices,
                          const QVector3D& eye, float margin, std::span<std::uint32_t> out);

} // namespace engine
