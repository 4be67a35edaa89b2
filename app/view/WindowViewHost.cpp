#include "app/view/WindowViewHost.h"

#include "app/view/ViewSurface.h"

#include <QOpenGLWindow>
#include <QResizeEvent>
#include <QWidget>

namespace app {

// The OpenGL window itself. It tells a frame the loop may have asked for
// from any other: Qt paints the loop's frame while it handles the update
// request that update() posted, and paints for an expose or a resize
// outside of one, over the whole view.
//
// Qt makes the window's context as it first paints, and paints on with
// OpenGL's functions even where that failed, which crashes. So the context is
// made first without a paint (a resize makes it too), and where it could not
// be made, the window never paints.
class ViewWindow final : public ViewSurface<QOpenGLWindow> {
public:
    explicit ViewWindow(ViewHost& host) : ViewSurface(host) {
        setFlag(Qt::WindowDoesNotAcceptFocus);
    }

protected:
    bool event(QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Expose || type == QEvent::UpdateRequest || type == QEvent::Paint) {
            if (!context() && handle()) {
                QResizeEvent resize(size(), size());
                QOpenGLWindow::resizeEvent(&resize);
            }
            if (contextRefused()) {
                return true;
            }
        }
        if (type != QEvent::UpdateRequest) {
            return QOpenGLWindow::event(event);
        }
        m_inUpdateRequest = true;
        const bool handled = QOpenGLWindow::event(event);
        m_inUpdateRequest = false;
        return handled;
    }

    void paintGL() override { paintFrame(m_inUpdateRequest, !m_inUpdateRequest); }

private:
    bool m_inUpdateRequest = false;
};

WindowViewHost::WindowViewHost(QWidget& parent, ScenePainter& painter, const QSurfaceFormat& format)
    : ViewHost(painter, ScenePainter::Surface::LosesItsPicture), m_window(new ViewWindow(*this)),
      m_container(QWidget::createWindowContainer(m_window, &parent)) {
    m_window->setFormat(format);
    m_container->setFocusPolicy(Qt::NoFocus);
    m_container->installEventFilter(this);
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

void WindowViewHost::update() {
    m_window->update();
}

// The window's own back buffer may hold anything once swapped: the painter
// reads the picture back from where it drew it.
QImage WindowViewHost::grabFrame() {
    m_window->makeCurrent();
    return painter().presentedPicture();
}

// A container that gets the keyboard focus hands it to the window it holds.
// The view's window takes no keys (they arrive at the main window, where the
// game reads them), so the focus stays with the container, among the widgets.
bool WindowViewHost::eventFilter(QObject* watched, QEvent* event) {
    return watched == m_container && event->type() == QEvent::FocusIn;
}

} // namespace app
