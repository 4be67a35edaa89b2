// Where the camera stands on its sphere about the board, kept as its angles
// from the place the game started it, so that a way back is exact.
//
// An orbit changes the angle from the vertical (the pitch, kept 0.025 rad
// short of either pole) and the turn about the vertical; the camera stays at
// its distance from the board and goes on looking at it. Orbits by whole
// degrees, as the keys and the mouse ask for, add up exactly: Right after
// Left, or a drag back by the same pixels, brings the camera back to the
// very place it left, and the start's angles give the start's place itself.
#pragma once

#include "ui/OrbitDrag.h"

#include <QVector3D>

namespace app {

class CameraPlace {
public:
    // start: the camera's place when the game starts; target: what it looks at.
    CameraPlace(const QVector3D& start, const QVector3D& target);

    // The place after an orbit from the present one, which it becomes.
    QVector3D orbit(ui::Orbit by);
    // The start's place, which it becomes.
    QVector3D home();
    QVector3D place() const;

private:
    QVector3D m_start;
    QVector3D m_target;
    double m_distance;
    double m_startPitch;  // degrees from the vertical at the start
    double m_startTurn;   // degrees about the vertical at the start, from +Z
    double m_pitch = 0.0; // from the start's
    double m_turn = 0.0;  // from the start's, within -360 to 360
};

} // namespace app
