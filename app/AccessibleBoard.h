// The 3D view as assistive technology sees it: a canvas named "Board" whose
// description says in plain words what the board shows, with one child, the
// message line: a notification named by the message on the screen, invisible
// while the line is empty.
//
// The words live in BoardWords, which the narrator (BoardNarrator.h) rewrites
// as the game goes on, raising the events that tell assistive technology.
#pragma once

#include <QString>
#include <memory>

class QObject;
class QWidget;

namespace app {

struct BoardWords {
    QString description;
    QString message; // empty while the message line shows nothing
};

inline constexpr auto kBoardName = "Board";

// Offers view, the widget that shows the 3D view, as the board, and
// messageLine, a plain object standing for the line, as its child.
void offerBoard(QWidget& view, QObject& messageLine, std::shared_ptr<const BoardWords> words);

} // namespace app
