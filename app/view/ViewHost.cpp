#include "app/view/ViewHost.h"

#include <QMouseEvent>
#include <utility>

namespace app {

ViewHost::ViewHost(ScenePainter& painter, ScenePainter::Surface surface)
    : m_painter(painter), m_surface(surface) {}

void ViewHost::requestFrame() {
    m_loopFrameAsked = true;
    update();
}

void ViewHost::redraw() {
    update();
}

void ViewHost::redrawWholeView() {
    m_wholeView = true;
    update();
}

void ViewHost::onFrameSwapped() {
    emit framePresented();
    if (std::exchange(m_paintedLoopFrame, false)) {
        emit loopFramePresented();
    } else if (m_loopFrameAsked) {
        // Another repaint was presented ahead of the loop's frame, or the
        // request came while the view was hidden and painted nothing: ask
        // again, so that the loop's frame still comes.
        update();
    }
}

void ViewHost::initializeGL(QOpenGLContext& context) {
    m_painter.initialize(context);
    m_wholeView = true;
}

void ViewHost::contextRefused() {
    QMetaObject::invokeMethod(
        this, [this] { m_painter.contextRefused(); }, Qt::QueuedConnection);
}

void ViewHost::paintGL(QSize size, qreal devicePixelRatio, bool canBeLoopFrame, bool mustBeWhole) {
    if (canBeLoopFrame && std::exchange(m_loopFrameAsked, false)) {
        m_paintedLoopFrame = true;
    }
    const bool wholeView = std::exchange(m_wholeView, false) || mustBeWhole;
    m_painter.paint(size, devicePixelRatio, wholeView, m_surface);
}

void ViewHost::mousePressEvent(const QMouseEvent& event) {
    emit mousePressed(event.button(), event.modifiers(), event.position().toPoint());
}

void ViewHost::mouseMoveEvent(const QMouseEvent& event) {
    emit mouseMoved(event.buttons(), event.modifiers(), event.position().toPoint());
}

} // namespace app
