/*
 * Builds the glyph solid from three runs of vertices: each shape point at z = 0 facing +Z, the
 * same points again at z = -1 facing -Z (indices shifted by the point count), then four vertices
 * per loop edge for the walls. An empty shape gives an empty mesh.
 */
#include "engine/text/GlyphExtrusion.h"

#include <cmath>

namespace engine {

Mesh extrudeShape(const FlatShape& shape) {
    Mesh mesh;
    const auto pointCount = static_cast<std::uint32_t>(shape.points.size());
    std::size_t edgeCount = 0;
    for (const Contour& loop : shape.loops)
        edgeCount += loop.size();
    // Two copies of each point plus four vertices per edge, and each triangle twice plus two wall
    // triangles per edge.
    mesh.vertices.reserve(2 * pointCount + 4 * edgeCount);
    mesh.indices.reserve(2 * shape.triangles.size() + 6 * edgeCount);

    const QVector3D front(0, 0, 1), back(0, 0, -1);
    for (const QPointF& p : shape.points)
        mesh.vertices.push_back({QVector3D(float(p.x()), float(p.y()), 0), front, {}});
    for (const QPointF& p : shape.points)
        mesh.vertices.push_back({QVector3D(float(p.x()), float(p.y()), -1), back, {}});
    for (std::size_t t = 0; t + 2 < shape.triangles.size(); t += 3) {
        const std::uint32_t a = shape.triangles[t], b = shape.triangles[t + 1],
                            c = shape.triangles[t + 2];
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
        // Seen from behind the same triangle turns the other way.
        mesh.indices.insert(mesh.indices.end(), {c + pointCount, b + pointCount, a + pointCount});
    }

    // The filled area lies left of each loop's direction, so the outside is
    // on its right, whichever way the font drew its contours.
    for (const Contour& loop : shape.loops) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const QPointF& p = loop[i];
            const QPointF& q = loop[(i + 1) % loop.size()];
            const QPointF d = q - p;
            const double length = std::hypot(d.x(), d.y());
            // The edge direction turned a quarter clockwise: an edge from (0,0) to (2,0) gives
            // (0,-1,0), away from the fill on its left.
            const QVector3D normal(float(d.y() / length), float(-d.x() / length), 0);
            const QVector3D p0(float(p.x()), float(p.y()), 0), q0(float(q.x()), float(q.y()), 0);
            const QVector3D p1(p0.x(), p0.y(), -1), q1(q0.x(), q0.y(), -1);
            const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            // Walls get vertices of their own because their normals differ from the front's and
            // back's.
            mesh.vertices.insert(
                mesh.vertices.end(),
                {{p0, normal, {}}, {p1, normal, {}}, {q0, normal, {}}, {q1, normal, {}}});
            // For that edge p0, p1, q0 is (0,0,0), (0,0,-1), (2,0,0), whose cross product points
            // along (0,-1,0), so each wall is counter-clockwise seen from outside.
            mesh.indices.insert(mesh.indices.end(),
                                {base, base + 1, base + 2, base + 2, base + 1, base + 3});
        }
    }
    return mesh;
}

} // namespace engine
