/*
 * Two shader programs draw a surface. One colours it per vertex from its material, optionally lit
 * by eye-space lights. The other shows its picture with the material's diffuse alpha. setSurface
 * picks between them for each draw. use binds a program only when it differs from the one last
 * bound, and every setter goes through it, leaving whichever program it touched last bound.
 * Projection and lighting are set once for many surfaces; model-view and material are set per
 * surface.
 */
#include "engine/render/SurfaceProgram.h"

#include "engine/render/GlSupport.h"

namespace engine {

namespace {

// Unlit surfaces take the diffuse colour as is. Lit ones sum emission, global ambient times
// material ambient, and per light: ambient, diffuse scaled by the cosine to the light, and a
// highlight from the half vector toward a viewer along +Z. A shininess of 0 makes that highlight
// full strength. Each light's sum is scaled by its attenuation, the total is clamped to 0..1, and
// alpha stays the diffuse alpha.
constexpr const char* kColourVertexShader = R"(#version 330 core
const int kMaxLights = 8;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;

uniform mat4 uModelView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform bool uLit;

uniform vec4 uAmbient;
uniform vec4 uDiffuse;
uniform vec4 uSpecular;
uniform vec4 uEmission;
uniform float uShininess;

uniform vec4 uGlobalAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[kMaxLights];
uniform vec4 uLightAmbient[kMaxLights];
uniform vec4 uLightDiffuse[kMaxLights];
uniform vec4 uLightSpecular[kMaxLights];
uniform vec4 uLightSpot[kMaxLights];
uniform vec4 uLightFalloff[kMaxLights];

out vec4 vColour;

void main() {
    vec4 eyePosition = uModelView * vec4(aPosition, 1.0);
    gl_Position = uProjection * eyePosition;
    if (!uLit) {
        vColour = uDiffuse;
        return;
    }
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 colour = uEmission.rgb + uGlobalAmbient.rgb * uAmbient.rgb;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        float attenuation = 1.0;
        if (uLightPosition[i].w == 0.0) {
            toLight = normalize(uLightPosition[i].xyz);
        } else {
            vec3 offset = uLightPosition[i].xyz - eyePosition.xyz;
            float distance = length(offset);
            toLight = offset / max(distance, 1e-6);
            vec3 k = uLightFalloff[i].xyz;
            attenuation = 1.0 / max(k.x + k.y * distance + k.z * distance * distance, 1e-6);
            if (uLightSpot[i].w > -1.0) {
                float along = dot(-toLight, uLightSpot[i].xyz);
                attenuation *= along >= uLightSpot[i].w ? pow(max(along, 0.0), uLightFalloff[i].w)
                                                        : 0.0;
            }
        }
        float cosine = max(dot(n, toLight), 0.0);
        vec3 term = uLightAmbient[i].rgb * uAmbient.rgb
                  + cosine * uLightDiffuse[i].rgb * uDiffuse.rgb;
        if (cosine > 0.0) {
            float nh = max(dot(n, normalize(toLight + vec3(0.0, 0.0, 1.0))), 0.0);
            float highlight = uShininess > 0.0 ? pow(nh, uShininess) : 1.0;
            term += highlight * uLightSpecular[i].rgb * uSpecular.rgb;
        }
        colour += attenuation * term;
    }
    vColour = vec4(clamp(colour, 0.0, 1.0), uDiffuse.a);
}
)";

// Passes the per-vertex colour through, interpolated across the triangle.
constexpr const char* kColourFragmentShader = R"(#version 330 core
in vec4 vColour;
out vec4 fragColour;

void main() {
    fragColour = vColour;
}
)";

// The position is worked out exactly as the colour program does it, so that
// both put the same surface on the same pixels at the same depths.
constexpr const char* kPictureVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aTexCoord;

uniform mat4 uModelView;
uniform mat4 uProjection;

out vec2 vTexCoord;

void main() {
    vec4 eyePosition = uModelView * vec4(aPosition, 1.0);
    gl_Position = uProjection * eyePosition;
    vTexCoord = aTexCoord;
}
)";

// v is flipped on lookup so that v 0 reads the picture's bottom row. Alpha comes from the
// material, not from the texel.
constexpr const char* kPictureFragmentShader = R"(#version 330 core
in vec2 vTexCoord;

uniform sampler2D uTexture;
uniform float uAlpha;

out vec4 fragColour;

void main() {
    // Pictures are stored top row first.
    fragColour = vec4(texture(uTexture, vec2(vTexCoord.x, 1.0 - vTexCoord.y)).rgb, uAlpha);
}
)";

} // namespace

