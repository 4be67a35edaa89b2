#include "app/accessibility/BoardNarrator.h"

#include "game/Game.h"
#include "scene/GameScene.h"
#include "ui/BoardDescription.h"
#include "ui/Hud.h"
#include "ui/ShownCards.h"

#include <QWidget>
#include <utility>

namespace app {

namespace {

// Joins sentences into one utterance.
void append(std::string& text, std::string_view more) {
    if (more.empty()) {
        return;
    }
    if (!text.empty()) {
        text += ' ';
    }
    text += more;
}

} // namespace

BoardNarrator::BoardNarrator(QWidget& view, const game::Game& game, const ui::Hud& hud,
                             const scene::GameScene& scene)
    : m_view(view), m_game(game), m_hud(hud), m_scene(scene) {
    m_messageLine.setObjectName(QStringLiteral("messageLine"));
    m_spokenLine.setObjectName(QStringLiteral("spokenLine"));
    offerBoard(m_view, m_messageLine, m_spokenLine, m_words);
    followBoard();
}

void BoardNarrator::afterStep() {
    // What the board's change has to say comes first, then the message that
    // came with it.
    std::string utterance = followBoard();
    append(utterance, followMessage());
    if (!utterance.empty()) {
        say(utterance);
    }
}

std::string BoardNarrator::followBoard() {
    const Stage now{m_game.state(), m_game.side(), m_game.bonusTurns()};
    if (now == m_stage) {
        return {};
    }
    const Stage before = std::exchange(m_stage, now);
    if (!m_game.isAtRest()) {
        return {};
    }
    const bool mainSpinEnded = before.state == game::GameState::MainSpin;
    ui::ShownCards cards{};
    std::string text;
    if (now.side == game::Side::Bonus) {
        text = ui::describeBonusSide(now.bonusTurns, m_hud.wording());
    } else {
        cards = ui::shownCards(m_scene);
        text = ui::describeMainSide(cards, m_hud.wording());
    }
    const QString description = QString::fromStdString(text);
    const bool changed = description != m_words->description;
    if (changed) {
        m_words->description = description;
        raise(m_view, QAccessible::DescriptionChanged);
    }
    if (!before.state) {
        return {}; // the board as the game starts: read when it is asked for
    }

    // The focused board's change is heard from the reader itself where it
    // speaks changed descriptions, and said here elsewhere; on the bonus side
    // the message line says the turns left as well, and says it alone.
    const bool focused = m_view.hasFocus();
    const bool readerSpeaksChange = changed && focused && kQtAnnounces;
    const bool saysChange = changed && focused && !kQtAnnounces && now.side == game::Side::Main;
    std::string said = saysChange || (mainSpinEnded && !readerSpeaksChange) ? text : std::string();
    if (mainSpinEnded) {
        append(said, ui::describeWinningLines(cards, m_hud.wording()));
    } else if (before.state == game::GameState::ReelSpin && now.bonusTurns == 0 &&
               !readerSpeaksChange) {
        append(said, m_hud.wording()(ui::Phrase::NoBonusTurnsLeft));
    } else if (before.state == game::GameState::ChangeSide && now.side == game::Side::Main) {
        append(said, m_hud.wording()(ui::Phrase::Ready));
    }
    return said;
}

std::string BoardNarrator::followMessage() {
    const std::string& text = m_scene.messageText->text();
    if (text != m_message) {
        const bool wasEmpty = m_message.empty();
        m_message = text;
        m_messageSaid = text.empty();
        m_words->message = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        raise(m_messageLine, QAccessible::NameChanged);
        if (wasEmpty != text.empty()) {
            raise(m_messageLine, text.empty() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        }
        // A message without a display time lasts until the next step that
        // finds the clock moved: it is said once it has held.
        if (m_hud.infoDuration < 1) {
            return {};
        }
    }
    if (m_messageSaid || !QAccessible::isActive()) {
        return {};
    }
    m_messageSaid = true;
    return m_message;
}

void BoardNarrator::say(const std::string& text) {
    if (!QAccessible::isActive()) {
        return;
    }
    const QString words = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(&m_view, words);
    QAccessible::updateAccessibility(&announcement);
#else
    if (!m_words->spoken.isEmpty()) {
        raise(m_spokenLine, QAccessible::ObjectHide);
    }
    m_words->spoken = words;
    raise(m_spokenLine, QAccessible::NameChanged);
    raise(m_spokenLine, QAccessible::ObjectShow);
#endif
}

void BoardNarrator::raise(QObject& source, QAccessible::Event event) const {
    QAccessibleEvent accessibleEvent(&source, event);
    QAccessible::updateAccessibility(&accessibleEvent);
}

} // namespace app
