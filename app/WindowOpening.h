// How the main window opens: as the player left it (PlayerSettings keeps
// that), or at a first start maximized, and at its designed size whenever
// the player restores it.
//
// Left at a size, it opens at that size and place on the screen it was on;
// where that screen has gone it opens centred on the primary screen, and it
// is always moved wholly into the screen it opens on (never off every
// screen), made smaller where the screen is. Left maximized or full screen,
// it opens so on that screen, and a restore gives back the size it had.
//
// On X11 the window manager is told both before the window is first mapped:
// the window is placed centred at its designed size, which the manager gives
// back on a restore, and asked to be maximized.
//
// On Wayland the window is shown at its designed size and asks to be
// maximized once its first frame is on the screen. Asked at once, Qt 6.4
// can commit a buffer drawn at the old size after the compositor has already
// answered with the maximized size; mutter and KWin then hand the window that
// old size back while still calling it maximized. Once a frame has been
// presented there is no such buffer left in flight, and the compositor's
// answer is the first size the window draws at. A Wayland compositor also
// leaves the size after a restore to the client, and Qt 6.4 takes its client
// side decoration off a size it had remembered with it, so the main window
// sets its designed size itself when it leaves the maximized state
// (restoreDesignedSize).
#pragma once

#include "app/PlayerSettings.h"

#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace app {

class ViewHost;

// Shows the window maximized, from the view's first presented frame on
// Wayland.
void openMaximized(QWidget& window, ViewHost& view);

// Shows the window as it was left, or maximized where it never was.
void openAsLeft(QWidget& window, ViewHost& view, const std::optional<WindowPlacement>& left);

// Where a client area left on the named screen goes among the screens there
// are now.
QRect placeOnScreens(const QRect& normalGeometry, const QString& screen);

// The window as it is now, to be kept.
WindowPlacement placementOf(const QWidget& window);

// For the window's state changes: after a restore from maximized, gives the
// window its restored client size: the size it was left at, or the designed one.
void restoreDesignedSize(QWidget& window, bool wasMaximized, QSize restoredSize);

} // namespace app
