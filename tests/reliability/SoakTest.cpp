// The soak: the real main window, shown under Xvfb, played for hundreds of
// thousands of game steps by a random player with a fixed seed, with random
// jumps of the tick counter and wraps of it in the middle of every kind of
// wait. After every step the game's invariants and its timed waits are
// checked; nothing may throw and no error or warning box may be asked for.
//
// Steps run on an injected clock (see WindowDriver); a real frame is drawn
// every kFrameEvery steps, and the event loop runs every kEventsEvery steps
// and after each action, so the renderer and the window's event handling are
// exercised as the game goes on, without waiting for the display.
#include "GameInvariants.h"
#include "RandomPlayer.h"
#include "TimedWaits.h"
#include "game/Game.h"
#include "scene/GameScene.h"
#include "tests/support/WindowDriver.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

namespace reliability {
namespace {

using testsupport::WindowDriver;

constexpr std::uint32_t kSeed = 20'240'611;
constexpr long kDefaultSteps = 200'000;
constexpr int kActionOneIn = 6;     // a player action before one step in six
constexpr int kWrapOneIn = 3;       // one wait in three gets the counter's wrap
constexpr long kEventsEvery = 100;  // steps between runs of the event loop
constexpr long kFrameEvery = 1'000; // steps between drawn frames
constexpr std::size_t kHistory = 12;
// The counter starts 1 s before its wrap, inside the welcome message.
constexpr std::uint32_t kStartTicks = 0u - 1'000u;

// QUORVELS_SOAK_STEPS overrides the number of steps, for longer runs by hand.
long soakSteps() {
    const char* steps = std::getenv("QUORVELS_SOAK_STEPS");
    return steps != nullptr ? std::atol(steps) : kDefaultSteps;
}

// Milliseconds to the next step: mostly a frame's worth, sometimes none,
// sometimes a stall of up to 3 s.
std::uint32_t tickJump(std::mt19937& random) {
    const auto between = [&](std::uint32_t low, std::uint32_t high) {
        return std::uniform_int_distribution<std::uint32_t>(low, high)(random);
    };
    const std::uint32_t kind = between(0, 99);
    if (kind < 5) {
        return 0;
    }
    if (kind < 75) {
        return between(1, 40);
    }
    if (kind < 95) {
        return between(41, 400);
    }
    return between(401, 3000);
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.isExposed());
        ASSERT_TRUE(mainWindow().scene().soundOutput.isStarted())
            << "the sound output did not start: run with ALSOFT_DRIVERS=null";
        ASSERT_EQ(mainWindow().game().state(), game::GameState::AwaitMainSpin);
    }

    app::MainWindow& mainWindow() { return driver.mainWindow(); }

    // What happened lately, for the failure message.
    void remember(long step, const std::string& what) {
        std::ostringstream line;
        line << "step " << step << " (state " << mainWindow().game().state() << ", ticks "
             << driver.ticks().ticks() << "): " << what;
        history.push_back(line.str());
        if (history.size() > kHistory) {
            history.pop_front();
        }
    }

    std::string recentHistory() const {
        std::string text = "\nseed " + std::to_string(kSeed) + ", latest first:";
        for (auto it = history.rbegin(); it != history.rend(); ++it) {
            text += "\n  " + *it;
        }
        return text;
    }

    WindowDriver driver{kStartTicks, kSeed};
    std::deque<std::string> history;
};

