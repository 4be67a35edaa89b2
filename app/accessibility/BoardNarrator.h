// Keeps what assistive technology reads of the board and the message line in
// step with the game, and says to the player what a sighted player sees
// happen. The window calls afterStep() each time the game has taken a step,
// before the frame is drawn, so what is read is what is shown.
//
// The board's description is rewritten only while nothing on the board moves
// (waiting for a spin, celebrating, pausing before the board turns): a spin,
// the reels or a board turn are never described half done, and the
// description changes once the movement has ended. Each change raises
// QAccessible::DescriptionChanged on the board.
//
// What is said, wherever the focus is, at the step it happens:
//   - each new message that is not empty. One without a display time is said
//     once it has held for a step: the bonus count written as a bonus spin
//     starts, cleared at once by the reels, is gone before anyone could hear
//     it, and is not said;
//   - when the cards of a main spin stop: the faces row by row and the lines
//     they win ("No winning line."), before the message that a win brings;
//   - when the reels stop after the last bonus turn: that none is left,
//     before "Back to main game..."; the message itself says the turns left
//     after the others;
//   - when the board is back on the main side, ready for a spin: "Ready.";
//   - while the board has the focus, its changed description on the main
//     side (on the bonus side the message says the turns left); where the
//     screen reader speaks a changed description itself (Qt 6.8), it is not
//     said again.
// What comes at the same step is said as one utterance, so nothing cuts into
// anything else and nothing is said twice. Nothing is said while no
// assistive technology listens; a message still on the line is said once one
// does.
//
// How it is said: with Qt 6.8, as an announcement from the board. Qt 6.4's
// AT-SPI bridge sends nothing for QAccessible::Alert and knows no
// announcement; it turns ObjectShow into object:state-changed:showing, and
// Orca's default script speaks an object of role notification as it starts
// showing, on its own, wherever the focus is, reading its name when it gets
// to it. So the spoken line, a notification, takes each utterance as its
// name (NameChanged, which keeps readers' caches right) and is hidden and
// shown again to have it spoken. Its name is never emptied: a reader that
// comes to an event late reads what was said last, never an empty line.
#pragma once

#include "app/accessibility/AccessibleBoard.h"
#include "game/GameState.h"

#include <QAccessible>
#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace game {
class Game;
}
namespace scene {
struct GameScene;
}
namespace ui {
class Hud;
}

namespace app {

class BoardNarrator {
public:
    // view is the widget that shows the 3D view; it is offered as the board.
    // Describes the board at once if the game is at rest.
    BoardNarrator(QWidget& view, const game::Game& game, const ui::Hud& hud,
                  const scene::GameScene& scene);
    BoardNarrator(const BoardNarrator&) = delete;
    BoardNarrator& operator=(const BoardNarrator&) = delete;

    void afterStep();

private:
    // What decides the description; it is looked at again when any of it changes.
    struct Stage {
        std::optional<game::GameState> state; // none before the first look
        game::Side side = game::Side::Main;
        std::uint8_t bonusTurns = 0;
        bool operator==(const Stage&) const = default;
    };

    // Each returns what it has to say, if anything.
    std::string followBoard();
    std::string followMessage();
    void say(const std::string& text);
    void raise(QObject& source, QAccessible::Event event) const;

    QWidget& m_view;
    const game::Game& m_game;
    const ui::Hud& m_hud;
    const scene::GameScene& m_scene;
    QObject m_messageLine; // stands for the line in the accessible tree
    QObject m_spokenLine;  // says what is said, where Qt has no announcements
    const std::shared_ptr<BoardWords> m_words = std::make_shared<BoardWords>();
    Stage m_stage;
    std::string m_message;     // on the line at the last step
    bool m_messageSaid = true; // m_message has been said (or is not to be)
};

} // namespace app
