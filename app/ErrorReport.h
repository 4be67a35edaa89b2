// How an error that ends or stops the game reaches the player: always as one
// line on standard error, so that a terminal or a log shows it, and in a
// message box wherever a window can be seen (not on Qt's offscreen or
// minimal platforms, where a box would wait for a click that never comes).
#pragma once

#include <QString>

namespace app {

// TEXT on one line of standard error, after the program's name; its line
// breaks become spaces.
void tellTerminal(const QString& text);

// Whether the running platform shows windows to anyone.
bool windowsCanBeSeen();

// The line on standard error, then the critical message box where it can be seen.
void reportError(const QString& text);

} // namespace app
