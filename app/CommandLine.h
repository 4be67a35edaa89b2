// The game's command line, read at the very top of main, before anything else
// starts: no thread, no display, no sound device. --help and --version are
// answered on standard output and end the process with code 0; an unknown
// option, a missing value or a stray argument is named in one line on standard
// error and ends it with code 2. Anything else starts the game, with the
// game's own options read into GameOptions.
//
// Qt's own options (-platform, -style, -display and the rest that QApplication
// and its X11 platform take) are let through untouched for QApplication to
// consume, together with their values. They have to be known here, because
// the command line is read before QApplication exists: the media start
// decoding on threads before it, and --help must not wait for a display.
#pragma once

#include "app/view/PresentMode.h"

#include <QStringList>
#include <optional>
#include <string>

namespace app {

// What the process says and the code it ends with, when the command line
// asks for something other than the game.
struct CommandLineAnswer {
    int exitCode = 0;
    std::string standardOutput;
    std::string standardError;
};

// What the game starts with, from its options and its environment.
struct GameOptions {
    // --gl-debug or QUORVELS_GL_DEBUG=1: OpenGL's debug output on standard error.
    bool glDebug = false;
    // --present=<way> or QUORVELS_PRESENT=<way>: how frames reach the screen.
    PresentMode present = PresentMode::Auto;
};

// Reads ARGUMENTS (the program first, as in argv). Nothing when the game is
// to start; then OPTIONS, where given, holds what it starts with. Sets the
// application's name and version, which need no application object.
std::optional<CommandLineAnswer> readCommandLine(const QStringList& arguments,
                                                 GameOptions* options = nullptr);

// Reads argv and, when the game is not to start, writes the answer out and
// returns the exit code for main to return.
std::optional<int> answerCommandLine(int argc, char** argv, GameOptions& options);

} // namespace app
