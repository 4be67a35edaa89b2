/*
 * Makes the view's host for the running window system: the OpenGL widget on Wayland, otherwise the
 * OpenGL window in a container.
 */
#include "app/ViewHostFactory.h"

#include "app/WidgetViewHost.h"
#include "app/WindowSystem.h"
#include "app/WindowViewHost.h"

namespace app {

std::unique_ptr<ViewHost> createViewHost(QWidget& parent, ScenePainter& painter,
                                         const QSurfaceFormat& format) {
    if (runsOnWayland()) {
        return std::make_unique<WidgetViewHost>(parent, painter, format);
    }
    return std::make_unique<WindowViewHost>(parent, painter, format);
}

} // namespace app
