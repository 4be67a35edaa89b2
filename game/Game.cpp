#include "game/Game.h"

#include "engine/timing/RandomGenerator.h"
#include "engine/timing/TickCounter.h"
#include "scene/CardBoard.h"
#include "scene/GameScene.h"
#include "ui/Hud.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace game {

std::ostream& operator<<(std::ostream& out, GameState state) {
    return out << stateNumber(state);
}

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

// Reduced motion, at 60 steps a second: the cards turn half a turn in 12
// steps, taking their new faces edge-on in the 6th; the reels go to where the
// whirl would have left them in two steps, since their pictures running past
// in a longer turn flicker more than three times a second over much of the
// view (and a single step would cut short the count of turns left); the veil takes 9 steps to cover
// the board and 9 to uncover it, the board changing sides while it is covered.
constexpr std::int32_t kShortTurnSteps = 12;
constexpr std::int32_t kShortTurnFaceStep = kShortTurnSteps / 2;
constexpr float kShortCardTurn = 180.0f / static_cast<float>(kShortTurnSteps);
constexpr std::int32_t kShortReelSteps = 2;
constexpr std::int32_t kVeilSteps = 9;

constexpr std::int32_t kWinMessageTime = 5000;
constexpr std::int32_t kBackMessageTime = 2000;
constexpr std::int32_t kUntilNextTick = 0;
// Any positive time: the next step's expiry clears the empty line again.
constexpr std::int32_t kClearTime = 1;

constexpr std::string_view kSpinCue = "spinStart";
constexpr std::string_view kBonusSpinCue = "reelSpin";
constexpr std::string_view kWinCue = "lineWon";

// A reel's speed after one step of its whirl.
float reelSpeedAfterStep(float speed) {
    return speed > 0.0f ? static_cast<float>(static_cast<long double>(speed) - kReelSpeedLoss)
                        : 0.0f;
}

// How far a reel starting at speed turns in its whirl, less whole turns,
// from 0 up to 360 degrees, summed as the whirl sums it.
float reelWhirlDegrees(float speed) {
    float angle = 0.0f;
    while (speed != 0.0f) {
        speed = reelSpeedAfterStep(speed);
        angle = engine::normalizedDegrees(angle + speed);
    }
    return angle < 0.0f ? angle + 360.0f : angle;
}

} // namespace

Game::Game(scene::GameScene& scene, ui::Hud& hud, const engine::TickCounter& ticks,
           engine::RandomGenerator& random)
    : m_scene(scene), m_hud(hud), m_ticks(ticks), m_random(random) {}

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

void Game::setReducedMotion(bool reduced) {
    m_reducedMotion = reduced;
    m_hud.setTitleStill(reduced);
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
            if (m_outcomeObserver) {
                m_outcomeObserver(outcome.deal.winCount);
            }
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
    m_vars.reducedAnimation = m_reducedMotion;
    m_vars.shortSteps = 0;
    m_vars.state = GameState::MainSpin;
}

void Game::stepMainSpin() {
    const bool turning = m_vars.reducedAnimation ? stepShortCardTurn() : stepCardWhirl();
    if (turning) {
        return;
    }
    if (m_vars.bonusTurns > 0) {
        m_hud.playSoundCue(kWinCue);
        m_vars.lineSwings = 0;
        m_vars.state = GameState::Celebrate;
        m_vars.celebratedLine = 1;
        m_vars.reducedAnimation = m_reducedMotion;
        m_hud.showInfo(ui::Phrase::BonusTurnsWon, m_vars.bonusTurns, kWinMessageTime);
    } else {
        m_vars.state = GameState::AwaitMainSpin;
    }
}

// One step of the decelerating spin; false once every card has stopped.
bool Game::stepCardWhirl() {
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
    return std::ranges::any_of(m_vars.spinSpeed, [](float speed) { return speed != 0.0f; });
}

