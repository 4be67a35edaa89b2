#include "app/HelpText.h"

#include "game/GridDeal.h"

namespace app {

namespace {

QString row(const QString& input, const QString& action) {
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(input, action);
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

    text += QStringLiteral("<h2>%1</h2><table cellpadding=\"3\">").arg(tr("Keys and mouse"));
    text += row(tr("Down arrow or Spin"), tr("Spins the cards, or on the bonus side the reels."));
    text += row(tr("Toggle fire"), tr("Lights the fire below the board, or puts it out."));
    text += row(tr("Left arrow"), tr("Orbits the camera 10 degrees down and 10 degrees round."));
    text += row(tr("Mouse drag over the board"),
                tr("With any button, or Shift, Ctrl or Alt held: orbits the camera, one degree "
                   "per pixel."));
    text += row(tr("Tab"), tr("Moves between the buttons and the board."));
    text += row(tr("M"), tr("Turns the sound on or off."));
    text += row(tr("F1"), tr("Shows this help. Esc closes it."));
    text += row(tr("F11"), tr("Full screen on or off."));
    text += row(tr("Esc, Ctrl+Q or Exit"), tr("Ends the game."));
    text += QStringLiteral("</table>");

    text += QStringLiteral("<h2>%1</h2><p>%2</p><table cellpadding=\"3\">")
                .arg(tr("Chances"), tr("A spin first decides how many of the eight lines come up "
                                       "uniform. Out of %1 spins, on average:")
                                        .arg(game::kPrizeDrawRange));
    text += QStringLiteral("<tr><th>%1</th><th>%2</th></tr>")
                .arg(tr("Uniform lines"), tr("Spins in %1").arg(game::kPrizeDrawRange));
    int previous = -1;
    for (const game::PrizeRow& prize : game::kPrizeTable) {
        text += QStringLiteral("<tr><td align=\"center\">%1</td><td align=\"center\">%2</td></tr>")
                    .arg(prize.lines)
                    .arg(prize.lastDraw - previous);
        previous = prize.lastDraw;
    }
    text += QStringLiteral("</table>");

    text += QStringLiteral("<h2>%1</h2><p>%2</p>")
                .arg(tr("Bonus turns"),
                     tr("Each uniform line wins one bonus turn. The winning lines are wiggled, "
                        "then the board swings round to its back, where nine animal reels "
                        "stand. Each spin there spends one bonus turn and spins the reels. When "
                        "none is left, the board swings back to the cards."));

    text +=
        QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p><p>%4</p>")
            .arg(tr("About"), tr("3D quorvels, version %1.").arg(QStringLiteral(QUORVELS_VERSION)),
                 tr("Copyright 2026 Orvistane. Free software under the MIT licence."),
                 tr("The pictures and sounds are the game's own, made for it from the "
                    "sources in assets/src by tools/make-assets.sh, and built into the "
                    "program."));
    return text;
}

} // namespace app
