// Picks the view host for the window system the application runs on and the
// way of presenting frames asked for.
#pragma once

#include "app/view/PresentMode.h"
#include "app/view/ViewHost.h"

#include <QSurfaceFormat>
#include <memory>

namespace app {

// The host for the running window system, asking for the given surface
// format; the painter outlives it. Presented in memory, whatever the window
// system; through OpenGL, in the host for the window system. Auto presents
// through OpenGL.
std::unique_ptr<ViewHost> createViewHost(QWidget& parent, ScenePainter& painter,
                                         const QSurfaceFormat& format,
                                         PresentMode mode = PresentMode::Auto);

} // namespace app
