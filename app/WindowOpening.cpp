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
        // Mapped as large as the screen's free area, so that maximizing only
        // ever shrinks it: a window that grows shows, until it has painted,
        // whatever lay under its new part.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            window.setGeometry(screen->availableGeometry());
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
    if (wasMaximized &&
        !(now & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        window.resize(kDesignedClientSize);
    }
}

} // namespace app
