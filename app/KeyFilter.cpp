#include "app/KeyFilter.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace app {

KeyFilter::KeyFilter(const QWidget& mainWindow, const QWindow* view, Handler handler)
    : m_mainWindow(mainWindow), m_view(view), m_handler(std::move(handler)) {}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    // A key press reaches exactly one window first, and only then the widgets
    // beneath it, so acting at the window acts once per press.
    if (event->type() == QEvent::KeyPress && watched->isWindowType() &&
        (watched == m_mainWindow.windowHandle() || (m_view && watched == m_view))) {
        m_handler(static_cast<QKeyEvent*>(event)->keyCombination());
    }
    return false;
}

} // namespace app