TEST_F(Soak, RandomPlayKeepsEveryInvariantThroughHundredsOfThousandsOfSteps) {
    const long steps = soakSteps();
    std::mt19937 random(kSeed);
    RandomPlayer player(mainWindow(), random);
    const GameInvariants invariants(mainWindow());
    TimedWaits waits(mainWindow(), driver.ticks());
    std::map<game::GameState, long> entered; // state -> times entered
    std::map<game::GameState, long> stepsIn; // state -> steps spent in it
    long spinsStarted = 0;
    const auto started = std::chrono::steady_clock::now();

    for (long step = 1; step <= steps; ++step) {
        if (random() % kActionOneIn == 0) {
            const game::GameState before = mainWindow().game().state();
            player.act();
            remember(step, player.lastAction());
            if (mainWindow().game().state() != before) { // a spin was asked for
                ++entered[mainWindow().game().state()];
            }
        }
        const std::uint32_t jump = tickJump(random);
        const game::GameState before = mainWindow().game().state();
        waits.beforeStep();
        try {
            driver.step(jump);
        } catch (const std::exception& error) {
            FAIL() << "step " << step << " threw: " << error.what() << recentHistory();
        }
        const game::GameState state = mainWindow().game().state();
        ++stepsIn[state];
        if (state != before) {
            ++entered[state];
            remember(step, "+" + std::to_string(jump) + " ms, now state " +
                               std::to_string(game::stateNumber(state)));
            spinsStarted +=
                state == game::GameState::MainSpin || state == game::GameState::ReelSpin;
        }

        if (const std::string failure = invariants.check(); !failure.empty()) {
            FAIL() << "step " << step << ": " << failure << recentHistory();
        }
        if (const std::string failure = waits.afterStep(jump); !failure.empty()) {
            FAIL() << "step " << step << ": " << failure << recentHistory();
        }
        if (!driver.errors().isEmpty() || !driver.warnings().isEmpty()) {
            FAIL() << "step " << step << " asked for a box: "
                   << (driver.errors() + driver.warnings()).join(" | ").toStdString()
                   << recentHistory();
        }
        if (waits.waitBegan() && random() % kWrapOneIn == 0) {
            const std::uint32_t beforeWrap =
                1 + static_cast<std::uint32_t>(random() % waits.beganLength());
            waits.moveToWrapWithin(waits.beganWait(), beforeWrap);
            remember(step, std::string("counter to wrap in ") + std::to_string(beforeWrap) +
                               " ms, inside a " + waitName(waits.beganWait()));
        }
        if (step % kEventsEvery == 0) {
            QCoreApplication::processEvents();
        }
        if (step % kFrameEvery == 0) {
            ASSERT_TRUE(driver.presentFrame()) << "no frame was presented at step " << step;
        }
    }
    player.releaseButtons();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::cout << "Soak: " << steps << " steps, seed " << kSeed << ", " << std::fixed
              << std::setprecision(1) << seconds << " s, " << driver.framesPresented()
              << " frames drawn, " << spinsStarted << " spins (cards and reels)\n  actions:";
    int actions = 0;
    for (std::size_t kind = 0; kind < kActionKinds; ++kind) {
        actions += player.counts()[kind];
        std::cout << (kind ? ", " : " ") << actionName(static_cast<Action>(kind)) << ' '
                  << player.counts()[kind];
    }
    std::cout << " (" << actions << " in all)\n  states entered:";
    for (const auto& [state, times] : entered) {
        std::cout << ' ' << state << " x" << times << " (" << stepsIn[state] << " steps)";
    }
    std::cout << "\n  counter wraps arranged / inside:";
    for (std::size_t kind = 0; kind < kWaitKinds; ++kind) {
        std::cout << (kind ? ", " : " ") << waitName(static_cast<Wait>(kind)) << ' '
                  << waits.wrapsArranged()[kind] << " / " << waits.wrapsInside()[kind];
    }
    std::cout << std::endl;

    // The run really went everywhere it was meant to.
    for (const game::GameState state :
         {game::GameState::AwaitMainSpin, game::GameState::StartMainSpin, game::GameState::MainSpin,
          game::GameState::Celebrate, game::GameState::PauseBeforeBonus,
          game::GameState::AwaitBonusSpin, game::GameState::StartBonusSpin,
          game::GameState::ReelSpin, game::GameState::PauseBeforeMain,
          game::GameState::StartBoardTurn, game::GameState::BoardTurn,
          game::GameState::ChangeSide}) {
        EXPECT_GT(entered[state], 0) << "state " << state << " never reached";
    }
    for (std::size_t kind = 0; kind < kActionKinds; ++kind) {
        EXPECT_GT(player.counts()[kind], 0) << actionName(static_cast<Action>(kind));
    }
    for (std::size_t kind = 0; kind < kWaitKinds; ++kind) {
        EXPECT_GT(waits.wrapsInside()[kind], 0)
            << "the counter never wrapped inside a " << waitName(static_cast<Wait>(kind));
    }
}

} // namespace
} // namespace reliability
