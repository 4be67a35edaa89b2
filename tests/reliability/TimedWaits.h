// The game's timed waits, checked against the time that really passed, and
// the tick counter moved to just before its wrap as a wait begins.
//
// The game times four kinds of wait on the 32-bit tick counter: the beat of a
// celebration (40 ms between swings), the pauses of states 150 and 210 before
// the board turns (2000 ms), and a message on the line for its duration. Each
// must end at the first step after its time, never sooner, even when the
// counter wraps in the middle. The true time here is a 64-bit sum of the
// steps, which no wrap disturbs.
//
// moveToWrapWithin() shifts the time origin: the counter and every stamp the
// game holds (StateClock, infoStart) move by the same amount, so all elapsed
// times stay as they were, exactly as if the session had started at another
// counter value, and the counter now wraps partway through the new wait.
#pragma once

#include "app/MainWindow.h"
#include "engine/timing/TickCounter.h"
#include "game/GameState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace reliability {

enum class Wait { Beat, PauseBeforeBonus, PauseBeforeMain, Message };
inline constexpr std::size_t kWaitKinds = 4;
const char* waitName(Wait wait);

class TimedWaits {
public:
    TimedWaits(app::MainWindow& mainWindow, engine::ManualTickCounter& ticks);

    // Call before each step, then afterStep() with the step's milliseconds.
    void beforeStep();
    // Checks the waits; the first one that ended early or late, described.
    std::string afterStep(std::uint32_t milliseconds);

    // The wait that began in the last step, if any (the first of several).
    bool waitBegan() const { return m_began; }
    Wait beganWait() const { return m_beganWait; }
    // How much of the wait that began is still to run, in milliseconds.
    std::uint32_t beganLength() const { return m_beganLength; }

    // Moves the time origin so that the counter wraps `beforeWrap`
    // milliseconds from now (1 to 2^32 - 1).
    void moveToWrapWithin(Wait wait, std::uint32_t beforeWrap);

    // How often the counter was moved near its wrap as each kind of wait
    // began, and how often it really wrapped while one was running.
    const std::array<int, kWaitKinds>& wrapsArranged() const { return m_arranged; }
    const std::array<int, kWaitKinds>& wrapsInside() const { return m_inside; }

private:
    std::string checkStateClock(game::GameState state);
    std::string checkMessage();
    void began(Wait wait, std::uint64_t length);

    app::MainWindow& m_mainWindow;
    engine::ManualTickCounter& m_ticks;
    std::uint64_t m_now = 0; // true milliseconds since the window was built

    // Before the step.
    game::GameState m_stateBefore = game::GameState::NotStarted;
    std::uint32_t m_ticksBefore = 0;
    std::int32_t m_flashLineBefore = 0;
    std::int32_t m_flashTicksBefore = 0;

    // The last StateClock stamp and when it was taken.
    std::uint32_t m_stateClock = 0;
    bool m_haveStamp = false;
    std::uint64_t m_stampTime = 0;

    // The timed message on the line, if any.
    bool m_messageUp = false;
    std::string m_messageText;
    std::int32_t m_messageDuration = 0;
    std::uint32_t m_messageStart = 0;
    std::uint64_t m_messageTime = 0;

    bool m_began = false;
    Wait m_beganWait = Wait::Beat;
    std::uint32_t m_beganLength = 0;
    std::array<int, kWaitKinds> m_arranged{};
    std::array<int, kWaitKinds> m_inside{};
};

} // namespace reliability
