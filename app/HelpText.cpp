/*
 * Builds the help window's rich text as one HTML string: a heading, an introduction, a bulleted
 * list of keys made by keyLine, the chances worked out from game::kPrizeTable, the bonus turns and
 * an about section. Every phrase the player reads passes through tr(), while the HTML tags stay
 * outside it. The chances list reads the prize table in order and treats each row's lastDraw as
 * the upper end of a run of draws.
 */
#include "app/HelpText.h"

#include "game/GridDeal.h"

namespace app {

namespace {

// One key and what it does, on a line of its own (a screen reader reads
// lines; a table's cells would run together).
QString keyLine(const QString& key, const QString& action) {
    // The two-argument arg fills both places in one pass, so a percent sign followed by a digit
    // inside a translated key is not replaced again.
    return QStringLiteral("<li><b>%1</b>: %2</li>").arg(key, action);
}

} // namespace

QString HelpText::title() {
    return tr("3D quorvels help");
}

QString HelpText::html() {
    QString text;
    text += QStringLiteral("<h1>%1</h1>").arg(tr("3D quorvels"));
    text += QStringLiteral("<p>%1</p>")
                .arg(tr("3D quorvels is a card game. Nine two-faced cards, golden clovers on one "
                        "side and green hats on the other, stand on a board in three rows. Spin, "
                        "and the cards flip to a new deal. Every uniform line of three like "
                        "cards (a row, a column or a diagonal) wins a bonus turn."));

    // The list opened here stays open for every keyLine item and is closed after the Esc line.
    text += QStringLiteral("<h2>%1</h2><ul>").arg(tr("Keys and mouse"));
    text +=
        keyLine(tr("Down arrow or Spin"), tr("spins the cards, or on the bonus side the reels."));
    text += keyLine(tr("Fire"), tr("lights the fire below the board, or puts it out."));
    text +=
        keyLine(tr("Left arrow"), tr("orbits the camera 10 degrees down and 10 degrees round."));
    text += keyLine(tr("Right arrow"), tr("orbits the camera back the way Left took it."));
    text += keyLine(tr("Home"), tr("brings the camera back to where the game started it."));
    text += keyLine(tr("Mouse drag over the board"),
                    tr("with any button, or with Shift, Ctrl or Alt held, orbits the camera, one "
                       "degree per pixel."));
    text += keyLine(tr("Tab"), tr("moves between the buttons and the board."));
    text += keyLine(tr("M or Sound"), tr("turns the sound on or off."));
    text += keyLine(tr("R or Motion"),
                    tr("turns reduced motion on or off: the same game with the cards turning "
                       "once instead of whirling, winning lines marked instead of wiggled, the "
                       "board fading to its other side instead of swinging round and the title "
                       "standing still. Until you switch it, it follows your desktop's setting "
                       "(GNOME's \"Reduced animation\", or KDE's animation speed set to "
                       "instant)."));
        text += keyLine(tr("F1 or Help"), tr("shows this help; Esc closes it."));
    text += keyLine(tr("S or Statistics"),
                    tr("shows your statistics: your spins by winning lines beside the chances "
                       "below, and whether they keep them; Esc closes it."));
    text += keyLine(tr("F11"), tr("full screen on or off."));
    text += keyLine(tr("Esc, Ctrl+Q or Exit"), tr("ends the game."));
    text += QStringLiteral("</ul>");

    // The placeholder in the translated sentence is filled after tr() with game::kPrizeDrawRange,
    // so translations must keep it.
    text += QStringLiteral("<h2>%1</h2><p>%2</p><ul>")
                .arg(tr("Chances"),
                     tr("A spin first decides how many of the eight lines come up uniform. For "
                        "each number of lines, how many of %1 spins bring it, on average:")
                         .arg(game::kPrizeDrawRange));
    // Starting at -1 makes the first row count draws from zero through its lastDraw. For example,
    // lastDraw 9 gives 9 - (-1) = 10 spins, and a next row with lastDraw 14 gives 5. The rows must
    // rise in lastDraw, or a count comes out negative.
    int previous = -1;
    for (const game::PrizeRow& prize : game::kPrizeTable) {
        const int spins = prize.lastDraw - previous;
        // The %n form with prize.lines picks the translation's plural for the number of lines, and
        // %1 then takes the spin count.
        const QString chance = tr("%n line(s): %1", nullptr, prize.lines).arg(spins);
        text += QStringLiteral("<li>%1</li>").arg(chance);
        previous = prize.lastDraw;
    }
    text += QStringLiteral("</ul>");

    text += QStringLiteral("<h2>%1</h2><p>%2</p>")
                .arg(tr("Bonus turns"),
                     tr("Each uniform line wins one bonus turn. The winning lines are wiggled, "
                        "then the board swings round to its back, where nine animal reels "
                        "stand. Each spin there spends one bonus turn and spins the reels. When "
                        "none is left, the board swings back to the cards."));

    // QStringLiteral needs a literal, so QUORVELS_VERSION must be defined at build time as a
    // string literal.
    text +=
        QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p><p>%4</p>")
            .arg(tr("About"), tr("3D quorvels, version %1.").arg(QStringLiteral(QUORVELS_VERSION)),
                 tr("Copyright 2026 Orvistane. Free software under the MIT licence: you may "
                    "use, copy, change and share it."),
                 tr("The pictures and sounds are the game's own, made for it and built into "
                    "the program."));
    return text;
}

} // namespace app
