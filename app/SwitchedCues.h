// The HUD's cues as the player's sound switch lets them through. The switch
// lives in the player's settings alone: each cue asks it, so nothing keeps a
// copy in step. Switched off, a cue asks nothing of the sound output, so an
// output whose start was deferred stays unstarted.
#pragma once

#include "app/PlayerSettings.h"
#include "engine/sound/CuePlayer.h"

namespace app {

class SwitchedCues final : public engine::CuePlayer {
public:
    // Both must outlive the switched cues.
    SwitchedCues(const PlayerSettings& settings, engine::CuePlayer& cues)
        : m_settings(settings), m_cues(cues) {}

    void playCue(std::string_view name) override {
        if (m_settings.soundOn()) {
            m_cues.playCue(name);
        }
    }

private:
    const PlayerSettings& m_settings;
    engine::CuePlayer& m_cues;
};

} // namespace app
