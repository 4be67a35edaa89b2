// The kinds of scene object: what each draws or does beyond being placed.
//
// Settings are plain data in the units of the scene (lengths in scene units,
// angles in degrees, colours RGBA 0..1). Geometry is built from them by the
// renderer; nothing here touches OpenGL.
#pragma once

#include "engine/core/SceneObject.h"

#include <QVector4D>
#include <cstdint>

namespace engine {

// An invisible frame that only carries its children.
class Pivot : public SceneObject {
public:
    explicit Pivot(std::string name = {}) : SceneObject(ObjectKind::Pivot, std::move(name)) {}
};

// A solid box centred on its origin; cubeSize is its width, height and depth.
// Every face shows the whole picture, unmirrored when seen from outside.
class Box : public SceneObject {
public:
    explicit Box(std::string name = {}) : SceneObject(ObjectKind::Box, std::move(name)) {}
    QVector3D cubeSize{1.0f, 1.0f, 1.0f};
};

// A solid cylinder along its local Y axis, centred on its origin, closed by a
// disc at each end. The picture wraps once around the side (its horizontal
// axis around the circumference, its vertical from the -Y end to the +Y end);
// each disc shows the circle inscribed in the picture.
class Cylinder : public SceneObject {
public:
    explicit Cylinder(std::string name = {}) : SceneObject(ObjectKind::Cylinder, std::move(name)) {}
    float height = 1.0f;
    float bottomRadius = 0.5f; // at the -Y end
    float topRadius = 0.5f;    // at the +Y end
    int slices = 16;
    int stacks = 4;
};

// A flat rectangle in its own XY plane, front side toward +Z, the picture
// mapped once over it, upright along +Y.
class Plane : public SceneObject {
public:
    explicit Plane(std::string name = {}) : SceneObject(ObjectKind::Plane, std::move(name)) {}
    float width = 1.0f;
    float height = 1.0f;
};

// A solid extruded string of UTF-8 text: glyph outlines at one unit per em
// in the XY plane, front faces toward +Z, extruded toward -Z, centred along X
// by half its advance width, baseline on the origin.
class SpaceText : public SceneObject {
public:
    explicit SpaceText(std::string name = {})
        : SceneObject(ObjectKind::SpaceText, std::move(name)) {}

    const std::string& text() const { return m_text; }
    // Setting the text it already shows does nothing.
    void setText(std::string_view text) {
        if (text != m_text) {
            m_text = text;
            ++m_revision;
        }
    }
    // Grows whenever the text changes, so that a cached mesh knows it is stale.
    std::uint64_t revision() const { return m_revision; }

    std::string fontFamily = "Arial";
    float extrusion = 0.1f;
    float aspectRatio = 1.0f;
    bool centred = true;
    // The widest it may be, in its own units; a wider text is set smaller to
    // fit. 0: no limit.
    float maxWidth = 0.0f;

private:
    std::string m_text;
    std::uint64_t m_revision = 0;
};

enum class LightStyle { Omni, Spot, Parallel };

// A light of the fixed-function model. A spot shines along its spotDirection;
// a parallel light, as in the fixed-function model's directional lights, comes
// from the side its spotDirection names and travels the opposite way. Both
// directions are taken in the light's own frame.
class LightSource : public SceneObject {
public:
    explicit LightSource(std::string name = {}) : SceneObject(ObjectKind::Light, std::move(name)) {}
    LightStyle style = LightStyle::Omni;
    QVector4D ambient{0.0f, 0.0f, 0.0f, 1.0f};
    QVector4D diffuse{1.0f, 1.0f, 1.0f, 1.0f};
    QVector4D specular{1.0f, 1.0f, 1.0f, 1.0f};
    QVector3D spotDirection{0.0f, 0.0f, -1.0f};
    bool shining = true;
    // Kept for spot and point lights; a parallel light ignores them.
    float spotCutOff = 180.0f;
    float spotExponent = 0.0f;
    float constAttenuation = 1.0f;
    float linearAttenuation = 0.0f;
    float quadraticAttenuation = 0.0f;

    // The direction the light travels, in the scene's frame.
    QVector3D absoluteLightDirection() const {
        const QVector3D travel = style == LightStyle::Parallel ? -spotDirection : spotDirection;
        return absoluteMatrix().mapVector(travel).normalized();
    }
};

// A background box that stays centred on the camera. Faces are drawn only
// where their material name is found in the library; a cloud plane follows.
class SkyBox : public SceneObject {
public:
    explicit SkyBox(std::string name = {}) : SceneObject(ObjectKind::SkyBox, std::move(name)) {}
    const MaterialLibrary* materialLibrary = nullptr;
    std::string matNameTop, matNameBottom, matNameLeft, matNameRight, matNameFront, matNameBack;
    std::string matNameClouds;
    float cloudsPlaneOffset = 0.2f;
    float cloudsPlaneSize = 32.0f;
};

// A planar mirror. It is kept in the tree for completeness; nothing draws it.
class Mirror : public SceneObject {
public:
    explicit Mirror(std::string name = {}) : SceneObject(ObjectKind::Mirror, std::move(name)) {}
    float width = 1.0f;
    float height = 1.0f;
    float radius = 1.0f;
};

} // namespace engine
