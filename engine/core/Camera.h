// A perspective camera aimed at a target object.
//
// The lens follows a photographic model: the near plane sits at
// focalLength * 2 * 96 / (25.4 * M) for a view whose larger side is M pixels,
// with a near-plane half-size of W / 2M by H / 2M. A scene unit at distance d
// therefore spans 2 * focalLength * 96 / (25.4 * d) pixels whatever the size of
// the view: a larger view shows more around the subject, not a larger subject.
#pragma once

#include "engine/core/SceneObject.h"

#include <QPointF>

namespace engine {

class Camera : public SceneObject {
public:
    explicit Camera(std::string name = {}) : SceneObject(ObjectKind::Camera, std::move(name)) {}

    float focalLength = 50.0f;
    float depthOfView = 100.0f;
    SceneObject* targetObject = nullptr;
    // How the picture is fitted to its view beyond the lens: scaled by
    // viewZoom about the line of sight, whose point is then moved viewShift
    // pixels (x right, y down) from the view's centre. 1 and 0, 0: the lens alone.
    float viewZoom = 1.0f;
    QPointF viewShift;

    // Lens, for a view of the given size in device-independent pixels.
    float nearPlane(float viewWidth, float viewHeight) const;
    float farPlane(float viewWidth, float viewHeight) const {
        return nearPlane(viewWidth, viewHeight) + depthOfView;
    }
    QMatrix4x4 projectionMatrix(float viewWidth, float viewHeight) const;
    // Where a point of the scene falls, in pixels from the line of sight
    // (x right, y down), by the lens alone: the same for every view size.
    // Only for points in front of the camera.
    QPointF lensOffset(const QVector3D& absolute) const;

    // Looks from the camera at its target (or along its direction without one),
    // with the camera's own up as up.
    QMatrix4x4 viewMatrix() const;

    // Moves the camera on the sphere about its target: the angle from the up
    // vector grows by pitchDelta (clamped 0.025 rad short of either pole), then
    // the camera turns about its up by turnDelta, both in degrees and
    // right-handed. The distance to the target never changes, nor do the
    // camera's own up and direction vectors.
    void orbitAroundTarget(float pitchDelta, float turnDelta);
};

} // namespace engine
