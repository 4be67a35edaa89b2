#include "engine/render/SkyBoxPainter.h"

namespace engine {

namespace {

constexpr float kFaceTexMin = 0.002f;
constexpr float kFaceTexMax = 0.998f;
constexpr int kIndicesPerFace = 6;

void appendFace(const QVector3D& centre, const QVector3D& right, const QVector3D& up, float texMin,
                float texMax, Mesh& out) {
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    const QVector3D normal = QVector3D::crossProduct(right, up); // unused: the sky is unlit
    out.vertices.push_back({centre - right - up, normal, {texMin, texMin}});
    out.vertices.push_back({centre + right - up, normal, {texMax, texMin}});
    out.vertices.push_back({centre + right + up, normal, {texMax, texMax}});
    out.vertices.push_back({centre - right + up, normal, {texMin, texMax}});
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        out.indices.push_back(base + i);
    }
}

Mesh skyMesh() {
    const QVector3D x(1.0f, 0.0f, 0.0f);
    const QVector3D y(0.0f, 1.0f, 0.0f);
    const QVector3D z(0.0f, 0.0f, 1.0f);
    Mesh mesh;
    // Centre, then the picture's right and up as seen from inside.
    appendFace(-z, x, y, kFaceTexMin, kFaceTexMax, mesh);  // front
    appendFace(z, -x, y, kFaceTexMin, kFaceTexMax, mesh);  // back
    appendFace(-x, -z, y, kFaceTexMin, kFaceTexMax, mesh); // left
    appendFace(x, z, y, kFaceTexMin, kFaceTexMax, mesh);   // right
    appendFace(y, x, z, kFaceTexMin, kFaceTexMax, mesh);   // top
    appendFace(-y, x, -z, kFaceTexMin, kFaceTexMax, mesh); // bottom
    appendFace({}, x, z, 0.0f, 1.0f, mesh);                // clouds, unit half-size at y = 0
    return mesh;
}

} // namespace

SkyBoxPainter::SkyBoxPainter(QOpenGLFunctions_3_3_Core& gl) : m_gl(gl), m_mesh(gl) {
    m_mesh.upload(skyMesh());
}

void SkyBoxPainter::prepare(const SkyBox& sky, TextureCache& textures) {
    SkyBoxParts shown;
    const std::size_t count = skyBoxParts(sky, QMatrix4x4(), QVector3D(), 1.0f, shown);
    for (std::size_t i = 0; i < count; ++i) {
        if (shown[i].material->isTextured()) {
            textures.texture(*shown[i].material->picture);
        }
    }
}

void SkyBoxPainter::draw(const SkyBox& sky, const QMatrix4x4& absoluteMatrix,
                         const QVector3D& cameraPosition, float scale, const QMatrix4x4& view,
                         SurfaceProgram& program, TextureCache& textures, Pass pass) {
    if (pass == Pass::First) {
        m_gl.glDisable(GL_DEPTH_TEST);
        m_gl.glDepthMask(GL_FALSE);
    } else {
        // Every sky fragment lies at depth 1, as far as the cleared buffer: it
        // passes where nothing was drawn and fails in front of any surface.
        // Writing 1 where it passes changes nothing, and keeps the depth state
        // the surfaces' own (one shader variant less for the driver to build).
        m_gl.glEnable(GL_DEPTH_TEST);
        m_gl.glDepthFunc(GL_LEQUAL);
        m_gl.glDepthMask(GL_TRUE);
        m_gl.glDepthRange(1.0, 1.0);
    }
    m_gl.glDisable(GL_CULL_FACE);

    SkyBoxParts shown;
    const std::size_t count = skyBoxParts(sky, absoluteMatrix, cameraPosition, scale, shown);
    for (std::size_t i = 0; i < count; ++i) {
        const MaterialProperties& material = *shown[i].material;
        const bool textured = material.isTextured();
        if (textured) {
            textures.texture(*material.picture).bind(SurfaceProgram::kTextureUnit);
        }
        applyBlending(m_gl, material);
        program.setSurface(view * shown[i].model, material, false, textured);
        m_mesh.drawRange(shown[i].index * kIndicesPerFace, kIndicesPerFace);
    }
    m_gl.glDisable(GL_BLEND);
    m_gl.glDepthRange(0.0, 1.0);
}

} // namespace engine
