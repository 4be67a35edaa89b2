#include "engine/core/SceneObject.h"

#include <QQuaternion>
#include <algorithm>
#include <cmath>

namespace engine {

SceneObject::SceneObject(ObjectKind kind, std::string name)
    : m_kind(kind), m_name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::adopt(std::unique_ptr<SceneObject> child) {
    child->m_parent = this;
    m_children.push_back(std::move(child));
}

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
    const QQuaternion rotation = QQuaternion::fromAxisAndAngle(axis, degrees);
    m_direction = rotation.rotatedVector(m_direction).normalized();
    // Keep the frame orthonormal however many small turns pile up.
    const QVector3D up = rotation.rotatedVector(m_up);
    m_up = (up - QVector3D::dotProduct(up, m_direction) * m_direction).normalized();
}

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

void SceneObject::turn(float degrees) {
    rotateAbout(m_up, degrees);
}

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
    std::erase_if(m_behaviours, [&behaviour](const auto& b) { return b.get() == &behaviour; });
}

void progressBehaviours(SceneObject& root, double deltaTime) {
    for (const auto& behaviour : root.behaviours()) {
        behaviour->doProgress(deltaTime);
    }
    for (const auto& child : root.children()) {
        progressBehaviours(*child, deltaTime);
    }
}

} // namespace engine
