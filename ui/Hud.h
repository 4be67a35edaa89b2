// The HUD (heads-up display): what the game says to the player outside the board: the one-line 3D
// message, short sound cues from the title, and the title's slow spin.
//
// Messages are timed on the tick counter: one shown for D >= 1 milliseconds
// stays until the first step at which more than D have passed; one shown with
// a duration below 1 lasts until the next step at which the counter has moved.
// Cues go to the cue player given at construction: the sound cues on the
// sound manager in the game, a recorder in tests.
// The game's own messages are said in the wording's words, the player's
// language.
#pragma once

#include "engine/core/SceneObjects.h"
#include "engine/sound/CuePlayer.h"
#include "engine/timing/TickCounter.h"
#include "ui/Wording.h"

#include <cstdint>
#include <string_view>

namespace ui {

class Hud {
public:
    // All four must outlive the HUD.
    Hud(engine::SpaceText& messageText, engine::SpaceText& title, const engine::TickCounter& ticks,
        engine::CuePlayer& cues, const Wording& wording = Wording::english());

    // Puts text on the message line for duration milliseconds.
    void showInfo(std::string_view text, std::int32_t duration);
    // Puts the phrase, holding count where it holds one, on the message line.
    void showInfo(Phrase phrase, int count, std::int32_t duration);
    const Wording& wording() const { return m_wording; }
    // Plays the named sample once from the title.
    void playSoundCue(std::string_view name);
    // The opening of every game step: the title turns one degree, unless it
    // stands still, then an expired message is cleared.
    void update();
    // With reduced motion the title stands still where it is.
    void setTitleStill(bool still) { m_titleStill = still; }
    bool titleStill() const { return m_titleStill; }

    std::uint32_t infoStart = 0;
    std::int32_t infoDuration = 0;

private:
    void expireInfo();

    engine::SpaceText& m_messageText;
    engine::SpaceText& m_title;
    const engine::TickCounter& m_ticks;
    engine::CuePlayer& m_cues;
    const Wording& m_wording;
    bool m_titleStill = false;
};

} // namespace ui
