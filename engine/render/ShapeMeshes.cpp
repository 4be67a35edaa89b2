#include "engine/render/ShapeMeshes.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

namespace {

// One flat quad: corners at centre +- right +- up, the picture's u along
// right and v along up, so that it reads unmirrored from the side the normal
// points to when right x up is that normal.
void appendQuad(const QVector3D& centre, const QVector3D& right, const QVector3D& up,
                const QVector3D& normal, Mesh& out) {
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.push_back({centre - right - up, normal, {0.0f, 0.0f}});
    out.vertices.push_back({centre + right - up, normal, {1.0f, 0.0f}});
    out.vertices.push_back({centre + right + up, normal, {1.0f, 1.0f}});
    out.vertices.push_back({centre - right + up, normal, {0.0f, 1.0f}});
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        out.indices.push_back(base + i);
    }
}

// Point on the circle of the given radius at fraction u of the way around:
// u = 0 at -Z, 0.25 at -X, 0.5 at +Z, 0.75 at +X. Moving on with u goes to the
// right for someone looking at the side from outside.
QVector3D around(float u, float radius) {
    const double angle = 2.0 * std::numbers::pi * u;
    return {static_cast<float>(-radius * std::sin(angle)), 0.0f,
            static_cast<float>(-radius * std::cos(angle))};
}

void appendDisc(const CylinderShape& shape, bool top, Mesh& out) {
    const float radius = top ? shape.topRadius : shape.bottomRadius;
    if (radius <= 0.0f) {
        return;
    }
    const float y = (top ? 0.5f : -0.5f) * shape.height;
    const QVector3D normal(0.0f, top ? 1.0f : -1.0f, 0.0f);
    // Seen from outside, the picture's right is +X on both ends; its top is
    // toward -Z on the top disc and toward +Z on the bottom one.
    const float vPerZ = top ? -0.5f / radius : 0.5f / radius;
    const auto centre = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
    for (int i = 0; i <= shape.slices; ++i) {
        QVector3D p = around(static_cast<float>(i) / static_cast<float>(shape.slices), radius);
        p.setY(y);
        out.vertices.push_back({p, normal, {0.5f + 0.5f * p.x() / radius, 0.5f + vPerZ * p.z()}});
    }
    for (int i = 0; i < shape.slices; ++i) {
        const auto a = centre + 1 + static_cast<std::uint32_t>(i);
        // Going around with u turns counter-clockwise seen from +Y.
        if (top) {
            out.indices.insert(out.indices.end(), {centre, a, a + 1});
        } else {
            out.indices.insert(out.indices.end(), {centre, a + 1, a});
        }
    }
}

} // namespace

void buildBoxMesh(const QVector3D& size, Mesh& out) {
    out.clear();
    const QVector3D h = 0.5f * size;
    const QVector3D x(h.x(), 0.0f, 0.0f);
    const QVector3D y(0.0f, h.y(), 0.0f);
    const QVector3D z(0.0f, 0.0f, h.z());
    const QVector3D nx(1.0f, 0.0f, 0.0f);
    const QVector3D ny(0.0f, 1.0f, 0.0f);
    const QVector3D nz(0.0f, 0.0f, 1.0f);
    appendQuad(z, x, y, nz, out);    // front
    appendQuad(-z, -x, y, -nz, out); // back, read from behind
    appendQuad(x, -z, y, nx, out);   // right
    appendQuad(-x, z, y, -nx, out);  // left
    appendQuad(y, x, -z, ny, out);   // top
    appendQuad(-y, x, z, -ny, out);  // bottom
}

void buildCylinderMesh(const CylinderShape& shape, Mesh& out) {
    if (shape.slices < 3 || shape.stacks < 1) {
        throw std::invalid_argument("cylinder: needs at least 3 slices and 1 stack");
    }
    if (!(shape.height >= 0.0f) || !(shape.bottomRadius >= 0.0f) || !(shape.topRadius >= 0.0f)) {
        throw std::invalid_argument("cylinder: height and radii must not be negative");
    }
    out.clear();
    const int columns = shape.slices + 1; // the seam is doubled to close the picture
    out.vertices.reserve(
        static_cast<std::size_t>(columns * (shape.stacks + 1) + 2 * (columns + 1)));
    out.indices.reserve(static_cast<std::size_t>(6 * shape.slices * (shape.stacks + 1)));

    // The side's normal leans toward the narrow end by the slope of the wall.
    const float slope = shape.bottomRadius - shape.topRadius;
    for (int row = 0; row <= shape.stacks; ++row) {
        const float v = static_cast<float>(row) / static_cast<float>(shape.stacks);
        const float radius = shape.bottomRadius + (shape.topRadius - shape.bottomRadius) * v;
        const float y = (v - 0.5f) * shape.height;
        for (int column = 0; column < columns; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(shape.slices);
            const QVector3D radial = around(u, 1.0f);
            QVector3D position = radius * radial;
            position.setY(y);
            QVector3D normal = shape.height * radial;
            normal.setY(slope);
            // A flat ring (no height, equal radii) has no slope to go by.
            normal = normal.isNull() ? radial : normal.normalized();
            out.vertices.push_back({position, normal, {u, v}});
        }
    }
    for (int row = 0; row < shape.stacks; ++row) {
        for (int column = 0; column < shape.slices; ++column) {
            const auto a = static_cast<std::uint32_t>(row * columns + column);
            const auto b = a + 1;
            const auto c = a + static_cast<std::uint32_t>(columns);
            const auto d = c + 1;
            out.indices.insert(out.indices.end(), {a, b, d, a, d, c});
        }
    }
    appendDisc(shape, false, out);
    appendDisc(shape, true, out);
}

void buildPlaneMesh(float width, float height, Mesh& out) {
    out.clear();
    appendQuad({}, {0.5f * width, 0.0f, 0.0f}, {0.0f, 0.5f * height, 0.0f}, {0.0f, 0.0f, 1.0f},
               out);
}

} // namespace engine
