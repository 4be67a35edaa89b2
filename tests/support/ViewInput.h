// Mouse input sent to the 3D view as the window system would send it: to the
// view's own window where it has one, else to the main window's window at
// the view's place, from where Qt hands it to the widget beneath.
#pragma once

#include "app/view/ViewHost.h"

#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

inline void viewMouse(app::ViewHost& view, QTest::MouseAction action, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers, QPoint at) {
    if (QWindow* window = view.window()) {
        QTest::mouseEvent(action, window, button, modifiers, at);
    } else {
        QWidget& widget = view.widget();
        QTest::mouseEvent(action, widget.window()->windowHandle(), button, modifiers,
                          widget.mapTo(widget.window(), at));
    }
}

// What the view shows: the screen's picture of its window where it has one,
// else what its widget last drew (asking a widget for a native window of its
// own to grab would take it out of the composed window on Wayland).
inline QImage viewPicture(app::ViewHost& view) {
    if (QWindow* window = view.window()) {
        return window->screen()->grabWindow(window->winId()).toImage();
    }
    return view.grabFrame();
}

// The view's size in device-independent pixels.
inline QSize viewSize(app::ViewHost& view) {
    return view.window() ? view.window()->size() : view.widget().size();
}

} // namespace testsupport
