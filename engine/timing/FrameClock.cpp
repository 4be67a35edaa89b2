/*
 * Runs one frame cycle: it measures the time since the previous call, advances the scene's
 * behaviours and the subscribers only when that time is nonzero, and then raises the progress
 * handler once per step.
 */
#include "engine/timing/FrameClock.h"

#include "engine/timing/StepClock.h"

namespace engine {

void FrameClock::progress(double newTime, int steps) {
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
    if (!m_onProgress) {
        return;
    }
    for (int step = 0; step < steps && m_enabled; ++step) {
        // With three steps the lags are two, one and zero step periods; a handler that disables
        // the clock ends the remaining steps.
        m_onProgress(deltaTime, newTime, (steps - 1 - step) * StepClock::kStepPeriod);
    }
}

} // namespace engine
