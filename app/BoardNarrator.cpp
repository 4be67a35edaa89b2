/*
 * Rewrites the shared BoardWords from the game and scene and raises the Qt accessibility events
 * that tell readers about each change. afterStep runs followBoard, then followMessage. The two
 * keep separate memories: m_stage for the description and m_message with m_announced for the line.
 */
#include "app/BoardNarrator.h"

#include "game/Game.h"
#include "scene/GameScene.h"
#include "ui/BoardDescription.h"
#include "ui/ShownCards.h"

#include <QWidget>

namespace app {

namespace {

// Lists the states in which nothing on the board moves; only these may rewrite the description.
bool atRest(std::int32_t state) {
    switch (state) {
    case game::kStateAwaitMainSpin:
    case game::kStateCelebrate:
    case game::kStatePauseBeforeBonus:
    case game::kStateAwaitBonusSpin:
    case game::kStatePauseBeforeMain:
        return true;
    default:
        return false;
    }
}

} // namespace

BoardNarrator::BoardNarrator(QWidget& view, const game::Game& game, const scene::GameScene& scene)
    : m_view(view), m_game(game), m_scene(scene) {
    m_messageLine.setObjectName(QStringLiteral("messageLine"));
    // The interfaces are registered before the first description is written, so an event raised by
    // followBoard has a board to refer to.
    offerBoard(m_view, m_messageLine, m_words);
    followBoard();
}

void BoardNarrator::afterStep() {
    followBoard();
    followMessage();
}

void BoardNarrator::followBoard() {
    const Stage now{m_game.GameState, m_game.GameMode, m_game.BonusTurns};
    if (now == m_stage) {
        return;
    }
    // The stage is stored even while the board moves, so reaching a rest state is always a new
    // stage and gets described.
    m_stage = now;
    if (!atRest(now.state)) {
        return;
    }
    const std::string text = now.side == game::kBonusSide
                                 ? ui::describeBonusSide(now.bonusTurns)
                                 : ui::describeMainSide(ui::shownCards(m_scene));
    const QString description = QString::fromStdString(text);
    // DescriptionChanged is raised only when the wording really differs, not on every change of
    // stage.
    if (description != m_words->description) {
        m_words->description = description;
        raise(m_view, QAccessible::DescriptionChanged);
    }
}

void BoardNarrator::followMessage() {
    const std::string& text = m_scene.messageText->text();
    if (text != m_message) {
        m_message = text;
        // A new message first hides the one already spoken, then takes its place as the name. It
        // is not shown yet: the early return leaves that to the next call.
        if (m_announced) {
            m_announced = false;
            raise(m_messageLine, QAccessible::ObjectHide);
        }
        // The 3D text is Latin-1, one byte a character.
        m_words->message = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        raise(m_messageLine, QAccessible::NameChanged);
        return;
    }
    // For example, "Bonus" written at step 5 sets the name and returns. If it is still there at
    // step 6, the text is unchanged, so the line is shown once and m_announced prevents a repeat.
    if (!m_announced && !m_words->message.isEmpty()) {
        m_announced = true;
        raise(m_messageLine, QAccessible::ObjectShow);
    }
}

void BoardNarrator::raise(QObject& source, QAccessible::Event event) const {
    QAccessibleEvent accessibleEvent(&source, event);
    QAccessible::updateAccessibility(&accessibleEvent);
}

} // namespace app
