/*
 * Turns a scene light into the eye-space form the surface shaders take: colours copied, its travel
 * direction rotated by the view, and position, cone and falloff chosen by its style.
 */
#include "engine/render/LightSet.h"

#include <cmath>
#include <numbers>

namespace engine {

EyeLight eyeLight(const LightSource& light, const QMatrix4x4& absoluteMatrix,
                  const QMatrix4x4& view) {
    EyeLight eye;
    eye.ambient = light.ambient;
    eye.diffuse = light.diffuse;
    eye.specular = light.specular;
    const QVector3D travel = view.mapVector(light.absoluteLightDirection()).normalized();
    // A parallel light has no place: w = 0 makes position the direction toward it, and falloff 1,
    // 0, 0 never weakens it.
    if (light.style == LightStyle::Parallel) {
        eye.position = QVector4D(-travel, 0.0f);
        eye.spot = QVector4D(travel, -1.0f);
        eye.falloff = QVector4D(1.0f, 0.0f, 0.0f, 0.0f);
        return eye;
    }
    eye.position = QVector4D(view.map(absoluteMatrix.map(QVector3D())), 1.0f);
    // Only a spot narrower than 180 degrees gets a cone; a 60 degree cut-off stores cosine 0.5.
    const bool cone = light.style == LightStyle::Spot && light.spotCutOff < 180.0f;
    eye.spot = QVector4D(
        travel,
        cone ? static_cast<float>(std::cos(light.spotCutOff * std::numbers::pi / 180.0)) : -1.0f);
    eye.falloff = QVector4D(light.constAttenuation, light.linearAttenuation,
                            light.quadraticAttenuation, light.spotExponent);
    return eye;
}

} // namespace engine