// Both programs are built and their uniform locations looked up once. The sampler's unit never
// changes, so it is set here rather than per draw.
SurfaceProgram::SurfaceProgram() {
    m_colour.program =
        buildShaderProgram("surface colour", kColourVertexShader, kColourFragmentShader);
    QOpenGLShaderProgram& c = *m_colour.program;
    m_colour.modelView = uniformLocation(c, "uModelView");
    m_colour.projection = uniformLocation(c, "uProjection");
    m_colour.normalMatrix = uniformLocation(c, "uNormalMatrix");
    m_colour.lit = uniformLocation(c, "uLit");
    m_colour.ambient = uniformLocation(c, "uAmbient");
    m_colour.diffuse = uniformLocation(c, "uDiffuse");
    m_colour.specular = uniformLocation(c, "uSpecular");
    m_colour.emission = uniformLocation(c, "uEmission");
    m_colour.shininess = uniformLocation(c, "uShininess");
    m_colour.globalAmbient = uniformLocation(c, "uGlobalAmbient");
    m_colour.lightCount = uniformLocation(c, "uLightCount");
    m_colour.lightPosition = uniformLocation(c, "uLightPosition");
    m_colour.lightAmbient = uniformLocation(c, "uLightAmbient");
    m_colour.lightDiffuse = uniformLocation(c, "uLightDiffuse");
    m_colour.lightSpecular = uniformLocation(c, "uLightSpecular");
    m_colour.lightSpot = uniformLocation(c, "uLightSpot");
    m_colour.lightFalloff = uniformLocation(c, "uLightFalloff");

    m_picture.program =
        buildShaderProgram("surface picture", kPictureVertexShader, kPictureFragmentShader);
    QOpenGLShaderProgram& p = *m_picture.program;
    m_picture.modelView = uniformLocation(p, "uModelView");
    m_picture.projection = uniformLocation(p, "uProjection");
    m_picture.texture = uniformLocation(p, "uTexture");
    m_picture.alpha = uniformLocation(p, "uAlpha");
    p.bind();
    p.setUniformValue(m_picture.texture, kTextureUnit);
    p.release();
}

// Skips the bind when this program is already the one recorded, saving a state change per surface.
void SurfaceProgram::use(QOpenGLShaderProgram& program) {
    if (m_bound != &program) {
        program.bind();
        m_bound = &program;
    }
}

// Only forgets the recorded program, so that the next use binds again; needed whenever other code
// may have bound another program in between.
void SurfaceProgram::bind() {
    m_bound = nullptr;
}

// Does nothing when no program is recorded.
void SurfaceProgram::release() {
    if (m_bound) {
        m_bound->release();
        m_bound = nullptr;
    }
}

// Each program has its own uniforms, so the projection goes to both; the colour program is left
// bound.
void SurfaceProgram::setProjection(const QMatrix4x4& projection) {
    use(*m_picture.program);
    m_picture.program->setUniformValue(m_picture.projection, projection);
    use(*m_colour.program);
    m_colour.program->setUniformValue(m_colour.projection, projection);
}

void SurfaceProgram::setLighting(const QVector4D& globalAmbient, const LightSet& lights) {
    use(*m_colour.program);
    QOpenGLShaderProgram& c = *m_colour.program;
    c.setUniformValue(m_colour.globalAmbient, globalAmbient);
    c.setUniformValue(m_colour.lightCount, lights.count);
    // With no lights only the count matters, since the shader's loop then runs zero times.
    if (lights.count == 0) {
        return;
    }
    // The shader takes each property as its own array.
    std::array<QVector4D, LightSet::kMaxLights> values;
    // Gathers one property of every light into a contiguous array, count entries long, in the form
    // setUniformValueArray takes.
    const auto upload = [&](int location, QVector4D EyeLight::*property) {
        for (int i = 0; i < lights.count; ++i) {
            values[static_cast<std::size_t>(i)] =
                lights.lights[static_cast<std::size_t>(i)].*property;
        }
        c.setUniformValueArray(location, values.data(), lights.count);
    };
    // In the shader, a position with w 0 is a direction. Otherwise attenuation is 1/(k.x + k.y·d +
    // k.z·d²) with falloff as k; for example, (1, 0.5, 0) at distance 2 gives 0.5. A spot.w above
    // -1 is the cone's cosine cutoff, and inside the cone the cosine along spot.xyz is raised to
    // falloff.w.
    upload(m_colour.lightPosition, &EyeLight::position);
    upload(m_colour.lightAmbient, &EyeLight::ambient);
    upload(m_colour.lightDiffuse, &EyeLight::diffuse);
    upload(m_colour.lightSpecular, &EyeLight::specular);
    upload(m_colour.lightSpot, &EyeLight::spot);
    upload(m_colour.lightFalloff, &EyeLight::falloff);
}

void SurfaceProgram::setSurface(const QMatrix4x4& modelView, const MaterialProperties& material,
                                bool lit, bool textured) {
    // The picture program ignores lit and every material colour except the diffuse alpha.
    if (textured) {
        QOpenGLShaderProgram& p = *m_picture.program;
        use(p);
        p.setUniformValue(m_picture.modelView, modelView);
        p.setUniformValue(m_picture.alpha, material.diffuse.w());
        return;
    }
    QOpenGLShaderProgram& c = *m_colour.program;
    use(c);
    c.setUniformValue(m_colour.modelView, modelView);
    // The normal matrix, the inverse transpose of the model-view's upper 3x3, keeps normals
    // perpendicular under non-uniform scale.
    c.setUniformValue(m_colour.normalMatrix, modelView.normalMatrix());
    c.setUniformValue(m_colour.lit, static_cast<GLint>(lit));
    c.setUniformValue(m_colour.ambient, material.ambient);
    c.setUniformValue(m_colour.diffuse, material.diffuse);
    c.setUniformValue(m_colour.specular, material.specular);
    c.setUniformValue(m_colour.emission, material.emission);
    c.setUniformValue(m_colour.shininess, material.shininess);
}

// Additive materials add the source, weighted by its alpha, to what is already there. Other
// blending materials mix by alpha, and the rest draw with blending off.
void applyBlending(QOpenGLFunctions_3_3_Core& gl, const MaterialProperties& material) {
    if (!material.blends()) {
        gl.glDisable(GL_BLEND);
        return;
    }
    gl.glEnable(GL_BLEND);
    gl.glBlendFunc(GL_SRC_ALPHA,
                   material.blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace engine
