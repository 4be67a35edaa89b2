#include "app/KeyPreview.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace app {

KeyPreview::KeyPreview(const QWidget& form, const QWindow* view, Handler handler)
    : m_form(form), m_view(view), m_handler(std::move(handler)) {}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    // A key press reaches exactly one window first, and only then the widgets
    // beneath it, so acting at the window acts once per press.
    if (event->type() == QEvent::KeyPress && watched->isWindowType() &&
        (watched == m_form.windowHandle() || (m_view && watched == m_view))) {
        m_handler(static_cast<QKeyEvent*>(event)->key());
    }
    return false;
}

} // namespace app
