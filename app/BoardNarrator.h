// Keeps what assistive technology reads of the board and the message line in
// step with the game, and raises the events that make a screen reader speak.
// The window calls afterStep() each time the game has taken a step, before
// the frame is drawn, so what is read is what is shown.
//
// The board's description is rewritten only while nothing on the board moves
// (waiting for a spin, celebrating, pausing before the board turns): a spin,
// the reels or a board turn are never described half done, and the
// description changes once the movement has ended. Each change raises
// QAccessible::DescriptionChanged on the board.
//
// The message line's name is always the message on the screen. Each new
// message that is not empty is spoken once, when it is still there at the
// next step: a message that holds only one frame (the bonus count written as
// a bonus spin starts, cleared at once by the reels) is gone before a screen
// reader could ask for it, and is not spoken. Qt 6.4's AT-SPI bridge sends
// nothing for QAccessible::Alert and knows no announcement event; it turns
// ObjectShow into object:state-changed:showing, and Orca's default script
// speaks an object of role notification as it starts showing, on its own,
// wherever the focus is (a name change it speaks only for the focused
// object). So the line, a notification, takes each message as its name
// (NameChanged, which keeps readers' caches right) and is shown (ObjectShow)
// to have it spoken; a spoken message that is replaced or cleared is hidden
// (ObjectHide, showing off), which nothing speaks. The empty line is never
// shown.
#pragma once

#include "app/AccessibleBoard.h"

#include <QAccessible>
#include <QObject>
#include <cstdint>
#include <memory>
#include <string>

class QWidget;

namespace game {
class Game;
}
namespace scene {
struct GameScene;
}

namespace app {

class BoardNarrator {
public:
    // view is the widget that shows the 3D view; it is offered as the board.
    // Describes the board at once if the game is at rest.
    BoardNarrator(QWidget& view, const game::Game& game, const scene::GameScene& scene);
    BoardNarrator(const BoardNarrator&) = delete;
    BoardNarrator& operator=(const BoardNarrator&) = delete;

    void afterStep();

private:
    // What decides the description; it is looked at again when any of it changes.
    struct Stage {
        std::int32_t state = -1;
        std::uint8_t side = 0;
        std::uint8_t bonusTurns = 0;
        bool operator==(const Stage&) const = default;
    };

    void followBoard();
    void followMessage();
    void raise(QObject& source, QAccessible::Event event) const;

    QWidget& m_view;
    const game::Game& m_game;
    const scene::GameScene& m_scene;
    QObject m_messageLine; // stands for the line in the accessible tree
    const std::shared_ptr<BoardWords> m_words = std::make_shared<BoardWords>();
    Stage m_stage;
    std::string m_message;    // on the line at the last step
    bool m_announced = false; // m_message has been shown to be spoken
};

} // namespace app
