#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kDotsPerInch = 96.0;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kPoleMargin = 0.025; // radians kept between the camera and the vertical

struct DVec {
    double x, y, z;
};

DVec toD(const QVector3D& v) {
    return {v.x(), v.y(), v.z()};
}
double dot(const DVec& a, const DVec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
DVec cross(const DVec& a, const DVec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
DVec scaled(const DVec& a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
DVec sum(const DVec& a, const DVec& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
double length(const DVec& a) {
    return std::sqrt(dot(a, a));
}

// Rodrigues' rotation of v about the unit axis k by angle radians, right-handed.
DVec rotated(const DVec& v, const DVec& k, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return sum(sum(scaled(v, c), scaled(cross(k, v), s)), scaled(k, dot(k, v) * (1.0 - c)));
}

} // namespace

float Camera::nearPlane(float viewWidth, float viewHeight) const {
    const double larger = std::max({1.0f, viewWidth, viewHeight});
    return static_cast<float>(focalLength * 2.0 * kDotsPerInch / (kMillimetresPerInch * larger));
}

QMatrix4x4 Camera::projectionMatrix(float viewWidth, float viewHeight) const {
    const float larger = std::max({1.0f, viewWidth, viewHeight});
    const float halfWidth = viewWidth / (2.0f * larger);
    const float halfHeight = viewHeight / (2.0f * larger);
    const float n = nearPlane(viewWidth, viewHeight);
    QMatrix4x4 projection;
    projection.frustum(-halfWidth, halfWidth, -halfHeight, halfHeight, n, n + depthOfView);
    return projection;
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
    const DVec cameraPos = toD(absolutePosition());
    const DVec targetPos = toD(targetObject->absolutePosition());
    const DVec offset = sum(cameraPos, scaled(targetPos, -1.0));
    const double distance = length(offset);
    if (distance == 0.0) {
        return;
    }
    const DVec n = scaled(offset, 1.0 / distance);
    const DVec u = toD(absoluteUp());

    DVec r = cross(u, n);
    const double rLength = length(r);
    r = rLength < 0.001 ? DVec{1.0, 0.0, 0.0} : scaled(r, 1.0 / rLength);

    const double phi = std::acos(std::clamp(dot(u, n), -1.0, 1.0));
    const double newPhi = std::clamp(phi + pitchDelta * std::numbers::pi / 180.0, kPoleMargin,
                                     std::numbers::pi - kPoleMargin);
    DVec v = rotated(u, r, newPhi);
    v = rotated(v, u, turnDelta * std::numbers::pi / 180.0);

    const DVec absolute = sum(targetPos, scaled(v, distance));
    const QVector3D absoluteQ(static_cast<float>(absolute.x), static_cast<float>(absolute.y),
                              static_cast<float>(absolute.z));
    setPosition(parent() ? parent()->absoluteMatrix().inverted().map(absoluteQ) : absoluteQ);
}

} // namespace engine
