// OpenGL without a window, for the benchmarks that draw offscreen: the
// view's format (3.3 core, 16-bit depth) as the default, and a context made
// current on an offscreen surface.
#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace bench {

// Before the application is made: every surface and context asks for what
// the game's view asks for.
void useViewFormatByDefault();

// A context of the default format, current on a surface of its own while it
// lives. Throws std::runtime_error when it cannot be made current.
class OffscreenGl {
public:
    OffscreenGl();
    QOpenGLContext& context() { return m_context; }

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
};

} // namespace bench
