// Draws the flames of a particle fire.
//
// Each flame is a flat hexagon in the plane of the screen, 2 * particleSize
// wide along the screen's horizontal and 2 * flameHalfHeight * particleSize
// high along its vertical, in scene coordinates. Its centre has the inner
// colour at the flame's core opacity, its rim the outer colour at opacity 0.
// Flames are drawn farthest first and add their light (source alpha, one),
// tested against depth but writing none (unless noZWrite is off), unlit, untextured and two-sided.
//
// The buffers grow to the largest fire seen (at least maxParticles flames) and
// are then reused, so a frame allocates nothing. Build, use and destroy it
// with the same OpenGL context current.
#pragma once

#include "engine/fire/FireFX.h"

#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class FirePainter {
public:
    explicit FirePainter(QOpenGLFunctions_3_3_Core& gl);

    // Sizes the buffers for the fire's maxParticles (and the flames alive).
    void prepare(const FireFXManager& fire);

    // Binds its own program; leaves blending on, depth writes as noZWrite says, culling off.
    void draw(const FireFXManager& fire, const QMatrix4x4& view, const QMatrix4x4& projection);

private:
    struct FlameVertex {
        QVector3D position;
        QVector4D colour;
    };
    static constexpr int kVerticesPerFlame = 7; // centre and six rim corners
    static constexpr int kIndicesPerFlame = 18; // six triangles

    void reserve(std::size_t flames);

    QOpenGLFunctions_3_3_Core& m_gl;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    int m_mvpLocation = -1;
    QOpenGLVertexArrayObject m_vertexArray;
    QOpenGLBuffer m_vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer m_indices{QOpenGLBuffer::IndexBuffer};
    std::size_t m_capacity = 0; // flames the buffers hold

    // Scratch, sized with the buffers.
    std::vector<FlameVertex> m_flameVertices;
    std::vector<std::uint32_t> m_order;
    std::vector<float> m_depth;
};

} // namespace engine
