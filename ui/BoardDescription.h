// The board in plain words, for a player who cannot see it: the text that
// assistive technology reads as the 3D view's description.
//
// On the main side it names the nine faces row by row, top row first, each
// row from left to right as seen from the front of the board; on the bonus
// side it says how many bonus turns are left. The words are the wording's
// (ui/Wording.h): the player's language, English unless one is given.
//
// A spin's outcome is said in the same words, followed by the lines that show
// three equal faces, as a sighted player sees them: the rows, the columns and
// the two diagonals.
#pragma once

#include "ui/Wording.h"

#include <array>
#include <string>
#include <string_view>

namespace ui {

// The picture on a card's face.
enum class Symbol { Clover, Hat };

// The symbol each card shows toward the front of the board, by cell: 3 4 5 are
// the top row, 0 1 2 the middle row and 6 7 8 the bottom row, each from left
// to right (the numbering of scene/CardBoard.h).
using ShownCards = std::array<Symbol, 9>;

// "Top row: clover, hat, clover. Middle row: hat, hat, hat. Bottom row: ..."
std::string describeMainSide(const ShownCards& cards, const Wording& words = Wording::english());

// The uniform lines the cards show: "No winning line.", "Winning line: top
// row.", "Winning lines: middle row and left column.", ... "Winning lines:
// all eight."
std::string describeWinningLines(const ShownCards& cards,
                                 const Wording& words = Wording::english());

// "Bonus side: 2 bonus turns left.", "... 1 bonus turn left.", "... no bonus
// turns left."
std::string describeBonusSide(int bonusTurnsLeft, const Wording& words = Wording::english());

// Said when the reels stop after the last bonus turn, and when the board is
// back on the main side, ready for a spin, are Phrase::NoBonusTurnsLeft and
// Phrase::Ready.

} // namespace ui
