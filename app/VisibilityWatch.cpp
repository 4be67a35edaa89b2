/*
 * Tracks whether the main window can be seen by rechecking its state on the few events that can
 * change it. The handler is called only when the answer flips.
 */
#include "app/VisibilityWatch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace app {

VisibilityWatch::VisibilityWatch(const QWidget& window, Handler handler)
    : m_window(window), m_handler(std::move(handler)), m_seen(seenNow()) {}

bool VisibilityWatch::seenNow() const {
    const QWindow* native = m_window.windowHandle();
    return m_window.isVisible() && !m_window.isMinimized() && native && native->isExposed();
}

bool VisibilityWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        break;
    default:
        return false;
    }
    // The window's state is already the new one when its event arrives.
    if (watched == &m_window || watched == m_window.windowHandle()) {
        if (const bool seen = seenNow(); seen != m_seen) {
            m_seen = seen;
            m_handler(seen);
        }
    }
    // Always false, so every event still reaches its target.
    return false;
}

} // namespace app
