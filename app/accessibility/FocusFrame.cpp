/*
 * Draws a ring in the highlight colour over a sibling target's edge, visible only while the target
 * has focus. follow() copies the target's geometry and masks the frame to its outer kWidth pixels.
 */
#include "app/accessibility/FocusFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>

namespace app {

FocusFrame::FocusFrame(QWidget& target, QWidget& parent) : QWidget(&parent), m_target(target) {
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    m_target.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { setVisible(now == &m_target); });
    // Called at once, since no Resize or Move may come before the first paint.
    follow();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_target &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        follow();
    }
    // Returning false lets the target still handle its own events.
    return false;
}

void FocusFrame::follow() {
    setGeometry(m_target.geometry());
    const QRect whole = rect();
    // For a 100×50 rect the inner part is QRect(3,3,94,44), which leaves a ring 3 pixels wide.
    setMask(QRegion(whole) - QRegion(whole.adjusted(kWidth, kWidth, -kWidth, -kWidth)));
}

void FocusFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).fillRect(rect(), palette().color(QPalette::Highlight));
}

} // namespace app
