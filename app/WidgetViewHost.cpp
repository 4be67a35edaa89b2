#include "app/WidgetViewHost.h"

#include "app/ScenePainter.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <utility>

namespace app {

// The OpenGL widget itself. Qt paints it once for any number of updates
// asked for before the paint, so the first paint after the loop's request is
// the loop's frame, whatever else asked for it too.
class ViewWidget final : public QOpenGLWidget {
public:
    ViewWidget(QWidget& parent, ScenePainter& painter, ViewHost::MouseHandlers mouse)
        : QOpenGLWidget(&parent), m_painter(painter), m_mouse(std::move(mouse)) {
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true); // moves without a button held orbit with a modifier key
        // Its framebuffer keeps the last picture, which the next frame is drawn over.
        setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    }
    ~ViewWidget() override { releaseGL(); }

    bool loopFrameAsked = false;   // the loop's request, not yet painted
    bool paintedLoopFrame = false; // the next composed frame holds the loop's
    bool grabbing = false;         // a read-back paints outside the loop

    void drawWholeViewNext() { m_wholeView = true; }

protected:
    void initializeGL() override {
        connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &ViewWidget::releaseGL);
        m_painter.initialize(*context());
        m_wholeView = true;
    }

    void resizeGL(int /*width*/, int /*height*/) override { m_wholeView = true; }

    // The widget makes its context as it is first resized or painted in a
    // shown window. Where that fails, it only warns, and would stay blank.
    void resizeEvent(QResizeEvent* event) override {
        QOpenGLWidget::resizeEvent(event);
        checkContext();
    }
    void paintEvent(QPaintEvent* event) override {
        QOpenGLWidget::paintEvent(event);
        checkContext();
    }

    void paintGL() override {
        if (!grabbing && std::exchange(loopFrameAsked, false)) {
            paintedLoopFrame = true;
        }
        m_painter.paint(size(), devicePixelRatioF(), std::exchange(m_wholeView, false),
                        ScenePainter::Surface::KeepsItsPicture);
    }

    void mousePressEvent(QMouseEvent* event) override { m_mouse.press(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { m_mouse.move(*event); }

private:
    void checkContext() {
        if (!isValid() && window()->windowHandle() && window()->isVisible()) {
            // Told from the event loop, as a context that is too old is told
            // from the first paint: the answer may end the loop.
            QMetaObject::invokeMethod(
                this, [this] { m_painter.contextRefused(); }, Qt::QueuedConnection);
        }
    }

    void releaseGL() { m_painter.releaseIn(*this); }

    ScenePainter& m_painter;
    ViewHost::MouseHandlers m_mouse;
    bool m_wholeView = true;
};

WidgetViewHost::WidgetViewHost(QWidget& parent, ScenePainter& painter, MouseHandlers mouse,
                               const QSurfaceFormat& format)
    : m_widget(new ViewWidget(parent, painter, std::move(mouse))) {
    m_widget->setFormat(format);
    connect(m_widget, &QOpenGLWidget::frameSwapped, this, &WidgetViewHost::onFrameSwapped);
}

WidgetViewHost::~WidgetViewHost() {
    delete m_widget;
}

QWidget& WidgetViewHost::widget() {
    return *m_widget;
}

void WidgetViewHost::placeAbove(QWidget& control) {
    // Composed into the same surface as the view, a control made after the
    // view's widget already paints over it.
    control.raise();
}

void WidgetViewHost::requestFrame() {
    m_widget->loopFrameAsked = true;
    m_widget->update();
}

void WidgetViewHost::redraw() {
    m_widget->update();
}

void WidgetViewHost::redrawWholeView() {
    m_widget->drawWholeViewNext();
    m_widget->update();
}

QImage WidgetViewHost::grabFrame() {
    m_widget->grabbing = true;
    QImage frame = m_widget->grabFramebuffer();
    m_widget->grabbing = false;
    return frame;
}

void WidgetViewHost::onFrameSwapped() {
    emit framePresented();
    if (std::exchange(m_widget->paintedLoopFrame, false)) {
        emit loopFramePresented();
    }
}

} // namespace app
