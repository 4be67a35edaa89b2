// The game loop's frame clock: one progress cycle per rendered frame.
//
// A cycle reads the clock, advances the behaviours of the scene and then the
// subscribed managers (fire, sound) by the elapsed time, and last raises the
// progress handler once for each game step the frame takes (StepClock says
// how many): none, one or a few, one after the other. The time step of the
// scene and the managers is never split, capped or skipped; a cycle with no
// elapsed time advances nothing but still raises the handler for its steps.
#pragma once

#include "engine/core/SceneObject.h"

#include <functional>
#include <vector>

namespace engine {

class FrameClock {
public:
    using Advance = std::function<void(double deltaTime)>;
    // stepLag: how long before newTime the step stands for, in seconds: in a
    // frame of several steps, a step period for each step still to come.
    using ProgressHandler = std::function<void(double deltaTime, double newTime, double stepLag)>;

    void setScene(SceneObject* scene) { m_scene = scene; }
    void subscribe(Advance advance) { m_subscribers.push_back(std::move(advance)); }
    void setOnProgress(ProgressHandler handler) { m_onProgress = std::move(handler); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Runs one cycle at the given clock time in seconds, taking steps game
    // steps. The first cycle has no elapsed time.
    void progress(double newTime, int steps = 1);

private:
    SceneObject* m_scene = nullptr;
    std::vector<Advance> m_subscribers;
    ProgressHandler m_onProgress;
    bool m_enabled = true;
    bool m_started = false;
    double m_lastTime = 0.0;
};

} // namespace engine
