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

Game::Game(scene::GameScene& scene, ui::Presentation& presentation,
           const engine::TickCounter& ticks, engine::RandomGenerator& random,
           RepaintRequest repaint)
    : m_scene(scene), m_presentation(presentation), m_ticks(ticks), m_random(random),
      m_repaint(std::move(repaint)) {}

void Game::StartMainSide() {
    DealGrid(0);
    scene::ApplyCardFaces(m_scene, Grid);
    GameMode = kMainSide;
    GameState = kStateAwaitMainSpin;
}

void Game::DealGrid(std::uint8_t n) {
    const Deal deal = game::DealGrid(n, m_random);
    Grid = deal.Grid;
    LineSum = deal.LineSum;
    WinCount = deal.WinCount;
}

bool Game::IsWinningLine(std::uint8_t k) const {
    return game::IsWinningLine(LineSum, k);
}

void Game::DrawOutcome() {
    BonusTurns = PrizeForDraw(m_random.nextBelow(kPrizeDrawRange));
    DealGrid(BonusTurns);
}

void Game::RequestSpin() {
    if (GameMode == kMainSide) {
        if (GameState == kStateAwaitMainSpin && BonusTurns == 0) {
            DrawOutcome();
            GameState = kStateStartMainSpin;
        }
    } else if (GameMode == kBonusSide) {
        if (GameState == kStateAwaitBonusSpin && BonusTurns > 0) {
            GameState = kStateStartBonusSpin;
        }
    }
}

void Game::StepGame() {
    m_presentation.OpenStep();
    switch (GameState) {
    case kStateAwaitMainSpin:
        break;
    case kStateStartMainSpin:
        StartMainSpin();
        break;
    case kStateMainSpin:
        StepMainSpin();
        break;
    case kStateCelebrate:
        StepCelebration();
        break;
    case kStatePauseBeforeBonus:
    case kStatePauseBeforeMain:
        if (MoreThanSinceStateClock(kPauseBeforeTurn)) {
            GameState = kStateStartBoardTurn;
        }
        break;
    case kStateAwaitBonusSpin:
        // The expiry at the top of every step clears the line; writing it
        // again before the frame is drawn keeps it on screen without a break.
        ShowBonusTurnsLeft();
        break;
    case kStateStartBonusSpin:
        StartBonusSpin();
        break;
    case kStateReelSpin:
        StepReelSpin();
        break;
    case kStateStartBoardTurn:
        StartBoardTurn();
        break;
    case kStateBoardTurn:
        StepBoardTurn();
        break;
    case kStateChangeSide:
        ChangeSide();
        break;
    default:
        break;
    }
}

void Game::StartMainSpin() {
    m_presentation.PlaySoundCue(kSpinCue);
    SpinTicks = 0;
    SpinSpeed.fill(kCardStartSpeed);
    GameState = kStateMainSpin;
}

void Game::StepMainSpin() {
    for (int i = 0; i < kCellCount; ++i) {
        if (SpinSpeed[i] > 0.0f) {
            SpinSpeed[i] -= kCardSpeedLoss;
            if (i == 0) {
                ++SpinTicks;
            }
        } else {
            SpinSpeed[i] = 0.0f;
        }
    }
    if (SpinTicks == kFaceSwapTick) {
        scene::ApplyCardFaces(m_scene, Grid);
    }
    for (int i = 0; i < kCellCount; ++i) {
        engine::Pivot& card = *m_scene.CardPivot[i];
        card.setPitchAngle(card.pitchAngle() - SpinSpeed[i]);
    }
    if (std::ranges::any_of(SpinSpeed, [](float speed) { return speed != 0.0f; })) {
        return;
    }
    if (BonusTurns > 0) {
        m_presentation.PlaySoundCue(kWinCue);
        FlashTicks = 0;
        GameState = kStateCelebrate;
        FlashLine = 1;
        m_presentation.ShowInfo(ui::Phrase::BonusTurnsWon, BonusTurns, kWinMessageTime);
    } else {
        GameState = kStateAwaitMainSpin;
    }
}

void Game::StepCelebration() {
    if (!MoreThanSinceStateClock(kSwingBeat)) {
        return;
    }
    // A line that did not win passes at once and leaves the stamp alone.
    if (IsWinningLine(static_cast<std::uint8_t>(FlashLine))) {
        ++FlashTicks;
        StateClock = m_ticks.ticks();
    } else {
        FlashTicks = kLineDone;
    }
    if (FlashTicks == kLineDone) {
        if (FlashLine == kLastLine) {
            GameState = kStatePauseBeforeBonus;
        } else {
            FlashTicks = 0;
            ++FlashLine;
        }
        return;
    }
    const float swing = FlashTicks % 2 == 1 ? kSwingDegrees : -kSwingDegrees;
    for (const std::uint8_t cell : kLines[FlashLine - 1]) {
        m_scene.CardPivot[cell]->turn(swing);
    }
}

void Game::StartBonusSpin() {
    m_presentation.PlaySoundCue(kBonusSpinCue);
    --BonusTurns;
    for (float& speed : SpinSpeed) {
        speed = static_cast<float>(kReelBaseSpeed + m_random.nextBelow(kReelSpeedRange));
    }
    ShowBonusTurnsLeft();
    GameState = kStateReelSpin;
}

void Game::StepReelSpin() {
    for (float& speed : SpinSpeed) {
        if (speed > 0.0f) {
            speed = static_cast<float>(static_cast<long double>(speed) - kReelSpeedLoss);
        } else {
            speed = 0.0f;
        }
    }
    for (int i = 0; i < kCellCount; ++i) {
        engine::Cylinder& reel = *m_scene.reels[i];
        reel.setTurnAngle(reel.turnAngle() + SpinSpeed[i]);
    }
    if (std::ranges::any_of(SpinSpeed, [](float speed) { return speed != 0.0f; })) {
        return;
    }
    if (BonusTurns > 0) {
        GameState = kStateAwaitBonusSpin;
    } else {
        m_presentation.ShowInfo(ui::Phrase::BackToMain, 0, kBackMessageTime);
        StateClock = m_ticks.ticks();
        GameState = kStatePauseBeforeMain;
    }
}

void Game::StartBoardTurn() {
    m_presentation.ShowInfo({}, kClearTime);
    BoardTurn = 0;
    GameState = kStateBoardTurn;
}

void Game::StepBoardTurn() {
    BoardTurn += kBoardTurnStep;
    engine::Pivot& board = *m_scene.board;
    board.setTurnAngle(board.turnAngle() + static_cast<float>(kBoardTurnStep));
    if (m_repaint) {
        m_repaint();
    }
    if (BoardTurn == kBoardHalfTurn) {
        GameState = kStateChangeSide;
    }
}

void Game::ChangeSide() {
    if (GameMode == kMainSide) {
        GameMode = kBonusSide;
        GameState = kStateAwaitBonusSpin;
    } else if (GameMode == kBonusSide) {
        GameMode = kMainSide;
        GameState = kStateAwaitMainSpin;
    }
}

void Game::ShowBonusTurnsLeft() {
    m_presentation.ShowInfo(ui::Phrase::BonusTurnsLeft, BonusTurns, kOneStep);
}

bool Game::MoreThanSinceStateClock(std::uint32_t milliseconds) const {
    return engine::elapsedSince(StateClock, m_ticks.ticks()) > milliseconds;
}

} // namespace game
