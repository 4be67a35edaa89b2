// The course of the game: one state machine stepped once per rendered frame.
//
// On the main side (GameMode 1) a spin draws the outcome at once, flips the
// nine cards in a decelerating spin that swaps their faces on the way, then,
// if lines won, wiggles each winning line, waits, and turns the board half a
// turn to the bonus side (GameMode 2). There every spin spends one bonus turn
// and spins the nine reels; after the last one the board turns back.
// Animations move a fixed amount per step; only the pauses are timed, on the
// tick counter, in unsigned 32-bit arithmetic so that a wrap does no harm.
//
// The variables keep the game's own names and are public: the window, the
// input handlers and the tests read them. States are plain integers:
//   100 waiting for a main spin    101 start of a main spin   102 cards spinning
//   110 celebrating winning lines  150 pause before the board turns
//   200 waiting for a bonus spin   201 start of a bonus spin  202 reels spinning
//   210 pause before the board turns back
//   500 a board turn starts        501 board turning          502 side changed
#pragma once

#include "engine/timing/RandomGenerator.h"
#include "engine/timing/TickCounter.h"
#include "game/GridDeal.h"
#include "scene/GameScene.h"
#include "ui/Presentation.h"

#include <array>
#include <cstdint>
#include <functional>

namespace game {

inline constexpr std::int32_t kStateAwaitMainSpin = 100;
inline constexpr std::int32_t kStateStartMainSpin = 101;
inline constexpr std::int32_t kStateMainSpin = 102;
inline constexpr std::int32_t kStateCelebrate = 110;
inline constexpr std::int32_t kStatePauseBeforeBonus = 150;
inline constexpr std::int32_t kStateAwaitBonusSpin = 200;
inline constexpr std::int32_t kStateStartBonusSpin = 201;
inline constexpr std::int32_t kStateReelSpin = 202;
inline constexpr std::int32_t kStatePauseBeforeMain = 210;
inline constexpr std::int32_t kStateStartBoardTurn = 500;
inline constexpr std::int32_t kStateBoardTurn = 501;
inline constexpr std::int32_t kStateChangeSide = 502;

inline constexpr std::uint8_t kMainSide = 1;
inline constexpr std::uint8_t kBonusSide = 2;

class Game {
public:
    using RepaintRequest = std::function<void()>;

    // The collaborators must outlive the game. The scene's card board must be
    // built (scene::BuildCardBoard) before StartMainSide.
    Game(scene::GameScene& scene, ui::Presentation& presentation, const engine::TickCounter& ticks,
         engine::RandomGenerator& random, RepaintRequest repaint);

    // The game's part of start-up: deals a first grid with no winning line,
    // shows it on the cards and waits for a spin on the main side.
    void StartMainSide();

    // One step of the game, once per frame: the title turns and an expired
    // message clears, then the current state does one step of its work.
    void StepGame();

    // Asks for a spin. Acts only in state 100 on the main side with no bonus
    // turns left (draws the outcome at once) or in state 200 on the bonus side
    // with turns left; any other request is dropped, not remembered.
    void RequestSpin();

    // Deals a grid with exactly n uniform lines into Grid, LineSum and
    // WinCount. Throws std::invalid_argument for a count no grid has (7, or
    // above 8), before drawing anything.
    void DealGrid(std::uint8_t n);

    // True when line k (1 to 8) of the last deal is uniform.
    bool IsWinningLine(std::uint8_t k) const;

    std::int32_t GameState = 0;
    std::uint8_t GameMode = 0;
    std::uint8_t BonusTurns = 0;
    CardGrid Grid{};
    LineSums LineSum{};
    std::uint8_t WinCount = 0;
    std::array<float, kCellCount> SpinSpeed{};
    std::int32_t SpinTicks = 0;
    std::int32_t FlashLine = 0;
    std::int32_t FlashTicks = 0;
    std::int32_t BoardTurn = 0;
    std::uint32_t StateClock = 0;

private:
    void DrawOutcome();
    void StartMainSpin();
    void StepMainSpin();
    void StepCelebration();
    void StartBonusSpin();
    void StepReelSpin();
    void StartBoardTurn();
    void StepBoardTurn();
    void ChangeSide();
    void ShowBonusTurnsLeft();
    bool MoreThanSinceStateClock(std::uint32_t milliseconds) const;

    scene::GameScene& m_scene;
    ui::Presentation& m_presentation;
    const engine::TickCounter& m_ticks;
    engine::RandomGenerator& m_random;
    RepaintRequest m_repaint;
};

} // namespace game
