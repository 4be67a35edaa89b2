// Mouse input sent to the 3D view as the window system would send it: to the
// view's own window where it has one, else to the main window's window at
// the view's place, from where Qt hands it to the widget beneath.
#pragma once

#include "app/ViewHost.h"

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

// The view's size in device-independent pixels.
inline QSize viewSize(app::ViewHost& view) {
    return view.window() ? view.window()->size() : view.widget().size();
}

} // namespace testsupport
