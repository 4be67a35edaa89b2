// A particle fire: flames are born at a reference point, rise, fade and die.
//
// The manager holds the settings and the particles; an object that carries the
// fire (SceneObject::setFireEffect) only says when in the drawing order the
// flames are drawn. Flames are drawn in scene coordinates, so the carrier's own
// place plays no part. Time advances through advance(); births are fed at
// about one per half particleInterval of frame clock time (fire time runs at
// (1 + |fireBurst|) times the frame clock's), never more than one per advance.
#pragma once

#include <QVector3D>
#include <QVector4D>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace engine {

class SceneObject;

struct FireParticle {
    QVector3D position; // in the scene's frame
    QVector3D velocity; // scene units per second of fire time
    float life = 0.0f;  // total life, seconds of fire time
    float age = 0.0f;
};

struct FireSettings {
    const SceneObject* reference = nullptr; // where flames are born
    QVector4D innerColor{0.5f, 0.5f, 1.0f, 1.0f};
    QVector4D outerColor{1.0f, 1.0f, 1.0f, 1.0f};
    float fireDensity = 1.0f;
    float flameHalfHeight = 0.86f;
    float fireBurst = 0.0f;
    float fireRadius = 1.0f;
    float particleInterval = 0.1f;
    bool useInterval = true;
    bool paused = false;
    int maxParticles = 256;
    float particleSize = 1.0f;
    float particleLife = 3.0f;
    QVector3D fireDir{0.0f, 0.5f, 0.0f};
    QVector3D initialDir{0.0f, 1.0f, 0.0f};
    float fireCrown = 0.0f;
    bool noZWrite = true;
};

class FireFXManager {
public:
    explicit FireFXManager(const FireSettings& settings = {}, std::uint32_t seed = 1);

    FireSettings& settings() { return m_settings; }
    const FireSettings& settings() const { return m_settings; }

    // While disabled no flame is born; those alive go on until their life ends.
    bool disabled() const { return m_disabled; }
    void setDisabled(bool disabled) { m_disabled = disabled; }

    // Advances by a frame clock time step in seconds. Allocates nothing.
    void advance(double deltaTime);

    std::span<const FireParticle> particles() const { return m_particles; }

    // Opacity of a flame's core: density * remaining life / life^2.
    float coreOpacity(const FireParticle& particle) const;

private:
    void spawnParticle();

    FireSettings m_settings;
    bool m_disabled = true;
    double m_birthCounter = 0.0;
    std::vector<FireParticle> m_particles; // capacity reserved for maxParticles
    std::mt19937 m_random;
};

} // namespace engine