// One step of the short half turn, the same way round as the spin, which
// leaves the cards as the spin would; false once it is done. The spin's
// speeds are left as they were set, as nothing reads them.
bool Game::stepShortCardTurn() {
    ++m_vars.shortSteps;
    if (m_vars.shortSteps == kShortTurnFaceStep) {
        scene::applyCardFaces(m_scene, m_vars.grid);
    }
    for (engine::Pivot* card : m_scene.cardPivot) {
        card->setPitchAngle(card->pitchAngle() - kShortCardTurn);
    }
    if (m_vars.shortSteps < kShortTurnSteps) {
        return true;
    }
    m_vars.spinSpeed.fill(0.0f);
    return false;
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
    if (m_vars.reducedAnimation && m_vars.lineSwings == 1) {
        for (const std::uint8_t cell : kLines[m_vars.celebratedLine - 1]) {
            scene::markCard(m_scene, cell, true);
        }
    }
    if (m_vars.lineSwings == kLineDone) {
        if (m_vars.reducedAnimation) {
            for (const std::uint8_t cell : kLines[m_vars.celebratedLine - 1]) {
                scene::markCard(m_scene, cell, false);
            }
        }
        if (m_vars.celebratedLine == kLastLine) {
            m_vars.state = GameState::PauseBeforeBonus;
        } else {
            m_vars.lineSwings = 0;
            ++m_vars.celebratedLine;
        }
        return;
    }
    if (m_vars.reducedAnimation) {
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
    m_vars.reducedAnimation = m_reducedMotion;
    m_vars.shortSteps = 0;
    if (m_reducedMotion) {
        // Each reel's share of the short turn: the whole of the whirl it
        // drew, less whole turns.
        for (float& speed : m_vars.spinSpeed) {
            speed = reelWhirlDegrees(speed) / static_cast<float>(kShortReelSteps);
        }
    }
    showBonusTurnsLeft();
    m_vars.state = GameState::ReelSpin;
}

void Game::stepReelSpin() {
    const bool turning = m_vars.reducedAnimation ? stepShortReelTurn() : stepReelWhirl();
    if (turning) {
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

// One step of the reels' decelerating spin; false once every reel has stopped.
bool Game::stepReelWhirl() {
    for (float& speed : m_vars.spinSpeed) {
        speed = reelSpeedAfterStep(speed);
    }
    for (int i = 0; i < kCellCount; ++i) {
        engine::Cylinder& reel = *m_scene.reels[i];
        reel.setTurnAngle(reel.turnAngle() + m_vars.spinSpeed[i]);
    }
    return std::ranges::any_of(m_vars.spinSpeed, [](float speed) { return speed != 0.0f; });
}

// One step of the short turn that takes each reel to where its whirl would
// have left it; false once it is done.
bool Game::stepShortReelTurn() {
    ++m_vars.shortSteps;
    for (int i = 0; i < kCellCount; ++i) {
        engine::Cylinder& reel = *m_scene.reels[i];
        reel.setTurnAngle(reel.turnAngle() + m_vars.spinSpeed[i]);
    }
    if (m_vars.shortSteps < kShortReelSteps) {
        return true;
    }
    m_vars.spinSpeed.fill(0.0f);
    return false;
}

void Game::startBoardTurn() {
    m_hud.showInfo({}, kClearTime);
    m_vars.boardTurn = 0;
    m_vars.reducedAnimation = m_reducedMotion;
    m_vars.shortSteps = 0;
    m_vars.state = GameState::BoardTurn;
}

void Game::stepBoardTurn() {
    if (m_vars.reducedAnimation) {
        stepVeiledTurn();
    } else {
        stepHalfTurn();
    }
    if (m_vars.boardTurn == kBoardHalfTurn) {
        m_vars.state = GameState::ChangeSide;
    }
}

void Game::stepHalfTurn() {
    m_vars.boardTurn += kBoardTurnStep;
    engine::Pivot& board = *m_scene.board;
    board.setTurnAngle(board.turnAngle() + static_cast<float>(kBoardTurnStep));
}

// The veil covers the board, the board takes its other side in one step
// while covered, and the veil lifts; the turn counts as done when it has.
void Game::stepVeiledTurn() {
    ++m_vars.shortSteps;
    const std::int32_t covered =
        m_vars.shortSteps <= kVeilSteps ? m_vars.shortSteps : 2 * kVeilSteps - m_vars.shortSteps;
    scene::setBoardVeil(m_scene, static_cast<float>(covered) / static_cast<float>(kVeilSteps));
    if (m_vars.shortSteps == kVeilSteps) {
        engine::Pivot& board = *m_scene.board;
        board.setTurnAngle(board.turnAngle() + static_cast<float>(kBoardHalfTurn));
    }
    if (m_vars.shortSteps == 2 * kVeilSteps) {
        m_vars.boardTurn = kBoardHalfTurn;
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
