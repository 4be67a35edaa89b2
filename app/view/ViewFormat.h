// The surface the 3D view asks for: OpenGL 3.3 core, a 16-bit depth buffer,
// double buffered, with vertical sync (a swap interval of 0 presents frames as
// fast as they are drawn). The benchmarks' bare window asks for the same.
// A debug context is asked for only where OpenGL's debug output is logged
// (engine/render/GlDebugLog.h): it may make the driver slower.
#pragma once

#include <QSurfaceFormat>

namespace app {

inline constexpr int kViewOpenGlMajor = 3;
inline constexpr int kViewOpenGlMinor = 3;

inline QSurfaceFormat viewSurfaceFormat(int swapInterval = 1, bool debugContext = false) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(kViewOpenGlMajor, kViewOpenGlMinor);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(16);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(swapInterval);
    format.setOption(QSurfaceFormat::DebugContext, debugContext);
    return format;
}

} // namespace app
