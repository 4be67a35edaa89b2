// The course of the game: one state machine stepped once per rendered frame.
//
// On the main side a spin draws the outcome at once, flips the nine cards in
// a decelerating spin that swaps their faces on the way, then, if lines won,
// wiggles each winning line, waits, and turns the board half a turn to the
// bonus side. There every spin spends one bonus turn and spins the nine
// reels; after the last one the board turns back. Animations move a fixed
// amount per step; only the pauses are timed, on the tick counter, in
// unsigned 32-bit arithmetic so that a wrap does no harm.
//
// With reduced motion the game is the same game, draw for draw, cue for cue
// and message for message, but moves less: the cards change to their new
// faces in one short half turn, a winning line is marked by enlarging its
// cards instead of swinging them, the board goes to its other side behind a
// short veil instead of turning half a turn, the reels take their place in two steps
// and the title stands still. Each short animation is a fixed number of
// steps. An animation under way finishes in the motion it began with.
//
// The states and the sides are in GameState.h. The window, the narrator and
// the tests read the variables through accessors; only the game's steps
// write them, and restore for tests and benchmarks.
#pragma once

#include "game/GameState.h"
#include "game/GridDeal.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {
class RandomGenerator;
class TickCounter;
} // namespace engine
namespace scene {
struct GameScene;
}
namespace ui {
class Hud;
}

namespace game {

// The game's variables, all zero or at their start values until startMainSide.
struct GameVariables {
    GameState state = GameState::NotStarted;
    Side side = Side::Main;
    std::uint8_t bonusTurns = 0; // won and not yet played
    CardGrid grid{};             // the last deal
    LineSums lineSums{};
    std::uint8_t winCount = 0;
    // Degrees per step: the cards of a main spin by cell, or the reels.
    std::array<float, kCellCount> spinSpeed{};
    std::int32_t spinTicks = 0;      // main-spin steps begun with card 0 still turning
    std::int32_t celebratedLine = 0; // the line being celebrated, 1 to 8
    std::int32_t lineSwings = 0;     // timed swings taken on that line, 0 to 21
    std::int32_t boardTurn = 0;      // degrees turned so far in a board turn
    std::uint32_t stateClock = 0;    // the tick stamp the pauses are measured from
    // The animation under way is the reduced one, and the steps it has taken.
    bool reducedAnimation = false;
    std::int32_t shortSteps = 0;

    bool operator==(const GameVariables&) const = default;
};

class Game {
public:
    // Told each main spin's outcome (its winning lines) as soon as it is drawn,
    // before the cards move.
    using OutcomeObserver = std::function<void(std::uint8_t lines)>;

    // The collaborators must outlive the game. The scene's card board must be
    // built (scene::buildCardBoard) before startMainSide.
    Game(scene::GameScene& scene, ui::Hud& hud, const engine::TickCounter& ticks,
         engine::RandomGenerator& random);

    // The game's part of start-up: deals a first grid with no winning line,
    // shows it on the cards and waits for a spin on the main side.
    void startMainSide();

    // One step of the game, once per frame: the title turns and an expired
    // message clears, then the current state does one step of its work.
    void stepGame();

    // Asks for a spin. Acts only in state 100 on the main side with no bonus
    // turns left (draws the outcome at once) or in state 200 on the bonus side
    // with turns left; any other request is dropped, not remembered.
    void requestSpin();

    // Reduced motion from the next animation on; the title stops or turns
    // again at once.
    void setReducedMotion(bool reduced);
    bool reducedMotion() const { return m_reducedMotion; }

    // Deals a grid with exactly n uniform lines into the grid, the line sums
    // and the win count. Throws std::invalid_argument for a count no grid has
    // (7, or above 8), before drawing anything.
    void dealGrid(std::uint8_t n);

    // True when line k (1 to 8) of the last deal is uniform.
    bool isWinningLine(std::uint8_t k) const;

    GameState state() const { return m_vars.state; }
    Side side() const { return m_vars.side; }
    std::uint8_t bonusTurns() const { return m_vars.bonusTurns; }
    const CardGrid& grid() const { return m_vars.grid; }
    // True while nothing on the board moves (isAtRest).
    bool isAtRest() const { return game::isAtRest(m_vars.state); }
    const GameVariables& variables() const { return m_vars; }

    // The one observer of decided outcomes (the player's record); empty: none.
    void setOutcomeObserver(OutcomeObserver observer) { m_outcomeObserver = std::move(observer); }

    // Puts the machine into the given situation, as if its steps had led
    // there: tests and benchmarks start a state without playing up to it.
    void restore(const GameVariables& variables) { m_vars = variables; }

private:
    void takeDeal(const Deal& deal);
    void startMainSpin();
    void stepMainSpin();
    bool stepCardWhirl();
    bool stepShortCardTurn();
    void stepCelebration();
    void startBonusSpin();
    void stepReelSpin();
    bool stepReelWhirl();
    bool stepShortReelTurn();
    void startBoardTurn();
    void stepBoardTurn();
    void stepHalfTurn();
    void stepVeiledTurn();
    void changeSide();
    void showBonusTurnsLeft();
    bool moreThanSinceStateClock(std::uint32_t milliseconds) const;

    scene::GameScene& m_scene;
    ui::Hud& m_hud;
    const engine::TickCounter& m_ticks;
    engine::RandomGenerator& m_random;
    OutcomeObserver m_outcomeObserver;
    GameVariables m_vars;
    bool m_reducedMotion = false;
};

} // namespace game
