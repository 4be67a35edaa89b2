/*
 * Runs the particle fire on the CPU. advance ages, moves and culls the flames, then feeds a
 * fractional birth counter that spawnParticle turns into new flames near the reference object.
 * While disabled no flame is born, but ageing goes on. spawnParticle refuses a birth once
 * maxParticles flames are alive.
 */
#include "engine/fire/FireFX.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

FireFXManager::FireFXManager(const FireSettings& settings, std::uint32_t seed)
    : m_settings(settings), m_random(seed) {
    // max with 0 keeps a negative maxParticles from becoming a huge unsigned count.
    m_particles.reserve(static_cast<std::size_t>(std::max(0, m_settings.maxParticles)));
}

void FireFXManager::advance(double deltaTime) {
    if (deltaTime <= 0.0) {
        return;
    }
    const float fireStep = static_cast<float>(deltaTime * (1.0 + std::abs(m_settings.fireBurst)));

    for (FireParticle& p : m_particles) {
        p.age += fireStep;
        // Flames drift along their heading and are pulled up by the fire's draught.
        p.velocity += m_settings.fireDir * fireStep;
        p.position += p.velocity * fireStep;
    }
    std::erase_if(m_particles, [](const FireParticle& p) { return p.age >= p.life; });

    if (m_disabled) {
        return;
    }
    // With useInterval, deltaTime 0.05, fireBurst 0 and interval 0.1 add 0.5 per advance; the
    // third advance reaches 1.5, spawns one flame and keeps 0.5.
    m_birthCounter += fireStep / m_settings.particleInterval;
    if (m_birthCounter > 1.0) {
        if (m_settings.useInterval) {
            m_birthCounter -= std::floor(m_birthCounter);
            spawnParticle();
        } else {
            for (; m_birthCounter > 1.0; m_birthCounter -= 1.0) {
                spawnParticle();
            }
        }
    }
}

void FireFXManager::spawnParticle() {
    if (static_cast<int>(m_particles.size()) >= m_settings.maxParticles) {
        return;
    }
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    QVector3D offset;
    // Rejection sampling inside the unit cube; about half of the tries land in the ball and are
    // kept.
    do { // a uniform point in the ball of fireRadius
        offset = QVector3D(unit(m_random), unit(m_random), unit(m_random));
    } while (offset.lengthSquared() > 1.0f);

    const QVector3D origin =
        m_settings.reference ? m_settings.reference->absolutePosition() : QVector3D();
    std::uniform_real_distribution<float> lifeShare(0.5f, 1.0f);
    FireParticle particle;
    particle.position = origin + offset * m_settings.fireRadius;
    particle.velocity =
        m_settings.initialDir + QVector3D(unit(m_random), 0.0f, unit(m_random)) * 0.1f;
    particle.life = m_settings.particleLife * lifeShare(m_random);
    m_particles.push_back(particle);
}

float FireFXManager::coreOpacity(const FireParticle& particle) const {
    // Clamped at zero, so an overdue flame gives 0. At birth the opacity is density / life: a life
    // of 2 gives 0.5, falling linearly to 0.
    const float remaining = std::max(0.0f, particle.life - particle.age);
    return particle.life > 0.0f
               ? m_settings.fireDensity * remaining / (particle.life * particle.life)
               : 0.0f;
}

} // namespace engine
