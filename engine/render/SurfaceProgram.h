// The shader programs that draw surfaces: the fixed-function lighting model,
// evaluated per vertex and shaded smoothly, or a picture shown unshaded.
//
// Lit colour = emission + global ambient * material ambient + for each light
// (light ambient * material ambient + light diffuse * material diffuse *
// max(N.L, 0) + light specular * material specular * (N.H)^shininess when
// N.L > 0), clamped to 0..1; alpha is the material's diffuse alpha. The viewer
// is taken at infinity (H = normalised L + eye +Z), as the fixed-function
// default does. Point and spot lights fade with distance and cone; parallel
// lights do not. A textured surface shows its picture's colour (decal) with
// the material's alpha; an unlit surface shows its material's diffuse colour.
//
// Build, use and destroy it with the same OpenGL context current.
#pragma once

#include "engine/core/Material.h"
#include "engine/render/LightSet.h"

#include <QMatrix4x4>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QVector4D>
#include <memory>

namespace engine {

// Sets OpenGL's blending as the material draws: off for an opaque one.
void applyBlending(QOpenGLFunctions_3_3_Core& gl, const MaterialProperties& material);

class SurfaceProgram {
public:
    static constexpr int kTextureUnit = 0;

    SurfaceProgram(); // throws std::runtime_error with the compiler's log

    // Makes the surfaces' programs current again (after another program was
    // used): the next surface binds the one it needs.
    void bind();
    void release();

    // Per frame, before the first surface.
    void setProjection(const QMatrix4x4& projection);
    void setLighting(const QVector4D& globalAmbient, const LightSet& lights);
    // Per surface: binds the program it needs and sets its frame and
    // material. A textured surface shows its picture; otherwise a lit surface
    // follows the lighting model and an unlit one shows its diffuse colour.
    // The texture, if any, is bound to kTextureUnit by the caller.
    void setSurface(const QMatrix4x4& modelView, const MaterialProperties& material, bool lit,
                    bool textured);

private:
    // Two programs, so that neither carries the other's work for the
    // software rasterizer: the picture's program samples and lights nothing
    // per vertex; the colour program has no sampler.
    struct Colour {
        std::unique_ptr<QOpenGLShaderProgram> program;
        int modelView, projection, normalMatrix, lit;
        int ambient, diffuse, specular, emission, shininess, globalAmbient;
        int lightCount, lightPosition, lightAmbient, lightDiffuse, lightSpecular, lightSpot,
            lightFalloff;
    };
    struct Picture {
        std::unique_ptr<QOpenGLShaderProgram> program;
        int modelView, projection, texture, alpha;
    };

    void use(QOpenGLShaderProgram& program);

    Colour m_colour{};
    Picture m_picture{};
    QOpenGLShaderProgram* m_bound = nullptr;
};

} // namespace engine
