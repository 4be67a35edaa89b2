// Whether anybody can see the main window: shown, not minimized, and exposed
// by the window system.
//
// The state is read from the window, never from its frames: a compositor
// may go on sending frame callbacks to a minimized window (mutter 43 does,
// about 15 a second), while on X11 a minimized window gets no expose at all.
// An application-wide event filter sees the window's own events as they
// arrive (its expose, show, hide and state changes, at the window and at its
// native window alike) and tells the handler each time the answer changes.
// A Wayland compositor that never tells its client it was minimized leaves
// the window seen.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace app {

class VisibilityWatch : public QObject {
public:
    using Handler = std::function<void(bool seen)>;

    VisibilityWatch(const QWidget& window, Handler handler);

    bool isSeen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool seenNow() const;

    const QWidget& m_window;
    Handler m_handler;
    bool m_seen = false;
};

} // namespace app
