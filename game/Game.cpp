#include "game/Game.h"

#include "scene/CardBoard.h"

#include <algorithm>
#include <string_view>

namespace game {

namespace {

// Main spin: the cards start at 40.5 degrees a step and lose 0.5 a step, so
// they turn 40, 39.5 ... 0.5 degrees: 81 steps, 1620 degrees, an odd number
// of half turns, which brings the hidden face into view.
constexpr float kCardStartSpeed = 40.5f;
constexpr float kCardSpeedLoss = 0.5f;
// The new faces go on in this step of the spin, while the cards are a blur.
constexpr std::int32_t kFaceSwapTick = 10;

// Celebration: each winning line's cards swing 20 times, one swing per beat;
// the 21st beat passes on to the next line.
constexpr std::uint32_t kSwingBeat = 40;
constexpr std::int32_t kLineDone = 21;
constexpr float kSwingDegrees = 10.0f;
constexpr std::uint8_t kLastLine = kLineCount;

constexpr std::uint32_t kPauseBeforeTurn = 2000;

// Board turn: half a turn in 36 steps, always the same way round.
constexpr std::int32_t kBoardTurnStep = 5;
constexpr std::int32_t kBoardHalfTurn = 180;

// Reels: 30 to 49 degrees a step, losing 0.2 a step. The loss is taken at
// extended precision and the result rounded to a float, as 0.2 has no exact
// float: a reel at s therefore dips just below 0 at step 5s and stops at 5s + 1.
constexpr int kReelBaseSpeed = 30;
constexpr int kReelSpeedRange = 20;
constexpr long double kReelSpeedLoss = 0.2L;

constexpr std::int32_t kWinMessageTime = 5000;
constexpr std::int32_t kBackMessageTime = 2000;
constexpr std::int32_t kOneStep = 0;
// Any positive time: the next step's expiry clears the empty line again.
constexpr std::int32_t kClearTime = 1;

constexpr std::string_view kSpinCue = "sound1";
constexpr std::string_view kBonusSpinCue = "sound2";
constexpr std::string_view kWinCue = "wins";

} // namespace

Game::Game(scene::GameScene& scene, ui::Hud& hud, const engine::TickCounter& ticks,
           engine::RandomGenerator& random, RepaintRequest repaint)
    : m_scene(scene), m_hud(hud), m_ticks(ticks), m_random(random), m_repaint(std::move(repaint)) {}

void Game::StartMainSide() {
    DealGrid(0);
    scene::ApplyCardFaces(m_scene, m_vars.grid);
    m_vars.side = Side::Main;
    m_vars.state = GameState::AwaitMainSpin;
}

void Game::DealGrid(std::uint8_t n) {
    TakeDeal(game::DealGrid(n, m_random));
}

void Game::TakeDeal(const Deal& deal) {
    m_vars.grid = deal.Grid;
    m_vars.lineSums = deal.LineSum;
    m_vars.winCount = deal.WinCount;
}

bool Game::IsWinningLine(std::uint8_t k) const {
    return game::IsWinningLine(m_vars.lineSums, k);
}

void Game::RequestSpin() {
    if (m_vars.side == Side::Main) {
        if (m_vars.state == GameState::AwaitMainSpin && m_vars.bonusTurns == 0) {
            const Outcome outcome = DrawOutcome(m_random);
            m_vars.bonusTurns = outcome.BonusTurns;
            TakeDeal(outcome.deal);
            m_vars.state = GameState::StartMainSpin;
            if (m_outcomeObserver) {
                m_outcomeObserver(outcome.deal.WinCount);
            }
        }
    } else {
        if (m_vars.state == GameState::AwaitBonusSpin && m_vars.bonusTurns > 0) {
            m_vars.state = GameState::StartBonusSpin;
        }
    }
}

void Game::StepGame() {
    m_hud.Update();
    switch (m_vars.state) {
    case GameState::NotStarted:
    case GameState::AwaitMainSpin:
        break;
    case GameState::StartMainSpin:
        StartMainSpin();
        break;
    case GameState::MainSpin:
        StepMainSpin();
        break;
    case GameState::Celebrate:
        StepCelebration();
        break;
    case GameState::PauseBeforeBonus:
    case GameState::PauseBeforeMain:
        if (MoreThanSinceStateClock(kPauseBeforeTurn)) {
            m_vars.state = GameState::StartBoardTurn;
        }
        break;
    case GameState::AwaitBonusSpin:
        // The expiry at the top of every step clears the line; writing it
        // again before the frame is drawn keeps it on screen without a break.
        ShowBonusTurnsLeft();
        break;
    case GameState::StartBonusSpin:
        StartBonusSpin();
        break;
    case GameState::ReelSpin:
        StepReelSpin();
        break;
    case GameState::StartBoardTurn:
        StartBoardTurn();
        break;
    case GameState::BoardTurn:
        StepBoardTurn();
        break;
    case GameState::ChangeSide:
        ChangeSide();
        break;
    }
}

void Game::StartMainSpin() {
    m_hud.PlaySoundCue(kSpinCue);
    m_vars.spinTicks = 0;
    m_vars.spinSpeed.fill(kCardStartSpeed);
    m_vars.state = GameState::MainSpin;
}

void Game::StepMainSpin() {
    for (int i = 0; i < kCellCount; ++i) {
        if (m_vars.spinSpeed[i] > 0.0f) {
            m_vars.spinSpeed[i] -= kCardSpeedLoss;
            if (i == 0) {
                ++m_vars.spinTicks;
            }
        } else {
            m_vars.spinSpeed[i] = 0.0f;
        }
    }
    if (m_vars.spinTicks == kFaceSwapTick) {
        scene::ApplyCardFaces(m_scene, m_vars.grid);
    }
    for (int i = 0; i < kCellCount; ++i) {
        engine::Pivot& card = *m_scene.CardPivot[i];
        card.setPitchAngle(card.pitchAngle() - m_vars.spinSpeed[i]);
    }
    if (std::ranges::any_of(m_vars.spinSpeed, [](float speed) { return speed != 0.0f; })) {
        return;
    }
    if (m_vars.bonusTurns > 0) {
        m_hud.PlaySoundCue(kWinCue);
        m_vars.flashTicks = 0;
        m_vars.state = GameState::Celebrate;
        m_vars.flashLine = 1;
        m_hud.ShowInfo(ui::Phrase::BonusTurnsWon, m_vars.bonusTurns, kWinMessageTime);
    } else {
        m_vars.state = GameState::AwaitMainSpin;
    }
}

void Game::StepCelebration() {
    if (!MoreThanSinceStateClock(kSwingBeat)) {
        return;
    }
    // A line that did not win passes at once and leaves the stamp alone.
    if (IsWinningLine(static_cast<std::uint8_t>(m_vars.flashLine))) {
        ++m_vars.flashTicks;
        m_vars.stateClock = m_ticks.ticks();
    } else {
        m_vars.flashTicks = kLineDone;
    }
    if (m_vars.flashTicks == kLineDone) {
        if (m_vars.flashLine == kLastLine) {
            m_vars.state = GameState::PauseBeforeBonus;
        } else {
            m_vars.flashTicks = 0;
            ++m_vars.flashLine;
        }
        return;
    }
    const float swing = m_vars.flashTicks % 2 == 1 ? kSwingDegrees : -kSwingDegrees;
    for (const std::uint8_t cell : kLines[m_vars.flashLine - 1]) {
        m_scene.CardPivot[cell]->turn(swing);
    }
}

void Game::StartBonusSpin() {
    m_hud.PlaySoundCue(kBonusSpinCue);
    --m_vars.bonusTurns;
    for (float& speed : m_vars.spinSpeed) {
        speed = static_cast<float>(kReelBaseSpeed + m_random.nextBelow(kReelSpeedRange));
    }
    ShowBonusTurnsLeft();
    m_vars.state = GameState::ReelSpin;
}

void Game::StepReelSpin() {
    for (float& speed : m_vars.spinSpeed) {
        if (speed > 0.0f) {
            speed = static_cast<float>(static_cast<long double>(speed) - kReelSpeedLoss);
        } else {
            speed = 0.0f;
        }
    }
    for (int i = 0; i < kCellCount; ++i) {
        engine::Cylinder& reel = *m_scene.reels[i];
        reel.setTurnAngle(reel.turnAngle() + m_vars.spinSpeed[i]);
    }
    if (std::ranges::any_of(m_vars.spinSpeed, [](float speed) { return speed != 0.0f; })) {
        return;
    }
    if (m_vars.bonusTurns > 0) {
        m_vars.state = GameState::AwaitBonusSpin;
    } else {
        m_hud.ShowInfo(ui::Phrase::BackToMain, 0, kBackMessageTime);
        m_vars.stateClock = m_ticks.ticks();
        m_vars.state = GameState::PauseBeforeMain;
    }
}

void Game::StartBoardTurn() {
    m_hud.ShowInfo({}, kClearTime);
    m_vars.boardTurn = 0;
    m_vars.state = GameState::BoardTurn;
}

void Game::StepBoardTurn() {
    m_vars.boardTurn += kBoardTurnStep;
    engine::Pivot& board = *m_scene.board;
    board.setTurnAngle(board.turnAngle() + static_cast<float>(kBoardTurnStep));
    if (m_repaint) {
        m_repaint();
    }
    if (m_vars.boardTurn == kBoardHalfTurn) {
        m_vars.state = GameState::ChangeSide;
    }
}

void Game::ChangeSide() {
    if (m_vars.side == Side::Main) {
        m_vars.side = Side::Bonus;
        m_vars.state = GameState::AwaitBonusSpin;
    } else {
        m_vars.side = Side::Main;
        m_vars.state = GameState::AwaitMainSpin;
    }
}

void Game::ShowBonusTurnsLeft() {
    m_hud.ShowInfo(ui::Phrase::BonusTurnsLeft, m_vars.bonusTurns, kOneStep);
}

bool Game::MoreThanSinceStateClock(std::uint32_t milliseconds) const {
    return engine::elapsedSince(m_vars.stateClock, m_ticks.ticks()) > milliseconds;
}

} // namespace game
