// The words of the desktop entry and of the AppStream metainfo, as the
// translations know them: each is the English text of
// packaging/com.orvistane.quorvels.desktop or .metainfo.xml, with its line
// breaks and indentation folded into single spaces. lupdate reads them from
// here into the game's catalogues; the localizer (StoreLocalizer.cpp) writes
// each catalogue's translation beside the English one.
#pragma once

#include <QtGlobal>
#include <array>

namespace packaging {

struct StoreText {
    const char* context;
    const char* source;
};

inline constexpr std::array<StoreText, 10> kStoreTexts{{
    // the desktop entry
    {"DesktopEntry", QT_TRANSLATE_NOOP("DesktopEntry", "3D quorvels")},
    //: the desktop entry's generic name, as a menu shows it
    {"DesktopEntry", QT_TRANSLATE_NOOP("DesktopEntry", "Card Game")},
    {"DesktopEntry",
     QT_TRANSLATE_NOOP(
         "DesktopEntry",
         "Spin nine two-faced cards of clovers and hats and win bonus turns on the reels")},
    //: words a desktop's search finds the game by, each ending in a semicolon
    {"DesktopEntry", QT_TRANSLATE_NOOP("DesktopEntry", "cards;clover;hat;reels;spin;3D;")},
    // the AppStream metainfo: the summary, and the description's paragraphs
    // and items
    {"AppStream",
     QT_TRANSLATE_NOOP("AppStream", "Spin nine cards of golden clovers and green hats")},
    {"AppStream",
     QT_TRANSLATE_NOOP(
         "AppStream",
         "Nine two-faced cards, golden clovers on one side and green top hats on the other, "
         "stand on a board in three rows. Spin, and the cards flip in a decelerating whirl to a "
         "new deal.")},
    {"AppStream",
     QT_TRANSLATE_NOOP("AppStream",
                       "Every uniform line of like cards, a row, a column or a diagonal, wins a "
                       "bonus turn: the board swings round to its back, where nine animal reels "
                       "spin once per bonus turn.")},
    {"AppStream",
     QT_TRANSLATE_NOOP("AppStream", "A slowly turning 3D title above the board, with sounds that "
                                    "come from where it stands")},
    {"AppStream", QT_TRANSLATE_NOOP("AppStream", "A fire that can be lit below the board")},
    {"AppStream",
     QT_TRANSLATE_NOOP("AppStream", "A camera that orbits with the mouse or the Left arrow key")},
}};

} // namespace packaging
