// The game loop's frame clock: one progress cycle per rendered frame.
//
// A cycle reads the clock, advances the behaviours of the scene and then the
// subscribed managers (fire, sound) by the elapsed time, and last raises the
// progress handler, where the game takes its step. The time step is never
// split, capped or skipped; a cycle with no elapsed time advances nothing but
// still raises the handler.
#pragma once

#include "engine/core/SceneObject.h"

#include <functional>
#include <vector>

namespace engine {

class FrameClock {
public:
    using Advance = std::function<void(double deltaTime)>;
    using ProgressHandler = std::function<void(double deltaTime, double newTime)>;

    void setScene(SceneObject* scene) { m_scene = scene; }
    void subscribe(Advance advance) { m_subscribers.push_back(std::move(advance)); }
    void setOnProgress(ProgressHandler handler) { m_onProgress = std::move(handler); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Runs one cycle at the given clock time in seconds. The first cycle has
    // no elapsed time.
    void progress(double newTime);

private:
    SceneObject* m_scene = nullptr;
    std::vector<Advance> m_subscribers;
    ProgressHandler m_onProgress;
    bool m_enabled = true;
    bool m_started = false;
    double m_lastTime = 0.0;
};

} // namespace engine
