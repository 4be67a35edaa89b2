// The card board: nine two-faced cards in three rows of three in front of the
// backdrop, built under the board pivot at start-up so that they turn with it.
//
// Cells are numbered middle row 0..2, top row 3..5, bottom row 6..8, each row
// left to right as seen from the camera's starting place. Every card is a
// pivot carrying a front face looking the pivot's way and a back face on the
// other side; one shows "clover", the other "hat".
#pragma once

#include "scene/GameScene.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace scene {

// The pictures of a card's two faces: the golden clover and the green top hat.
inline constexpr std::string_view kCloverPicture = "clover";
inline constexpr std::string_view kHatPicture = "hat";

// Creates the nine cards as children of the board, after the reels, in cell
// order, and fills cardPivot and cardFace. Every front then shows "clover"
// and every back "hat". Throws std::logic_error when the board exists
// already.
void buildCardBoard(GameScene& scene);

// Puts the grid's pictures on the cards: a cell holding 0 shows "clover" on
// its front and "hat" on its back; any other value the reverse. Moves
// nothing. Throws std::logic_error before buildCardBoard.
void applyCardFaces(GameScene& scene, std::span<const std::uint8_t, 9> grid);

// Marks card cell (0 to 8) of a winning line by showing it larger, without
// moving it, or shows it at its own size again.
void markCard(GameScene& scene, std::size_t cell, bool marked);

} // namespace scene
