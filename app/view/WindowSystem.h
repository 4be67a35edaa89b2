// Which window system the application runs on, where the program must act
// differently on one (the view's host, how the window opens).
#pragma once

#include <QGuiApplication>

namespace app {

// Qt's Wayland platforms are "wayland" and "wayland-egl".
inline bool runsOnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace app
