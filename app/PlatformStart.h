// Starting the window system: what the game says, on one line of standard
// error, when there is nothing to show it on or the display cannot be
// reached, instead of the abort Qt ends a failed platform with.
//
// Before the application object: somewhereToShowError() answers a session
// with no display at all (no DISPLAY or WAYLAND_DISPLAY, no -display, no
// platform named). Around the application object's construction, a
// PlatformStartGuard turns the platform's failure (an X display nothing
// serves, no Wayland compositor, a platform plugin that is not installed)
// into one line naming what could not be reached and exit code 1. Qt's own
// messages of a start that succeeds are passed on as they came.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace app {

// The line to end with when the session has no display at all; nothing when
// there is one, or a platform is named and Qt is left to try it.
std::optional<QString> somewhereToShowError(int argc, char** argv);

class PlatformStartGuard {
public:
    PlatformStartGuard(int argc, char** argv);
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
    // The platform started: Qt's messages held back go out.
    ~PlatformStartGuard();
};

// Where Qt's GLX support finds no configuration at all for the view's
// format, Qt ends the process with a fatal "Could not initialize GLX"
// instead of refusing the context (as under Mesa's zink with no Vulkan
// driver). While an OpenGlStartGuard lives, that message ends the game with
// exit code 1 once refuse() has told the player. Qt is in the middle of
// making the context then, and would crash in a message box's event loop: the
// player gets the line on standard error alone.
class OpenGlStartGuard {
public:
    explicit OpenGlStartGuard(std::function<void()> refuse);
    OpenGlStartGuard(const OpenGlStartGuard&) = delete;
    OpenGlStartGuard& operator=(const OpenGlStartGuard&) = delete;
    ~OpenGlStartGuard();
};

} // namespace app
