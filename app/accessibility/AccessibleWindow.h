// The main window as assistive technology sees it: a window (an AT-SPI
// "frame") named by its caption, whose children are the controls the player
// can use and the board.
//
// Widgets left from the window's design that the player never meets (the
// hidden light and turn buttons, the caption beneath the view) stay in the
// window as they are, but are withheld: they are not among its children, and
// the interface Qt would give them, were it reached some other way, has no
// name, is invisible and disabled, and offers no action, so nothing can press
// them.
#pragma once

#include <QList>

class QWidget;

namespace app {

void offerWindow(QWidget& window, const QList<QWidget*>& withheld);

} // namespace app
