// The board in plain words, for a player who cannot see it: the text that
// assistive technology reads as the 3D view's description.
//
// On the main side it names the nine faces row by row, top row first, each
// row from left to right as seen from the front of the board; on the bonus
// side it says how many bonus turns are left. The words are fixed English,
// like every message of the game.
#pragma once

#include <array>
#include <string>

namespace ui {

enum class CardFace { Clover, Hat };

// The face each card shows toward the front of the board, by cell: 3 4 5 are
// the top row, 0 1 2 the middle row and 6 7 8 the bottom row, each from left
// to right (the numbering of scene/CardBoard.h).
using ShownCards = std::array<CardFace, 9>;

// "Top row: clover, hat, clover. Middle row: hat, hat, hat. Bottom row: ..."
std::string describeMainSide(const ShownCards& cards);

// "Bonus side: 2 bonus turns left.", "... 1 bonus turn left.", "... no bonus
// turns left."
std::string describeBonusSide(int bonusTurnsLeft);

} // namespace ui
