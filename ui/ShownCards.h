// Which face each card shows toward the front of the board, read from the
// scene itself: what a sighted player sees from where the camera starts.
//
// The game never says it: a main spin turns every card an odd number of half
// turns, so the Front looks forward before the first spin and after every
// even one, the Back after every odd one, and the picture on each face is
// swapped during the spin. Reading the faces' facing and pictures gives the
// right answer whatever the count. Only meaningful while the cards are at
// rest; a card caught edge-on in a spin has no face toward the front.
#pragma once

#include "scene/GameScene.h"
#include "ui/BoardDescription.h"

namespace ui {

// The faces of the nine cards that look toward the board's front (its +Z).
// Throws std::logic_error before the card board is built.
ShownCards shownCards(const scene::GameScene& scene);

} // namespace ui
