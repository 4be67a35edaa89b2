/*
 * Turns each live particle of a fire into a camera-facing hexagon fan and draws them all in one
 * indexed call. The index buffer depends only on how many flames fit, so it is rebuilt only when
 * reserve() grows; vertices are refilled every frame, farthest flame first, in scratch vectors of
 * the same capacity. prepare() grows everything ahead so that draw() normally allocates nothing.
 */
#include "engine/render/FirePainter.h"

#include "engine/render/GlSupport.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

namespace engine {

namespace {

// The colour is passed through unlit, so it is interpolated across each triangle from the centre's
// opacity down to the rim's 0.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
uniform mat4 uModelViewProjection;
out vec4 vColour;
void main() {
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
    vColour = aColour;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 vColour;
out vec4 fragColour;
void main() {
    fragColour = vColour;
}
)";

// Rim corners in units of the half width (x) and half height (y): a hexagon
// that touches all four sides of its box, so it is exactly as wide and as
// high as the flame should be.
constexpr std::array<std::array<float, 2>, 6> kRim = {
    {{1.0f, 0.0f}, {0.5f, 1.0f}, {-0.5f, 1.0f}, {-1.0f, 0.0f}, {-0.5f, -1.0f}, {0.5f, -1.0f}}};

} // namespace

FirePainter::FirePainter(QOpenGLFunctions_3_3_Core& gl)
    : m_gl(gl), m_program(buildShaderProgram("fire", kVertexShader, kFragmentShader)) {
    m_mvpLocation = uniformLocation(*m_program, "uModelViewProjection");
    if (!m_vertexArray.create() || !m_vertices.create() || !m_indices.create()) {
        throw std::runtime_error("fire: could not create OpenGL buffers");
    }
    // Vertices are rewritten every frame; indices change only when the capacity grows.
    m_vertices.setUsagePattern(QOpenGLBuffer::DynamicDraw);
    m_indices.setUsagePattern(QOpenGLBuffer::StaticDraw);
    // While the vertex array is bound it records the index buffer and both attribute pointers
    // (read from m_vertices), so draw() binds only the vertex array.
    const QOpenGLVertexArrayObject::Binder bound(&m_vertexArray);
    m_vertices.bind();
    m_indices.bind();
    constexpr auto stride = static_cast<GLsizei>(sizeof(FlameVertex));
    m_gl.glEnableVertexAttribArray(0);
    m_gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(FlameVertex, position)));
    m_gl.glEnableVertexAttribArray(1);
    m_gl.glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offsetof(FlameVertex, colour)));
}

// A negative maxParticles counts as 0; with maxParticles 200 and 250 flames alive, room for 250 is
// made.
void FirePainter::prepare(const FireFXManager& fire) {
    reserve(std::max(static_cast<std::size_t>(std::max(fire.settings().maxParticles, 0)),
                     fire.particles().size()));
}

void FirePainter::reserve(std::size_t flames) {
    if (flames <= m_capacity) {
        return;
    }
    m_flameVertices.resize(flames * kVerticesPerFlame);
    m_order.resize(flames);
    m_depth.resize(flames);

    // Every flame is the same fan of six triangles around its centre.
    std::vector<std::uint32_t> indices;
    indices.reserve(flames * kIndicesPerFlame);
    // For flame 2 the centre is vertex 14 and the triangles run (14, 15, 16) to (14, 20, 15), the
    // last closing the fan back on the first rim corner.
    for (std::size_t flame = 0; flame < flames; ++flame) {
        const auto centre = static_cast<std::uint32_t>(flame * kVerticesPerFlame);
        for (std::uint32_t corner = 0; corner < 6; ++corner) {
            indices.insert(indices.end(),
                           {centre, centre + 1 + corner, centre + 1 + (corner + 1) % 6});
        }
    }
    const QOpenGLVertexArrayObject::Binder bound(&m_vertexArray);
    m_indices.bind();
    m_indices.allocate(indices.data(), static_cast<int>(indices.size() * sizeof(std::uint32_t)));
    m_vertices.bind();
    m_vertices.allocate(static_cast<int>(m_flameVertices.size() * sizeof(FlameVertex)));
    m_capacity = flames;
}

void FirePainter::draw(const FireFXManager& fire, const QMatrix4x4& view,
                       const QMatrix4x4& projection) {
    const std::span<const FireParticle> particles = fire.particles();
    if (particles.empty()) {
        return;
    }
    reserve(particles.size()); // only grows when the fire outgrows its maxParticles

    // The screen's horizontal, vertical and depth axes, in scene coordinates.
    const QVector3D screenRight = QVector3D(view.row(0));
    const QVector3D screenUp = QVector3D(view.row(1));
    const QVector4D depthRow = view.row(2); // eye z: more negative is farther

    const std::size_t count = particles.size();
    for (std::size_t i = 0; i < count; ++i) {
        m_order[i] = static_cast<std::uint32_t>(i);
        m_depth[i] = QVector4D::dotProduct(depthRow, QVector4D(particles[i].position, 1.0f));
    }
    // Only the first count entries are sorted, as the scratch may be longer; ascending eye z puts
    // the farthest first, -10 before -2.
    std::sort(m_order.begin(), m_order.begin() + static_cast<std::ptrdiff_t>(count),
              [this](std::uint32_t a, std::uint32_t b) { return m_depth[a] < m_depth[b]; });

    const FireSettings& settings = fire.settings();
    // With particleSize 0.5 and flameHalfHeight 2, a flame spans 1 across and 2 high in scene
    // units.
    const QVector3D halfWidth = settings.particleSize * screenRight;
    const QVector3D halfHeight = settings.flameHalfHeight * settings.particleSize * screenUp;
    // Rim alpha 0 makes the rim add nothing under source-alpha blending, so each flame fades out
    // towards its edge.
    const QVector4D rimColour(settings.outerColor.toVector3D(), 0.0f);
    FlameVertex* out = m_flameVertices.data();
    for (std::size_t i = 0; i < count; ++i) {
        // The index buffer is the same for every slot, so the back-to-front order lives in the
        // order the vertex blocks are written.
        const FireParticle& particle = particles[m_order[i]];
        *out++ = {particle.position,
                  QVector4D(settings.innerColor.toVector3D(), fire.coreOpacity(particle))};
        for (const auto& corner : kRim) {
            *out++ = {particle.position + corner[0] * halfWidth + corner[1] * halfHeight,
                      rimColour};
        }
    }

    m_vertices.bind();
    // Only this frame's flames are uploaded; the buffer is released afterwards so that no array
    // buffer is left bound.
    m_vertices.write(0, m_flameVertices.data(),
                     static_cast<int>(count * kVerticesPerFlame * sizeof(FlameVertex)));
    m_vertices.release();

    m_gl.glEnable(GL_DEPTH_TEST);
    m_gl.glDepthMask(settings.noZWrite ? GL_FALSE : GL_TRUE);
    m_gl.glDisable(GL_CULL_FACE);
    m_gl.glEnable(GL_BLEND);
    m_gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE);

    m_program->bind();
    m_program->setUniformValue(m_mvpLocation, projection * view);
    const QOpenGLVertexArrayObject::Binder bound(&m_vertexArray);
    // The null offset means indices are read from the start of the index buffer stored in the
    // vertex array.
    m_gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * kIndicesPerFlame),
                        GL_UNSIGNED_INT, nullptr);
}

} // namespace engine
