// How the main window opens: maximized, and at its designed size whenever the
// player restores it.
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

class QWidget;

namespace app {

class ViewHost;

// Shows the window maximized, from the view's first presented frame on
// Wayland.
void openMaximized(QWidget& window, ViewHost& view);

// For the window's state changes: after a restore from maximized, gives the
// window its designed client size.
void restoreDesignedSize(QWidget& window, bool wasMaximized);

} // namespace app
