// The main window as assistive technology sees it: a window (an AT-SPI
// "frame") named by its caption, whose children are the controls the player
// can use and the board.
//
// A widget that only draws for the eye (the board's focus frame, which shows
// what the board's own focus already tells) is withheld: it is not among the
// window's children, and the interface Qt would give it, were it reached some
// other way, has no name, is invisible and disabled, and offers no action.
#pragma once

#include <QList>

class QWidget;

namespace app {

void offerWindow(QWidget& window, const QList<QWidget*>& withheld);

} // namespace app
