// The scene graph: a tree of placed objects, each with its own frame.
//
// An object is placed in its parent's frame by a position, a facing axis
// (direction, its local +Z), an up axis (its local +Y) and a scale; its local
// +X is up x direction. On top of the vectors, three recorded angles (turn,
// pitch, roll) are kept: setting one rotates the object about its own up,
// side or facing axis by the difference from the recorded value, right-handed,
// and records the new value brought into -180..180. Creating an object never
// applies its recorded angles: its orientation is exactly its vectors.
//
// Objects own their children and their behaviours. Kinds with something to
// draw or to say (boxes, texts, the camera...) live in SceneObjects.h.
#pragma once

#include "engine/core/Material.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FireFXManager;

enum class ObjectKind { Pivot, Box, Cylinder, Plane, SpaceText, Light, Camera, SkyBox };

// Something attached to an object that moves with the frame clock's time, such as
// a sound emitter.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual void doProgress(double deltaTime) { (void)deltaTime; }
};

class SceneObject {
public:
    explicit SceneObject(ObjectKind kind, std::string name = {});
    virtual ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    ObjectKind kind() const { return m_kind; }
    const std::string& name() const { return m_name; }

    // Tree. A new child is appended after its siblings and owned by this object.
    template <class T, class... Args> T& addNew(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        adopt(std::move(child));
        return ref;
    }
    SceneObject* parent() const { return m_parent; }
    std::span<const std::unique_ptr<SceneObject>> children() const { return m_children; }
    // Depth-first search of this object and everything beneath it.
    SceneObject* find(std::string_view name);

    // Placement in the parent's frame. Axis vectors are normalised on the way in.
    const QVector3D& position() const { return m_position; }
    void setPosition(const QVector3D& position) { m_position = position; }
    const QVector3D& direction() const { return m_direction; }
    void setDirection(const QVector3D& direction);
    const QVector3D& up() const { return m_up; }
    void setUp(const QVector3D& up);
    QVector3D right() const { return QVector3D::crossProduct(m_up, m_direction); }
    const QVector3D& scale() const { return m_scale; }
    void setScale(const QVector3D& scale) { m_scale = scale; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    // Recorded angles, in degrees.
    float turnAngle() const { return m_turnAngle; }
    void setTurnAngle(float degrees);
    float pitchAngle() const { return m_pitchAngle; }
    void setPitchAngle(float degrees);
    float rollAngle() const { return m_rollAngle; }
    void setRollAngle(float degrees);
    // Records angles without turning anything, as a stored scene does at creation.
    void setRecordedAngles(float turn, float pitch, float roll);

    // Turns about the object's own current up axis, relative to where it stands
    // now; the recorded turn angle is left alone.
    void turn(float degrees);

    // Frames: local maps this object's coordinates into its parent's,
    // absolute into the scene's.
    QMatrix4x4 localMatrix() const;
    QMatrix4x4 absoluteMatrix() const;
    QVector3D absolutePosition() const;
    QVector3D absoluteDirection() const;
    QVector3D absoluteUp() const;

    Material& material() { return m_material; }
    const Material& material() const { return m_material; }

    Behaviour& addBehaviour(std::unique_ptr<Behaviour> behaviour);
    void removeBehaviour(const Behaviour& behaviour);
    std::span<const std::unique_ptr<Behaviour>> behaviours() const { return m_behaviours; }

    // A fire effect carried by this object; it is drawn where this object is drawn.
    const FireFXManager* fireEffect() const { return m_fireEffect; }
    void setFireEffect(const FireFXManager* fire) { m_fireEffect = fire; }

private:
    void adopt(std::unique_ptr<SceneObject> child);
    void rotateAbout(const QVector3D& axis, float degrees);

    ObjectKind m_kind;
    std::string m_name;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;

    QVector3D m_position{0.0f, 0.0f, 0.0f};
    QVector3D m_direction{0.0f, 0.0f, 1.0f};
    QVector3D m_up{0.0f, 1.0f, 0.0f};
    QVector3D m_scale{1.0f, 1.0f, 1.0f};
    bool m_visible = true;
    float m_turnAngle = 0.0f;
    float m_pitchAngle = 0.0f;
    float m_rollAngle = 0.0f;

    Material m_material;
    std::vector<std::unique_ptr<Behaviour>> m_behaviours;
    const FireFXManager* m_fireEffect = nullptr;
};

// Calls every behaviour in the tree below root with the time step, in tree order.
void progressBehaviours(SceneObject& root, double deltaTime);

// Brings an angle in degrees into -180..180 by whole turns.
float normalizedDegrees(float degrees);

} // namespace engine
