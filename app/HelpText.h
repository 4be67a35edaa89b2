// What the help window says: what the game is, its keys and mouse, the
// chances of a spin and how bonus turns work, and about the game (version,
// licence, where its pictures and sounds come from). Every line is the
// player's, so all of it goes through tr(); the chances are read from the
// game's own prize table.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace app {

class HelpText {
    Q_DECLARE_TR_FUNCTIONS(HelpText)

public:
    // The help as rich text, for a text browser.
    static QString html();
    // The window's title.
    static QString title();
};

} // namespace app
