/*
 * Opens the main window maximized: at once on X11, and after the view's first presented frame on
 * Wayland.
 */
#include "app/WindowOpening.h"

#include "app/WindowDesign.h"
#include "app/view/ViewHost.h"
#include "app/view/WindowSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace app {

void openMaximized(QWidget& window, ViewHost& view) {
    if (!runsOnWayland()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            window.move(screen->availableGeometry().center() - window.rect().center());
        }
        window.showMaximized();
        return;
    }
    QObject::connect(
        &view, &ViewHost::framePresented, &window, [&window] { window.showMaximized(); },
        Qt::SingleShotConnection);
    window.show();
}

void restoreDesignedSize(QWidget& window, bool wasMaximized) {
    const Qt::WindowStates now = window.windowState();
    // Only a change from maximized to a normal state restores the size; a change to full screen or
    // minimized keeps the current size.
    if (wasMaximized &&
        !(now & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        window.resize(kDesignedClientSize);
    }
}

} // namespace app
