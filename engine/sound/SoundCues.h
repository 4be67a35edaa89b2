// Sound cues on the sound manager: each named sample of one library played
// once from one scene object, as a cue released when done. Muted, a cue
// plays nothing and asks nothing of the output, so it does not start an
// output whose start was deferred either.
#pragma once

#include "engine/sound/CuePlayer.h"

namespace engine {

class SceneObject;
class SoundLibrary;
class SoundManager;

class SoundCues final : public CuePlayer {
public:
    // All three must outlive the cues.
    SoundCues(SoundManager& manager, SceneObject& origin, const SoundLibrary& library);

    void playCue(std::string_view name) override;

    bool isMuted() const { return m_muted; }
    // From the next cue on; what sounds goes on.
    void setMuted(bool muted) { m_muted = muted; }

private:
    SoundManager& m_manager;
    SceneObject& m_origin;
    const SoundLibrary& m_library;
    bool m_muted = false;
};

} // namespace engine
