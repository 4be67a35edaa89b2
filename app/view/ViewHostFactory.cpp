/*
 * Chooses the host for the view. Presenting in memory takes precedence over the window system.
 * Otherwise Wayland gets the widget host and every other platform gets the embedded-window host,
 * each built from the same parent, painter and format.
 */
#include "app/view/ViewHostFactory.h"

#include "app/view/MemoryViewHost.h"
#include "app/view/WidgetViewHost.h"
#include "app/view/WindowSystem.h"
#include "app/view/WindowViewHost.h"

namespace app {

std::unique_ptr<ViewHost> createViewHost(QWidget& parent, ScenePainter& painter,
                                         const QSurfaceFormat& format, PresentMode mode) {
    if (mode == PresentMode::Memory) {
        return std::make_unique<MemoryViewHost>(parent, painter, format);
    }
    // The window system is only consulted once memory presentation has been ruled out, so Auto and
    // any other mode reach this test.
    if (runsOnWayland()) {
        return std::make_unique<WidgetViewHost>(parent, painter, format);
    }
    return std::make_unique<WindowViewHost>(parent, painter, format);
}

} // namespace app
