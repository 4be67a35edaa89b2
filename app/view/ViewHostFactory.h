// Picks the view host for the window system the application runs on.
#pragma once

#include "app/view/ViewHost.h"

#include <QSurfaceFormat>
#include <memory>

namespace app {

// The host for the running window system, asking for the given surface
// format; the painter outlives it.
std::unique_ptr<ViewHost> createViewHost(QWidget& parent, ScenePainter& painter,
                                         const QSurfaceFormat& format);

} // namespace app
