// Sound cues on the sound manager: each named sample of one library played
// once from one scene object, as a cue released when done.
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

private:
    SoundManager& m_manager;
    SceneObject& m_origin;
    const SoundLibrary& m_library;
};

} // namespace engine
