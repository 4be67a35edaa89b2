// How the player hears that there is no sound output, or that it was lost,
// and that it is back.
//
// The message line is the game's own; these notices never touch it. Each
// goes as one line to standard error and, where the desktop session runs a
// notification server, as a desktop notification (org.freedesktop.
// Notifications on the session bus): a bubble that comes and goes by
// itself, sent without waiting for an answer, so the game never stops for
// it. The notice of the return replaces the one of the loss.
#pragma once

#include "engine/sound/SoundOutput.h"

namespace app {

// A handler for the sound output's events. Runs on the window's thread.
engine::SoundOutput::EventHandler soundNoticeHandler();

} // namespace app
