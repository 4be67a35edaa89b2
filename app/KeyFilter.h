// The window's key filter: its key handler sees every key press first.
//
// An application-wide event filter catches each key press where it first
// arrives, at one of our top-level windows, before any widget does, so the
// handler sees it whichever control has the focus, auto-repeats included. The
// key is never consumed: it goes on to the focused control as usual.
#pragma once

#include <QKeyCombination>
#include <QObject>
#include <functional>

class QWidget;
class QWindow;

namespace app {

class KeyFilter : public QObject {
public:
    using Handler = std::function<void(QKeyCombination pressed)>;

    // Previews key presses that arrive at the main window or at the view's
    // own window, where it has one.
    KeyFilter(const QWidget& mainWindow, const QWindow* view, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget& m_mainWindow;
    const QWindow* m_view;
    Handler m_handler;
};

} // namespace app
