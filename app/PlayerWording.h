// The game's phrases (ui/Wording.h) in the player's language, through the
// translations in force (app/Translations.h). Each phrase's English source
// text is the translation's key, in context "ui::Wording"; a phrase holding
// a count is translated with %n and its plural forms.
#pragma once

#include "ui/Wording.h"

namespace app {

// Needs the translations installed, when there are any.
ui::Wording playerWording();

} // namespace app
