// The 3D view as assistive technology sees it: a canvas named "Board" whose
// description says in plain words what the board shows. Its children are the
// message line, a label named by the message on the screen (invisible while
// the line is empty), and, where Qt has no announcements, the spoken line: a
// notification named by what was last said to the player, shown each time
// something new is said, which is how a screen reader comes to speak it.
//
// The words live in BoardWords, which the narrator (BoardNarrator.h) rewrites
// as the game goes on, raising the events that tell assistive technology.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class QObject;
class QWidget;

namespace app {

// Qt 6.8 brought announcements (QAccessibleAnnouncementEvent), spoken by a
// screen reader as they come, wherever the focus is; its AT-SPI bridge also
// sends a changed description with its new text, which a reader speaks for
// the focused object. Qt 6.4's bridge sends the changed object instead of the
// text, which Orca cannot speak.
inline constexpr bool kQtAnnounces = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

struct BoardWords {
    QString description;
    QString message; // empty while the message line shows nothing
    QString spoken;  // what was last said, through the spoken line
};

// The source text of its translation, in context "app::AccessibleBoard".
inline constexpr auto kBoardName = QT_TRANSLATE_NOOP("app::AccessibleBoard", "Board");

// Offers view, the widget that shows the 3D view, as the board, messageLine,
// a plain object standing for the line, as its first child, and spokenLine,
// another, as the second where Qt has no announcements.
void offerBoard(QWidget& view, QObject& messageLine, QObject& spokenLine,
                std::shared_ptr<const BoardWords> words);

} // namespace app
