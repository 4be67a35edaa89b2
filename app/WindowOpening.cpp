#include "app/WindowOpening.h"

#include "app/WindowDesign.h"
#include "app/view/ViewHost.h"
#include "app/view/WindowSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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

void openAsLeft(QWidget& window, ViewHost& view, const std::optional<WindowPlacement>& left) {
    if (!left) {
        openMaximized(window, view);
        return;
    }
    const bool wayland = runsOnWayland();
    const QRect placed = placeOnScreens(left->normalGeometry, left->screen);
    if (wayland) {
        window.resize(placed.size()); // a Wayland client cannot place itself
    } else {
        window.setGeometry(placed);
    }
    switch (left->state) {
    case WindowPlacement::State::Normal:
        window.show();
        break;
    case WindowPlacement::State::Maximized:
    case WindowPlacement::State::FullScreen: {
        const bool full = left->state == WindowPlacement::State::FullScreen;
        const auto enter = [&window, full] {
            full ? window.showFullScreen() : window.showMaximized();
        };
        if (!wayland) {
            enter();
            break;
        }
        // As openMaximized: once a frame at the first size has been presented.
        QObject::connect(&view, &ViewHost::framePresented, &window, enter,
                         Qt::SingleShotConnection);
        window.show();
        break;
    }
    }
}

QRect placeOnScreens(const QRect& normalGeometry, const QString& screen) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto found = std::ranges::find(screens, screen, &QScreen::name);
    QScreen* const target = found != screens.end() ? *found : QGuiApplication::primaryScreen();
    if (!target) {
        return normalGeometry;
    }
    const QRect area = target->availableGeometry();
    QRect placed(normalGeometry.topLeft(), normalGeometry.size().boundedTo(area.size()));
    if (found == screens.end()) {
        placed.moveCenter(area.center());
    }
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - placed.height()));
    return placed;
}

WindowPlacement placementOf(const QWidget& window) {
    WindowPlacement placement;
    const Qt::WindowStates state = window.windowState();
    placement.state = state & Qt::WindowFullScreen  ? WindowPlacement::State::FullScreen
                      : state & Qt::WindowMaximized ? WindowPlacement::State::Maximized
                                                    : WindowPlacement::State::Normal;
    if (const QScreen* screen = window.screen()) {
        placement.screen = screen->name();
    }
    placement.normalGeometry = placement.state == WindowPlacement::State::Normal
                                   ? window.geometry()
                                   : window.normalGeometry();
    if (!placement.normalGeometry.isValid()) {
        placement.normalGeometry = QRect(window.pos(), kDesignedClientSize);
    }
    return placement;
}

void restoreDesignedSize(QWidget& window, bool wasMaximized, QSize restoredSize) {
    const Qt::WindowStates now = window.windowState();
    if (wasMaximized &&
        !(now & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        window.resize(restoredSize);
    }
}

} // namespace app
