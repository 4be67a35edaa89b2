/*
 * Turns the view's Qt mouse events into calls of the program's handlers and picks the surface that
 * hosts the view from Qt's platform name. A press passes on its one button and a move passes on
 * all held buttons, each with the modifiers and the position in whole pixels.
 */
#include "app/ViewHost.h"

#include "app/WidgetViewHost.h"
#include "app/WindowViewHost.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace app {

void ViewHost::MouseHandlers::press(const QMouseEvent& event) const {
    // An empty handler is skipped, so a host may be given only one of the two.
    if (pressed) {
        // toPoint() rounds the fractional position to the nearest pixel, so 10.6 becomes 11.
        const QPoint p = event.position().toPoint();
        pressed(event.button(), event.modifiers(), p.x(), p.y());
    }
}

void ViewHost::MouseHandlers::move(const QMouseEvent& event) const {
    if (moved) {
        const QPoint p = event.position().toPoint();
        moved(event.buttons(), event.modifiers(), p.x(), p.y());
    }
}

std::unique_ptr<ViewHost> createViewHost(QWidget& parent, ScenePainter& painter,
                                         ViewHost::MouseHandlers mouse,
                                         const QSurfaceFormat& format) {
    // Qt's Wayland platforms are "wayland" and "wayland-egl".
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return std::make_unique<WidgetViewHost>(parent, painter, std::move(mouse), format);
    }
    return std::make_unique<WindowViewHost>(parent, painter, std::move(mouse), format);
}

} // namespace app
