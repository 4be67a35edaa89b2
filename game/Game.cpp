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
constexpr std::int32_t kUntilNextTick = 0;
// Any positive time: the next step's expiry clears the empty line again.
constexpr std::int32_t kClearTime = 1;

constexpr std::string_view kSpinCue = "spinStart";
constexpr std::string_view kBonusSpinCue = "reelSpin";
constexpr std::string_view kWinCue = "lineWon";

} // namespace

Game::Game(scene::GameScene& scene, ui::Hud& hud, const engine::TickCounter& ticks,
           engine::RandomGenerator& random, RepaintRequest repaint)
    : m_scene(scene), m_hud(hud), m_ticks(ticks), m_random(random), m_repaint(std::move(repaint)) {}

void Game::startMainSide() {
    dealGrid(0);
    scene::applyCardFaces(m_scene, m_vars.grid);
    m_vars.side = Side::Main;
    m_vars.state = GameState::AwaitMainSpin;
}

void Game::dealGrid(std::uint8_t n) {
    takeDeal(game::dealGrid(n, m_random));
}

void Game::takeDeal(const Deal& deal) {
    m_vars.grid = deal.grid;
    m_vars.lineSums = deal.lineSum;
    m_vars.winCount = deal.winCount;
}

bool Game::isWinningLine(std::uint8_t k) const {
    return game::isWinningLine(m_vars.lineSums, k);
}

void Game::requestSpin() {
    if (m_vars.side == Side::Main) {
        if (m_vars.state == GameState::AwaitMainSpin && m_vars.bonusTurns == 0) {
            const Outcome outcome = drawOutcome(m_random);
            m_vars.bonusTurns = outcome.bonusTurns;
            takeDeal(outcome.deal);
            m_vars.state = GameState::StartMainSpin;
        }
    } else {
        if (m_vars.state == GameState::AwaitBonusSpin && m_vars.bonusTurns > 0) {
            m_vars.state = GameState::StartBonusSpin;
        }
    }
}

void Game::stepGame() {
    m_hud.update();
    switch (m_vars.state) {
    case GameState::NotStarted:
    case GameState::AwaitMainSpin:
        break;
    case GameState::StartMainSpin:
        startMainSpin();
        break;
    case GameState::MainSpin:
        stepMainSpin();
        break;
    case GameState::Celebrate:
        stepCelebration();
        break;
    case GameState::PauseBeforeBonus:
    case GameState::PauseBeforeMain:
        if (moreThanSinceStateClock(kPauseBeforeTurn)) {
            m_vars.state = GameState::StartBoardTurn;
        }
        break;
    case GameState::AwaitBonusSpin:
        // The expiry at the top of every step clears the line; writing it
        // again before the frame is drawn keeps it on screen without a break.
        showBonusTurnsLeft();
        break;
    case GameState::StartBonusSpin:
        startBonusSpin();
        break;
    case GameState::ReelSpin:
        stepReelSpin();
        break;
    case GameState::StartBoardTurn:
        startBoardTurn();
        break;
    case GameState::BoardTurn:
        stepBoardTurn();
        break;
    case GameState::ChangeSide:
        changeSide();
        break;
    }
}

void Game::startMainSpin() {
    m_hud.playSoundCue(kSpinCue);
    m_vars.spinTicks = 0;
    m_vars.spinSpeed.fill(kCardStartSpeed);
    m_vars.state = GameState::MainSpin;
}

void Game::stepMainSpin() {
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
        scene::applyCardFaces(m_scene, m_vars.grid);
    }
    for (int i = 0; i < kCellCount; ++i) {
        engine::Pivot& card = *m_scene.cardPivot[i];
        card.setPitchAngle(card.pitchAngle() - m_vars.spinSpeed[i]);
    }
    if (std::ranges::any_of(m_vars.spinSpeed, [](float speed) { return speed != 0.0f; })) {
        return;
    }
    if (m_vars.bonusTurns > 0) {
        m_hud.playSoundCue(kWinCue);
        m_vars.lineSwings = 0;
        m_vars.state = GameState::Celebrate;
        m_vars.celebratedLine = 1;
        m_hud.showInfo(ui::Phrase::BonusTurnsWon, m_vars.bonusTurns, kWinMessageTime);
    } else {
        m_vars.state = GameState::AwaitMainSpin;
    }
}

void Game::stepCelebration() {
    if (!moreThanSinceStateClock(kSwingBeat)) {
        return;
    }
    // A line that did not win passes at once and leaves the stamp alone.
    if (isWinningLine(static_cast<std::uint8_t>(m_vars.celebratedLine))) {
        ++m_vars.lineSwings;
        m_vars.stateClock = m_ticks.ticks();
    } else {
        m_vars.lineSwings = kLineDone;
    }
    if (m_vars.lineSwings == kLineDone) {
        if (m_vars.celebratedLine == kLastLine) {
            m_vars.state = GameState::PauseBeforeBonus;
        } else {
            m_vars.lineSwings = 0;
            ++m_vars.celebratedLine;
        }
        return;
    }
    const float swing = m_vars.lineSwings % 2 == 1 ? kSwingDegrees : -kSwingDegrees;
    for (const std::uint8_t cell : kLines[m_vars.celebratedLine - 1]) {
        m_scene.cardPivot[cell]->turn(swing);
    }
}

void Game::startBonusSpin() {
    m_hud.playSoundCue(kBonusSpinCue);
    --m_vars.bonusTurns;
    for (float& speed : m_vars.spinSpeed) {
        speed = static_cast<float>(kReelBaseSpeed + m_random.nextBelow(kReelSpeedRange));
    }
    showBonusTurnsLeft();
    m_vars.state = GameState::ReelSpin;
}

void Game::stepReelSpin() {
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
        m_hud.showInfo(ui::Phrase::BackToMain, 0, kBackMessageTime);
        m_vars.stateClock = m_ticks.ticks();
        m_vars.state = GameState::PauseBeforeMain;
    }
}

void Game::startBoardTurn() {
    m_hud.showInfo({}, kClearTime);
    m_vars.boardTurn = 0;
    m_vars.state = GameState::BoardTurn;
}

void Game::stepBoardTurn() {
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

void Game::changeSide() {
    if (m_vars.side == Side::Main) {
        m_vars.side = Side::Bonus;
        m_vars.state = GameState::AwaitBonusSpin;
    } else {
        m_vars.side = Side::Main;
        m_vars.state = GameState::AwaitMainSpin;
    }
}

void Game::showBonusTurnsLeft() {
    m_hud.showInfo(ui::Phrase::BonusTurnsLeft, m_vars.bonusTurns, kUntilNextTick);
}

bool Game::moreThanSinceStateClock(std::uint32_t milliseconds) const {
    return engine::elapsedSince(m_vars.stateClock, m_ticks.ticks()) > milliseconds;
}

} // namespace game
