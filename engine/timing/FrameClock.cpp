#include "engine/timing/FrameClock.h"

namespace engine {

void FrameClock::progress(double newTime) {
    if (!m_enabled) {
        return;
    }
    const double deltaTime = m_started ? newTime - m_lastTime : 0.0;
    m_started = true;
    m_lastTime = newTime;
    if (deltaTime != 0.0) {
        if (m_scene) {
            progressBehaviours(*m_scene, deltaTime);
        }
        for (const Advance& advance : m_subscribers) {
            advance(deltaTime);
        }
    }
    if (m_onProgress) {
        m_onProgress(deltaTime, newTime);
    }
}

} // namespace engine
