// How the view's frames reach the screen, chosen once as the program starts
// (--present, or QUORVELS_PRESENT in the environment): through OpenGL, or
// read back into memory and shown through the window system's shared memory
// (MemoryViewHost.h), or whichever suits the OpenGL found.
#pragma once

#include <QString>
#include <optional>

namespace app {

enum class PresentMode {
    Auto,   // through OpenGL where a GPU draws it; in memory where it is drawn in software
    OpenGl, // always through OpenGL
    Memory, // always through shared memory
};

// The mode a name on the command line means ("auto", "opengl", "memory").
inline std::optional<PresentMode> presentModeNamed(const QString& name) {
    if (name == QLatin1String("auto")) {
        return PresentMode::Auto;
    }
    if (name == QLatin1String("opengl")) {
        return PresentMode::OpenGl;
    }
    if (name == QLatin1String("memory")) {
        return PresentMode::Memory;
    }
    return std::nullopt;
}

} // namespace app
