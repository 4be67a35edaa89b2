/*
 * Tracks a true 64-bit time, summed from the step lengths, and compares it with what the game's
 * own stamps imply. beforeStep() snapshots the state, the counter and the celebration fields;
 * afterStep() adds the step, counts counter wraps that fell inside a running wait, then checks the
 * StateClock waits before the message. began() keeps only the first wait that starts in a step,
 * and the caller may then use moveToWrapWithin(), which shifts the counter and every stamp by one
 * offset. The calls must come in the order beforeStep, step, afterStep, then optionally
 * moveToWrapWithin.
 */
#include "TimedWaits.h"

#include "game/Game.h"
#include "scene/GameScene.h"
#include "ui/Hud.h"

#include <algorithm>

namespace reliability {

namespace {

// A beat is on time only more than 40 ms after the previous stamp, and a pause only ends once more
// than 2000 ms have passed.
constexpr std::uint64_t kBeat = 40;
constexpr std::uint64_t kPause = 2000;

std::size_t index(Wait wait) {
    return static_cast<std::size_t>(wait);
}

std::string ms(std::uint64_t milliseconds) {
    return std::to_string(milliseconds) + " ms";
}

} // namespace

const char* waitName(Wait wait) {
    switch (wait) {
    case Wait::Beat:
        return "celebration beat";
    case Wait::PauseBeforeBonus:
        return "state 150 pause";
    case Wait::PauseBeforeMain:
        return "state 210 pause";
    case Wait::Message:
        return "timed message";
    }
    return "?";
}

// A message already showing when the window is built is adopted, with m_messageTime left at 0 to
// match m_now. m_haveStamp stays false, so the first StateClock change sets a stamp without being
// timed.
TimedWaits::TimedWaits(app::MainWindow& mainWindow, engine::ManualTickCounter& ticks)
    : m_mainWindow(mainWindow), m_ticks(ticks),
      m_stateClock(mainWindow.game().variables().stateClock) {
    const ui::Hud& p = mainWindow.hud();
    if (p.infoDuration >= 1) {
        m_messageUp = true;
        m_messageText = mainWindow.scene().messageText->text();
        m_messageDuration = p.infoDuration;
        m_messageStart = p.infoStart;
    }
}

void TimedWaits::beforeStep() {
    const game::Game& g = m_mainWindow.game();
    m_stateBefore = g.state();
    m_ticksBefore = m_ticks.ticks();
    m_flashLineBefore = g.variables().celebratedLine;
    m_flashTicksBefore = g.variables().lineSwings;
    // Cleared here so that waitBegan() reports only a wait begun by the coming step.
    m_began = false;
}

std::string TimedWaits::afterStep(std::uint32_t milliseconds) {
    m_now += milliseconds;
    // A step advances the counter by less than 2^32, so the unsigned value drops only if it passed
    // its wrap. moveToWrapWithin() runs after afterStep() and before the next beforeStep(), so its
    // jump is never taken for a wrap.
    if (m_ticks.ticks() < m_ticksBefore) { // the counter wrapped during this step
        switch (m_stateBefore) {
        case game::GameState::Celebrate:
            ++m_inside[index(Wait::Beat)];
            break;
        case game::GameState::PauseBeforeBonus:
            ++m_inside[index(Wait::PauseBeforeBonus)];
            break;
        case game::GameState::PauseBeforeMain:
            ++m_inside[index(Wait::PauseBeforeMain)];
            break;
        default:
            break;
        }
        // m_messageUp still describes the message as the previous afterStep() left it, which is
        // the one running through this step.
        if (m_messageUp && !m_messageText.empty()) {
            ++m_inside[index(Wait::Message)];
        }
    }
    std::string failure = checkStateClock(m_mainWindow.game().state());
    // A StateClock failure wins, and the message is only checked when the clock waits are in
    // order.
    return failure.empty() ? checkMessage() : failure;
}

std::string TimedWaits::checkStateClock(game::GameState state) {
    const game::Game& g = m_mainWindow.game();
    // A stamp counts as new when StateClock differs from the last value seen, which
    // moveToWrapWithin() shifts together with the game's value.
    const bool stamped = g.variables().stateClock != m_stateClock;
    const std::uint64_t sinceStamp = m_now - m_stampTime;
    const bool celebrating = m_stateBefore == game::GameState::Celebrate;
    const bool pausing = m_stateBefore == game::GameState::PauseBeforeBonus ||
                         m_stateBefore == game::GameState::PauseBeforeMain;

    // Early beat: with the previous stamp at 1000 ms, a new one at 1040 ms gives sinceStamp 40 and
    // fails, while one at 1041 ms passes.
    if (stamped && celebrating && m_haveStamp && sinceStamp <= kBeat) {
        return "celebration beat after " + ms(sinceStamp) + ", not more than 40 ms";
    }
    // Overdue only if nothing else moved the celebration on (same line, same swing count) and no
    // stamp came; with a stamp at 1000 ms, reaching 1041 ms still in Celebrate fails.
    if (!stamped && celebrating && state == game::GameState::Celebrate && m_haveStamp &&
        g.variables().celebratedLine == m_flashLineBefore &&
        g.variables().lineSwings == m_flashTicksBefore && sinceStamp > kBeat) {
        return "celebration beat overdue: " + ms(sinceStamp) + " since the last";
    }
    // Leaving a pause for StartBoardTurn at or before 2000 ms is early, and still sitting in it
    // after 2000 ms is late.
    if (pausing && m_haveStamp) {
        if (state == game::GameState::StartBoardTurn && sinceStamp <= kPause) {
            return "pause of state " + std::to_string(game::stateNumber(m_stateBefore)) +
                   " ended after " + ms(sinceStamp);
        }
        if (state == m_stateBefore && sinceStamp > kPause) {
            return "pause of state " + std::to_string(game::stateNumber(m_stateBefore)) +
                   " still running after " + ms(sinceStamp);
        }
    }

    // The stamp is taken only after the checks, so they measure against the previous one.
    if (stamped) {
        m_stateClock = g.variables().stateClock;
        m_stampTime = m_now;
        m_haveStamp = true;
        if (state == game::GameState::Celebrate) {
            began(Wait::Beat, kBeat);
        }
    }
    if (state != m_stateBefore && state == game::GameState::PauseBeforeBonus) {
        // What remains is 2000 ms minus the time since the stamp, clamped to at least 1; a stamp
        // 300 ms old leaves 1700 ms, and a stamp from this very step leaves 2000.
        began(Wait::PauseBeforeBonus, kPause - std::min(m_now - m_stampTime, kPause - 1));
    }
    if (state != m_stateBefore && state == game::GameState::PauseBeforeMain) {
        began(Wait::PauseBeforeMain, kPause);
    }
    return {};
}

std::string TimedWaits::checkMessage() {
    const ui::Hud& p = m_mainWindow.hud();
    const std::string& text = m_mainWindow.scene().messageText->text();
    // A new message is any change of start, duration or text, or one appearing when none was up.
    // Its timing restarts at m_now, but only a message with text begins a wait.
    if (p.infoDuration >= 1 && (!m_messageUp || p.infoStart != m_messageStart ||
                                p.infoDuration != m_messageDuration || text != m_messageText)) {
        m_messageUp = true;
        m_messageText = text;
        m_messageDuration = p.infoDuration;
        m_messageStart = p.infoStart;
        m_messageTime = m_now;
        if (!text.empty()) {
            began(Wait::Message, static_cast<std::uint32_t>(p.infoDuration));
        }
        return {};
    }
    if (!m_messageUp) {
        return {};
    }
    const std::uint64_t shown = m_now - m_messageTime;
    const auto duration = static_cast<std::uint64_t>(m_messageDuration);
    // A duration of 0 means no timed message. Clearing to empty text at or before the duration is
    // early, so with 3000 ms a clear at 3000 fails. Replacement by other text is not judged.
    if (p.infoDuration == 0) {
        m_messageUp = false; // cleared, or replaced by a one-step message
        if (text.empty() && shown <= duration) {
            return "message \"" + m_messageText + "\" for " + ms(duration) + " cleared after " +
                   ms(shown);
        }
        return {};
    }
    // Late: a 3000 ms message still up at 3001 ms fails.
    if (shown > duration) {
        return "message \"" + m_messageText + "\" for " + ms(duration) + " still up after " +
               ms(shown);
    }
    return {};
}

// The first wait of a step wins. The length is at least 1, so the caller can use it as a modulus.
void TimedWaits::began(Wait wait, std::uint64_t length) {
    if (!m_began) {
        m_began = true;
        m_beganWait = wait;
        m_beganLength = static_cast<std::uint32_t>(std::max<std::uint64_t>(length, 1));
    }
}

void TimedWaits::moveToWrapWithin(Wait wait, std::uint32_t beforeWrap) {
    // The target is 2^32 minus beforeWrap; for 500 that is 4294966796, so the counter wraps 500 ms
    // later. The offset is taken modulo 2^32, so adding it to each stamp keeps every difference.
    const std::uint32_t target = 0u - beforeWrap;
    const std::uint32_t offset = target - m_ticks.ticks();
    m_ticks.set(target);
    game::GameVariables moved = m_mainWindow.game().variables();
    moved.stateClock += offset;
    m_mainWindow.game().restore(moved);
    m_mainWindow.hud().infoStart += offset;
    // The tracked copies move too, or the shifted StateClock would look like a new stamp and the
    // shifted infoStart like a new message.
    m_stateClock += offset;
    m_messageStart += offset;
    ++m_arranged[index(wait)];
}

} // namespace reliability
