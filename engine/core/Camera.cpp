/*
 * Turns the camera's focal length, view size, shift and zoom into projection and view matrices,
 * maps points to pixel offsets, and orbits around a target. nearPlane and lensOffset use the same
 * focal-length-to-pixels conversion at 96 dots per inch. viewMatrix aims at targetObject when
 * there is one, and otherwise along the camera's own direction.
 */
#include "engine/core/Camera.h"

#include "engine/core/PreciseVector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kDotsPerInch = 96.0;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kPoleMargin = 0.025; // radians kept between the camera and the vertical

} // namespace

float Camera::nearPlane(float viewWidth, float viewHeight) const {
    // The view's larger side sets the scale, and a floor of 1 keeps an empty view from dividing by
    // zero. Example: focalLength 50 in an 800×600 view gives 50·2·96/(25.4·800) ≈ 0.472.
    const double larger = std::max({1.0f, viewWidth, viewHeight});
    return static_cast<float>(focalLength * 2.0 * kDotsPerInch / (kMillimetresPerInch * larger));
}

QMatrix4x4 Camera::projectionMatrix(float viewWidth, float viewHeight) const {
    const float larger = std::max({1.0f, viewWidth, viewHeight});
    // At the near plane the larger side spans ±0.5: 800×600 gives halfWidth 0.5 and halfHeight
    // 0.375.
    const float halfWidth = viewWidth / (2.0f * larger);
    const float halfHeight = viewHeight / (2.0f * larger);
    const float n = nearPlane(viewWidth, viewHeight);
    QMatrix4x4 projection;
    projection.frustum(-halfWidth, halfWidth, -halfHeight, halfHeight, n, n + depthOfView);
    QMatrix4x4 fit;
    // viewShift is in pixels and becomes a clip-space offset, so 100 px in an 800-wide view moves
    // it by 0.25. Y is negated because pixel rows grow downwards. The zoom is applied before this
    // translation, so it does not scale the shift.
    fit.translate(2.0f * static_cast<float>(viewShift.x()) / std::max(1.0f, viewWidth),
                  -2.0f * static_cast<float>(viewShift.y()) / std::max(1.0f, viewHeight), 0.0f);
    fit.scale(viewZoom, viewZoom, 1.0f);
    return fit * projection;
}

QPointF Camera::lensOffset(const QVector3D& absolute) const {
    const QVector3D eye = viewMatrix().map(absolute);
    // With focalLength 50 this is about 378 pixels per unit of tangent. eye.z is negated because
    // the view matrix looks down negative z.
    const double pixelsPerTangent = focalLength * 2.0 * kDotsPerInch / kMillimetresPerInch;
    const double depth = -eye.z();
    return {pixelsPerTangent * eye.x() / depth, -pixelsPerTangent * eye.y() / depth};
}

QMatrix4x4 Camera::viewMatrix() const {
    const QVector3D eye = absolutePosition();
    const QVector3D centre =
        targetObject ? targetObject->absolutePosition() : eye + absoluteDirection();
    QMatrix4x4 view;
    view.lookAt(eye, centre, absoluteUp());
    return view;
}

void Camera::orbitAroundTarget(float pitchDelta, float turnDelta) {
    if (!targetObject) {
        return;
    }
    const PreciseVector targetPos = PreciseVector::from(targetObject->absolutePosition());
    const PreciseVector offset = PreciseVector::from(absolutePosition()) - targetPos;
    const double distance = length(offset);
    if (distance == 0.0) {
        return;
    }
    // The orbit works in spherical terms about the up axis. n is the unit offset from the target,
    // and phi is its angle from up.
    const PreciseVector n = offset * (1.0 / distance);
    const PreciseVector u = PreciseVector::from(absoluteUp());

    PreciseVector r = cross(u, n);
    const double rLength = length(r);
    // When the offset is almost parallel to up, the cross product nearly vanishes, so the x axis
    // is used instead.
    r = rLength < 0.001 ? PreciseVector{1.0, 0.0, 0.0} : r * (1.0 / rLength);

    const double phi = std::acos(std::clamp(dot(u, n), -1.0, 1.0));
    // The pole margin keeps the offset from lining up with up, where lookAt would have no defined
    // roll. Example: phi 0.05 with pitchDelta 10 gives 0.05 + 0.1745 ≈ 0.2245.
    const double newPhi = std::clamp(phi + pitchDelta * std::numbers::pi / 180.0, kPoleMargin,
                                     std::numbers::pi - kPoleMargin);
    const PreciseVector v = rotated(rotated(u, r, newPhi), u, turnDelta * std::numbers::pi / 180.0);

    const QVector3D absoluteQ = (targetPos + v * distance).toFloat();
    // The position is stored relative to the parent, so the new absolute point is mapped through
    // the parent's inverse matrix.
    setPosition(parent() ? parent()->absoluteMatrix().inverted().map(absoluteQ) : absoluteQ);
}

} // namespace engine
