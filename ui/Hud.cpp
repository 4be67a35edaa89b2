/*
 * Keeps the 3D message line timed against the tick counter, turns the title and passes sound cues
 * on to the cue player. showInfo records when and how long a message should stay. update, run once
 * per game step, turns the title and clears a message whose time has passed.
 */
#include "ui/Hud.h"

namespace ui {

Hud::Hud(engine::SpaceText& messageText, engine::SpaceText& title, const engine::TickCounter& ticks,
         engine::CuePlayer& cues, const Wording& wording)
    : m_messageText(messageText), m_title(title), m_ticks(ticks), m_cues(cues), m_wording(wording) {
}

void Hud::showInfo(std::string_view text, std::int32_t duration) {
    m_messageText.setText(text);
    // A duration below 1 stores 0 and keeps the old infoStart, so the first update at which any
    // tick has passed since that start clears the text.
    if (duration < 1) {
        infoDuration = 0;
        return;
    }
    infoDuration = duration;
    infoStart = m_ticks.ticks();
}

void Hud::showInfo(Phrase phrase, int count, std::int32_t duration) {
    showInfo(m_wording(phrase, count), duration);
}

void Hud::playSoundCue(std::string_view name) {
    m_cues.playCue(name);
}

void Hud::update() {
    if (!m_titleStill) {
        m_title.setTurnAngle(m_title.turnAngle() + 1.0f);
    }
    expireInfo();
}

void Hud::expireInfo() {
    // infoDuration is never negative, so comparing it as unsigned is exact.
    const std::uint32_t elapsed = engine::elapsedSince(infoStart, m_ticks.ticks());
    // Strictly greater: a message shown at tick 1000 for 500 ms is still up at 1500 and is cleared
    // at the first step from 1501 on.
    if (elapsed > static_cast<std::uint32_t>(infoDuration)) {
        infoDuration = 0;
        m_messageText.setText({});
    }
}

} // namespace ui
