/*
 * Keeps the camera on a sphere around the target as pitch and turn offsets from the start's
 * angles, computed once from the start and target positions. orbit and home change the offsets,
 * and place turns them back into a position.
 */
#include "app/CameraPlace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kPoleMargin = 0.025 * kDegrees; // kept between the camera and the vertical

} // namespace

CameraPlace::CameraPlace(const QVector3D& start, const QVector3D& target)
    : m_start(start), m_target(target) {
    const QVector3D offset = start - target;
    m_distance = offset.length();
    // Pitch is measured from the +Y axis via acos(y/distance). The clamp keeps rounding from
    // pushing the ratio past ±1, and a camera sitting on the target gets 90.
    m_startPitch = m_distance > 0.0
                       ? std::acos(std::clamp(offset.y() / m_distance, -1.0, 1.0)) * kDegrees
                       : 90.0;
    m_startTurn = std::atan2(offset.x(), offset.z()) * kDegrees;
}

QVector3D CameraPlace::orbit(ui::Orbit by) {
    // Bounds the total pitch (start plus offset) to between the margin and 180 minus the margin,
    // about 1.43° from either pole. With a start pitch of 60, the offset stays between -58.57 and
    // 118.57.
    m_pitch = std::clamp(m_pitch + by.pitchDelta, kPoleMargin - m_startPitch,
                         180.0 - kPoleMargin - m_startPitch);
    // Whole degrees stay whole: the remainder of an integer is exact.
    m_turn = std::fmod(m_turn + by.turnDelta, 360.0);
    return place();
}

QVector3D CameraPlace::home() {
    m_pitch = 0.0;
    m_turn = 0.0;
    return m_start;
}

QVector3D CameraPlace::place() const {
    // Zero offsets return the stored start itself, with no trigonometric round trip to blur it.
    if (m_pitch == 0.0 && m_turn == 0.0) {
        return m_start;
    }
    const double pitch = (m_startPitch + m_pitch) / kDegrees;
    const double turn = (m_startTurn + m_turn) / kDegrees;
    // Converts back to a position with Y up: across is the distance from the vertical axis, split
    // between X and Z by the turn measured from +Z.
    const double across = m_distance * std::sin(pitch);
    return m_target + QVector3D(static_cast<float>(across * std::sin(turn)),
                                static_cast<float>(m_distance * std::cos(pitch)),
                                static_cast<float>(across * std::cos(turn)));
}

} // namespace app
