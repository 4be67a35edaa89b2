#include "engine/render/SurfaceProgram.h"

#include "engine/render/GlSupport.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
const int kMaxLights = 8;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;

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
out vec2 vTexCoord;

void main() {
    vec4 eyePosition = uModelView * vec4(aPosition, 1.0);
    gl_Position = uProjection * eyePosition;
    vTexCoord = aTexCoord;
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

constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 vColour;
in vec2 vTexCoord;

uniform bool uTextured;
uniform sampler2D uTexture;

out vec4 fragColour;

void main() {
    if (uTextured) {
        // Pictures are stored top row first.
        fragColour = vec4(texture(uTexture, vec2(vTexCoord.x, 1.0 - vTexCoord.y)).rgb, vColour.a);
    } else {
        fragColour = vColour;
    }
}
)";

} // namespace

EyeLight eyeLight(const LightSource& light, const QMatrix4x4& absoluteMatrix,
                  const QMatrix4x4& view) {
    EyeLight eye;
    eye.ambient = light.ambient;
    eye.diffuse = light.diffuse;
    eye.specular = light.specular;
    const QVector3D travel = view.mapVector(light.absoluteLightDirection()).normalized();
    if (light.style == LightStyle::Parallel) {
        eye.position = QVector4D(-travel, 0.0f);
        eye.spot = QVector4D(travel, -1.0f);
        eye.falloff = QVector4D(1.0f, 0.0f, 0.0f, 0.0f);
        return eye;
    }
    eye.position = QVector4D(view.map(absoluteMatrix.map(QVector3D())), 1.0f);
    const bool cone = light.style == LightStyle::Spot && light.spotCutOff < 180.0f;
    eye.spot = QVector4D(
        travel,
        cone ? static_cast<float>(std::cos(light.spotCutOff * std::numbers::pi / 180.0)) : -1.0f);
    eye.falloff = QVector4D(light.constAttenuation, light.linearAttenuation,
                            light.quadraticAttenuation, light.spotExponent);
    return eye;
}

SurfaceProgram::SurfaceProgram()
    : m_program(buildShaderProgram("surface", kVertexShader, kFragmentShader)) {
    QOpenGLShaderProgram& p = *m_program;
    m_at.modelView = uniformLocation(p, "uModelView");
    m_at.projection = uniformLocation(p, "uProjection");
    m_at.normalMatrix = uniformLocation(p, "uNormalMatrix");
    m_at.lit = uniformLocation(p, "uLit");
    m_at.textured = uniformLocation(p, "uTextured");
    m_at.texture = uniformLocation(p, "uTexture");
    m_at.ambient = uniformLocation(p, "uAmbient");
    m_at.diffuse = uniformLocation(p, "uDiffuse");
    m_at.specular = uniformLocation(p, "uSpecular");
    m_at.emission = uniformLocation(p, "uEmission");
    m_at.shininess = uniformLocation(p, "uShininess");
    m_at.globalAmbient = uniformLocation(p, "uGlobalAmbient");
    m_at.lightCount = uniformLocation(p, "uLightCount");
    m_at.lightPosition = uniformLocation(p, "uLightPosition");
    m_at.lightAmbient = uniformLocation(p, "uLightAmbient");
    m_at.lightDiffuse = uniformLocation(p, "uLightDiffuse");
    m_at.lightSpecular = uniformLocation(p, "uLightSpecular");
    m_at.lightSpot = uniformLocation(p, "uLightSpot");
    m_at.lightFalloff = uniformLocation(p, "uLightFalloff");
    p.bind();
    p.setUniformValue(m_at.texture, kTextureUnit);
    p.release();
}

void SurfaceProgram::bind() {
    m_program->bind();
}

void SurfaceProgram::release() {
    m_program->release();
}

void SurfaceProgram::setProjection(const QMatrix4x4& projection) {
    m_program->setUniformValue(m_at.projection, projection);
}

void SurfaceProgram::setLighting(const QVector4D& globalAmbient, const LightSet& lights) {
    m_program->setUniformValue(m_at.globalAmbient, globalAmbient);
    m_program->setUniformValue(m_at.lightCount, lights.count);
    if (lights.count == 0) {
        return;
    }
    // The shader takes each property as its own array.
    std::array<QVector4D, LightSet::kMaxLights> values;
    const auto upload = [&](int location, QVector4D EyeLight::*property) {
        for (int i = 0; i < lights.count; ++i) {
            values[static_cast<std::size_t>(i)] =
                lights.lights[static_cast<std::size_t>(i)].*property;
        }
        m_program->setUniformValueArray(location, values.data(), lights.count);
    };
    upload(m_at.lightPosition, &EyeLight::position);
    upload(m_at.lightAmbient, &EyeLight::ambient);
    upload(m_at.lightDiffuse, &EyeLight::diffuse);
    upload(m_at.lightSpecular, &EyeLight::specular);
    upload(m_at.lightSpot, &EyeLight::spot);
    upload(m_at.lightFalloff, &EyeLight::falloff);
}

void SurfaceProgram::setModelView(const QMatrix4x4& modelView) {
    m_program->setUniformValue(m_at.modelView, modelView);
    m_program->setUniformValue(m_at.normalMatrix, modelView.normalMatrix());
}

void SurfaceProgram::setMaterial(const MaterialProperties& material, bool lit, bool textured) {
    m_program->setUniformValue(m_at.lit, static_cast<GLint>(lit));
    m_program->setUniformValue(m_at.textured, static_cast<GLint>(textured));
    m_program->setUniformValue(m_at.ambient, material.ambient);
    m_program->setUniformValue(m_at.diffuse, material.diffuse);
    m_program->setUniformValue(m_at.specular, material.specular);
    m_program->setUniformValue(m_at.emission, material.emission);
    m_program->setUniformValue(m_at.shininess, material.shininess);
}

} // namespace engine
