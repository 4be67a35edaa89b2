#include "app/WindowViewHost.h"

#include "app/ScenePainter.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLWindow>
#include <QWidget>
#include <utility>

namespace app {

// The OpenGL window itself. It tells a frame the loop asked for from any
// other: Qt paints a loop frame while it handles the update request that
// update() posted, and paints for an expose or a resize outside of one.
class ViewWindow final : public QOpenGLWindow {
public:
    ViewWindow(ScenePainter& painter, ViewHost::MouseHandlers mouse)
        : m_painter(painter), m_mouse(std::move(mouse)) {
        setFlag(Qt::WindowDoesNotAcceptFocus);
    }
    ~ViewWindow() override { releaseGL(); }

    bool loopFrameAsked = false;   // the loop's request, not yet painted
    bool paintedLoopFrame = false; // the frame being presented is the loop's

    ScenePainter& painter() { return m_painter; }

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest) {
            return QOpenGLWindow::event(event);
        }
        m_inUpdateRequest = true;
        const bool handled = QOpenGLWindow::event(event);
        m_inUpdateRequest = false;
        return handled;
    }

    void initializeGL() override {
        connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &ViewWindow::releaseGL);
        m_painter.initialize(*context());
        m_wholeView = true;
    }

    void resizeGL(int /*width*/, int /*height*/) override { m_wholeView = true; }

    void paintGL() override {
        paintedLoopFrame = m_inUpdateRequest && std::exchange(loopFrameAsked, false);
        const bool wholeView = std::exchange(m_wholeView, false) || !m_inUpdateRequest;
        m_painter.paint(size(), devicePixelRatio(), wholeView,
                        ScenePainter::Surface::LosesItsPicture);
    }

    void mousePressEvent(QMouseEvent* event) override { m_mouse.press(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { m_mouse.move(*event); }

private:
    void releaseGL() { m_painter.releaseIn(*this); }

    ScenePainter& m_painter;
    ViewHost::MouseHandlers m_mouse;
    bool m_inUpdateRequest = false;
    bool m_wholeView = true;
};

WindowViewHost::WindowViewHost(QWidget& parent, ScenePainter& painter, MouseHandlers mouse,
                               const QSurfaceFormat& format)
    : m_window(new ViewWindow(painter, std::move(mouse))),
      m_container(QWidget::createWindowContainer(m_window, &parent)) {
    m_window->setFormat(format);
    m_container->setFocusPolicy(Qt::NoFocus);
    connect(m_window, &QOpenGLWindow::frameSwapped, this, &WindowViewHost::onFrameSwapped);
}

WindowViewHost::~WindowViewHost() {
    delete m_container;
}

QWindow* WindowViewHost::window() {
    return m_window;
}

void WindowViewHost::placeAbove(QWidget& control) {
    control.setAttribute(Qt::WA_NativeWindow);
}

void WindowViewHost::requestFrame() {
    m_window->loopFrameAsked = true;
    m_window->update();
}

void WindowViewHost::redraw() {
    m_window->update();
}

// The window's own back buffer may hold anything once swapped: the painter
// reads the picture back from where it drew it.
QImage WindowViewHost::grabFrame() {
    m_window->makeCurrent();
    return m_window->painter().presentedPicture();
}

void WindowViewHost::onFrameSwapped() {
    emit framePresented();
    if (std::exchange(m_window->paintedLoopFrame, false)) {
        emit loopFramePresented();
    } else if (m_window->loopFrameAsked) {
        // An expose was painted ahead of the loop's frame, or the update
        // request came while the window was hidden and painted nothing: ask
        // again, so that the loop's frame still comes.
        m_window->update();
    }
}

} // namespace app
