/*
 * Checks, after any game step, rules on the running game and its scene, with each private check
 * returning an empty string when its rule holds and a sentence naming the fault otherwise. The
 * constructor records the starting facing, up and right vectors of nine cards and of the board, so
 * it must run while the game still stands in that starting pose; the card and board checks later
 * compare against those poses. check() runs the state, camera, board, card, and sound and fire
 * checks in that order and reports the first failure. Cards, and the board's full rest pose, are
 * checked only while the game waits for a spin.
 */
#include "GameInvariants.h"

#include "game/Game.h"
#include "scene/GameScene.h"

#include <QQuaternion>
#include <cmath>
#include <sstream>

namespace reliability {

namespace {

// The camera must stay this far from the board's absolute position, to within kTolerance, whatever
// the player has done.
constexpr float kCameraDistance = 7.0f;
constexpr float kTolerance = 1e-3f;
constexpr float kBoardStepDegrees = 5.0f;
constexpr float kCardRestDegrees = 180.0f; // a spin ends after a whole number of half turns

// Two vectors are near when their difference is at most kTolerance long, so the whole error
// counts, not each axis alone.
bool near(const QVector3D& a, const QVector3D& b) {
    return (a - b).length() <= kTolerance;
}

// Whether degrees is a whole multiple of step, to rounding.
bool onStep(float degrees, float step) {
    // std::remainder gives the signed distance to the nearest multiple, so values just below a
    // multiple pass as well: remainder(359.9996, 5) is about -0.0004 and passes, while
    // remainder(12.5, 5) is 2.5 and fails.
    return std::abs(std::remainder(degrees, step)) <= kTolerance;
}

std::string describe(const QVector3D& v) {
    std::ostringstream out;
    out << '(' << v.x() << ", " << v.y() << ", " << v.z() << ')';
    return out.str();
}

} // namespace

// Reads cardPivot 0 to 8, one for each of the nine entries of m_cardStart, so the scene must hold
// at least nine card pivots.
GameInvariants::GameInvariants(app::MainWindow& mainWindow) : m_mainWindow(mainWindow) {
    const scene::GameScene& s = mainWindow.scene();
    for (std::size_t i = 0; i < m_cardStart.size(); ++i) {
        const engine::Pivot& card = *s.cardPivot[i];
        m_cardStart[i] = {card.direction(), card.up(), card.right()};
    }
    const engine::Pivot& board = *s.board;
    m_boardStart = {board.direction(), board.up(), board.right()};
}

std::string GameInvariants::check() const {
    const game::GameState state = m_mainWindow.game().state();
    // The only two states in which cards and board are expected to stand still.
    const bool waiting =
        state == game::GameState::AwaitMainSpin || state == game::GameState::AwaitBonusSpin;
    // The list builds all five strings before the loop starts, so every check runs even when an
    // earlier one fails; the order only decides which failure is reported.
    for (const std::string& failure :
         {checkStateAndMode(), checkCamera(), checkBoard(waiting),
          waiting ? checkCardsAtRest() : std::string(), checkSoundAndFire()}) {
        if (!failure.empty()) {
            return failure;
        }
    }
    return {};
}

std::string GameInvariants::checkStateAndMode() const {
    const game::Game& g = m_mainWindow.game();
    // The switch has no default, so a state value not listed leaves side empty and passes the side
    // test.
    std::optional<game::Side> side; // none: either side
    switch (g.state()) {
    case game::GameState::AwaitMainSpin:
    case game::GameState::StartMainSpin:
    case game::GameState::MainSpin:
    case game::GameState::Celebrate:
    case game::GameState::PauseBeforeBonus:
        side = game::Side::Main;
        break;
    case game::GameState::AwaitBonusSpin:
    case game::GameState::StartBonusSpin:
    case game::GameState::ReelSpin:
    case game::GameState::PauseBeforeMain:
        side = game::Side::Bonus;
        break;
    case game::GameState::StartBoardTurn:
    case game::GameState::BoardTurn:
    case game::GameState::ChangeSide:
        break;
    case game::GameState::NotStarted:
        // Returned at once: no other rule is checked before the game starts.
        return "the game has not started";
    }
    // Both side and state are reported as numbers.
    if (side && g.side() != *side) {
        return "side " + std::to_string(static_cast<int>(g.side())) + " in state " +
               std::to_string(game::stateNumber(g.state()));
    }
    if (g.bonusTurns() > 8) {
        return "BonusTurns " + std::to_string(g.bonusTurns()) + " above 8";
    }
    return {};
}

std::string GameInvariants::checkCamera() const {
    const scene::GameScene& s = m_mainWindow.scene();
    const float distance = (s.camera->absolutePosition() - s.board->absolutePosition()).length();
    if (std::abs(distance - kCameraDistance) > kTolerance) {
        return "camera " + std::to_string(distance) + " units from the board, not 7";
    }
    return {};
}

std::string GameInvariants::checkBoard(bool atRest) const {
    const engine::Pivot& board = *m_mainWindow.scene().board;
    const float angle = board.turnAngle();
    // Checked in every state, mid-turn included: the board must only ever turn in 5 degree steps.
    if (!onStep(angle, kBoardStepDegrees)) {
        return "board turn angle " + std::to_string(angle) + " is no multiple of 5";
    }
    if (!atRest) {
        return {};
    }
    // Only AwaitBonusSpin expects the bonus side; AwaitMainSpin expects angle 0.
    const bool bonusSide = m_mainWindow.game().state() == game::GameState::AwaitBonusSpin;
    const float restAngle = bonusSide ? 180.0f : 0.0f;
    // The recorded angle wraps at +-180, so the bonus side may read either.
    const bool angleAtRest = bonusSide ? std::abs(std::abs(angle) - restAngle) <= kTolerance
                                       : std::abs(angle) <= kTolerance;
    // The expected facing on the bonus side is the starting facing turned 180 degrees about the
    // starting up axis. On both sides, up must stay the starting up.
    const QVector3D direction = bonusSide ? QQuaternion::fromAxisAndAngle(m_boardStart.up, 180.0f)
                                                .rotatedVector(m_boardStart.direction)
                                          : m_boardStart.direction;
    if (!angleAtRest || !near(board.direction(), direction) || !near(board.up(), m_boardStart.up)) {
        return "board not at rest on its " + std::string(bonusSide ? "bonus" : "main") +
               " side: turn angle " + std::to_string(angle) + ", facing " +
               describe(board.direction()) + ", expected " + describe(direction);
    }
    return {};
}

std::string GameInvariants::checkCardsAtRest() const {
    const scene::GameScene& s = m_mainWindow.scene();
    for (std::size_t i = 0; i < m_cardStart.size(); ++i) {
        const engine::Pivot& card = *s.cardPivot[i];
        const Pose& start = m_cardStart[i];
        // A whole number of half turns about the card's side axis: the side
        // axis stays, facing and up are both kept or both reversed.
        const float sign = QVector3D::dotProduct(card.direction(), start.direction) >= 0 ? 1 : -1;
        const bool pitchMatches = (std::abs(card.pitchAngle()) <= kTolerance) == (sign > 0);
        if (!near(card.right(), start.right) || !near(card.direction(), sign * start.direction) ||
            !near(card.up(), sign * start.up) || !onStep(card.pitchAngle(), kCardRestDegrees) ||
            !pitchMatches) {
            return "card " + std::to_string(i) + " not at rest: pitch " +
                   std::to_string(card.pitchAngle()) + ", facing " + describe(card.direction()) +
                   ", up " + describe(card.up()) + ", started " + describe(start.direction) +
                   " / " + describe(start.up);
        }
    }
    return {};
}

std::string GameInvariants::checkSoundAndFire() const {
    const scene::GameScene& s = m_mainWindow.scene();
    const engine::SoundManager& sound = s.soundManager;
    // Each of the three counts is bounded by kMaxLiveSounds (96) on its own.
    if (sound.liveSources() > kMaxLiveSounds || sound.liveBuffers() > kMaxLiveSounds ||
        sound.liveEmitters() > kMaxLiveSounds) {
        return "sound grows: " + std::to_string(sound.liveSources()) + " sources, " +
               std::to_string(sound.liveBuffers()) + " sample copies, " +
               std::to_string(sound.liveEmitters()) + " emitters";
    }
    const engine::FireFXManager& fire = s.fire;
    // The particle cap comes from the manager's own settings, read at each check.
    if (fire.particles().size() > static_cast<std::size_t>(fire.settings().maxParticles)) {
        return "fire holds " + std::to_string(fire.particles().size()) + " flames";
    }
    // The fire is on exactly when it is not disabled, so equal values mean the two disagree.
    if (fire.disabled() == m_mainWindow.fireOn()) {
        return "fire switch and fire disagree";
    }
    return {};
}

} // namespace reliability
