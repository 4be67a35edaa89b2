#include "ui/Hud.h"

namespace ui {

Hud::Hud(engine::SpaceText& messageText, engine::SpaceText& title, const engine::TickCounter& ticks,
         engine::CuePlayer& cues, const Wording& wording)
    : m_messageText(messageText), m_title(title), m_ticks(ticks), m_cues(cues), m_wording(wording) {
}

void Hud::ShowInfo(std::string_view text, std::int32_t duration) {
    m_messageText.setText(text);
    if (duration < 1) {
        InfoDuration = 0;
        return;
    }
    InfoDuration = duration;
    InfoStart = m_ticks.ticks();
}

void Hud::ShowInfo(Phrase phrase, int count, std::int32_t duration) {
    ShowInfo(m_wording(phrase, count), duration);
}

void Hud::PlaySoundCue(std::string_view name) {
    m_cues.playCue(name);
}

void Hud::Update() {
    if (!m_titleStill) {
        m_title.setTurnAngle(m_title.turnAngle() + 1.0f);
    }
    ExpireInfo();
}

void Hud::ExpireInfo() {
    // InfoDuration is never negative, so comparing it as unsigned is exact.
    const std::uint32_t elapsed = engine::elapsedSince(InfoStart, m_ticks.ticks());
    if (elapsed > static_cast<std::uint32_t>(InfoDuration)) {
        InfoDuration = 0;
        m_messageText.setText({});
    }
}

} // namespace ui
