// The states of the game's state machine and the two sides of the board.
//
// The states keep their numbers: the hundreds tell the side (1xx main side,
// 2xx bonus side, 5xx a board turn on either side), and tests, benchmarks and
// logs name a state by its number.
#pragma once

#include <cstdint>
#include <ostream>

namespace game {

enum class GameState : std::int32_t {
    NotStarted = 0,         // before startMainSide: a step does nothing
    AwaitMainSpin = 100,    // waiting for a main spin
    StartMainSpin = 101,    // start of a main spin
    MainSpin = 102,         // cards spinning
    Celebrate = 110,        // swinging the winning lines
    PauseBeforeBonus = 150, // pause before the board turns
    AwaitBonusSpin = 200,   // waiting for a bonus spin
    StartBonusSpin = 201,   // start of a bonus spin
    ReelSpin = 202,         // reels spinning
    PauseBeforeMain = 210,  // pause before the board turns back
    StartBoardTurn = 500,   // a board turn starts
    BoardTurn = 501,        // board turning
    ChangeSide = 502,       // side changed
};

// The face of the board turned to the camera: the cards or the reels.
enum class Side : std::uint8_t { Main = 1, Bonus = 2 };

// The state's number, for messages and logs.
constexpr std::int32_t stateNumber(GameState state) {
    return static_cast<std::int32_t>(state);
}

inline std::ostream& operator<<(std::ostream& out, GameState state) {
    return out << stateNumber(state);
}

// True in the states in which nothing on the board moves: waiting for a spin,
// celebrating (the cards swing in place and end as they were) and the pauses
// before a board turn. A spin, the reels and a board turn are under way in
// all the others.
constexpr bool isAtRest(GameState state) {
    switch (state) {
    case GameState::AwaitMainSpin:
    case GameState::Celebrate:
    case GameState::PauseBeforeBonus:
    case GameState::AwaitBonusSpin:
    case GameState::PauseBeforeMain:
        return true;
    case GameState::NotStarted:
    case GameState::StartMainSpin:
    case GameState::MainSpin:
    case GameState::StartBonusSpin:
    case GameState::ReelSpin:
    case GameState::StartBoardTurn:
    case GameState::BoardTurn:
    case GameState::ChangeSide:
        return false;
    }
    return false;
}

} // namespace game
