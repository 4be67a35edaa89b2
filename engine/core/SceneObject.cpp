/*
 * Implements the scene-graph node. Every change of orientation goes through rotateAbout, which
 * turns direction and up together. The recorded-angle setters turn by the difference from the
 * stored angle, then store that angle normalised. Matrices are rebuilt from the vectors on each
 * call, the absolute one through every ancestor.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/PreciseVector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

SceneObject::SceneObject(ObjectKind kind, std::string name)
    : m_kind(kind), m_name(std::move(name)) {}

SceneObject::~SceneObject() = default;

// Sets the back pointer that absoluteMatrix climbs; the child is held by unique_ptr, so its
// address survives later appends.
void SceneObject::adopt(std::unique_ptr<SceneObject> child) {
    child->m_parent = this;
    m_children.push_back(std::move(child));
}

// Preorder: this object is tested before its children, and the first match wins when names repeat.
SceneObject* SceneObject::find(std::string_view name) {
    if (m_name == name) {
        return this;
    }
    for (const auto& child : m_children) {
        if (SceneObject* found = child->find(name)) {
            return found;
        }
    }
    return nullptr;
}

void SceneObject::setDirection(const QVector3D& direction) {
    m_direction = direction.normalized();
}

void SceneObject::setUp(const QVector3D& up) {
    m_up = up.normalized();
}

void SceneObject::rotateAbout(const QVector3D& axis, float degrees) {
    // Worked in double precision: in floats each turn leaves an error of the
    // same sign, and a card that spins for hours would end up visibly tilted.
    const PreciseVector k = normalized(PreciseVector::from(axis));
    const double radians = degrees * std::numbers::pi / 180.0;
    const PreciseVector direction =
        normalized(rotated(PreciseVector::from(m_direction), k, radians));
    // Keep the frame orthonormal however many small turns pile up.
    const PreciseVector up = rotated(PreciseVector::from(m_up), k, radians);
    m_direction = direction.toFloat();
    // Subtracting up's component along the new direction keeps up perpendicular to it.
    m_up = normalized(up - direction * dot(up, direction)).toFloat();
}

// fmod keeps the sign of its input, so one correction by a whole turn is enough: 530 gives 170,
// 270 gives -90, -270 gives 90.
float normalizedDegrees(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) {
        a -= 360.0f;
    } else if (a < -180.0f) {
        a += 360.0f;
    }
    return a;
}

void SceneObject::setTurnAngle(float degrees) {
    if (degrees == m_turnAngle) {
        return;
    }
    // Turns by the difference from the recorded value before normalising it: with 170 recorded,
    // setting 200 turns 30 degrees and records -160.
    rotateAbout(m_up, degrees - m_turnAngle);
    m_turnAngle = normalizedDegrees(degrees);
}

void SceneObject::setPitchAngle(float degrees) {
    if (degrees == m_pitchAngle) {
        return;
    }
    rotateAbout(right(), degrees - m_pitchAngle);
    m_pitchAngle = normalizedDegrees(degrees);
}

void SceneObject::setRollAngle(float degrees) {
    if (degrees == m_rollAngle) {
        return;
    }
    rotateAbout(m_direction, degrees - m_rollAngle);
    m_rollAngle = normalizedDegrees(degrees);
}

void SceneObject::setRecordedAngles(float turn, float pitch, float roll) {
    m_turnAngle = normalizedDegrees(turn);
    m_pitchAngle = normalizedDegrees(pitch);
    m_rollAngle = normalizedDegrees(roll);
}

// Leaves m_turnAngle alone, so a later setTurnAngle still measures its difference from the
// recorded value, not from this turn.
void SceneObject::turn(float degrees) {
    rotateAbout(m_up, degrees);
}

// Columns are the scaled right, up and direction axes, with the position as translation, so local
// (1, 0, 0) lands at position + right * scale.x.
QMatrix4x4 SceneObject::localMatrix() const {
    const QVector3D x = right() * m_scale.x();
    const QVector3D y = m_up * m_scale.y();
    const QVector3D z = m_direction * m_scale.z();
    return QMatrix4x4(x.x(), y.x(), z.x(), m_position.x(), //
                      x.y(), y.y(), z.y(), m_position.y(), //
                      x.z(), y.z(), z.z(), m_position.z(), //
                      0.0f, 0.0f, 0.0f, 1.0f);
}

QMatrix4x4 SceneObject::absoluteMatrix() const {
    return m_parent ? m_parent->absoluteMatrix() * localMatrix() : localMatrix();
}

QVector3D SceneObject::absolutePosition() const {
    return absoluteMatrix().map(QVector3D());
}

QVector3D SceneObject::absoluteDirection() const {
    return absoluteMatrix().mapVector(QVector3D(0.0f, 0.0f, 1.0f)).normalized();
}

QVector3D SceneObject::absoluteUp() const {
    return absoluteMatrix().mapVector(QVector3D(0.0f, 1.0f, 0.0f)).normalized();
}

Behaviour& SceneObject::addBehaviour(std::unique_ptr<Behaviour> behaviour) {
    m_behaviours.push_back(std::move(behaviour));
    return *m_behaviours.back();
}

void SceneObject::removeBehaviour(const Behaviour& behaviour) {
    // Matches by address; a behaviour not attached here leaves the list unchanged.
    std::erase_if(m_behaviours, [&behaviour](const auto& b) { return b.get() == &behaviour; });
}

// Each object's own behaviours run before those of its children.
void progressBehaviours(SceneObject& root, double deltaTime) {
    for (const auto& behaviour : root.behaviours()) {
        behaviour->doProgress(deltaTime);
    }
    for (const auto& child : root.children()) {
        progressBehaviours(*child, deltaTime);
    }
}

} // namespace engine
