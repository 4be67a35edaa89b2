#include "app/view/WidgetViewHost.h"

#include "app/view/ViewSurface.h"

#include <QOpenGLWidget>

namespace app {

// The OpenGL widget itself. Qt paints it once for any number of updates
// asked for before the paint, so any paint but a read-back's can be the
// loop's frame.
class ViewWidget final : public ViewSurface<QOpenGLWidget> {
public:
    ViewWidget(ViewHost& host, QWidget& parent) : ViewSurface(host, &parent) {
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true); // moves without a button held orbit with a modifier key
        // Its framebuffer keeps the last picture, which the next frame is drawn over.
        setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    }

    QImage grabPicture() {
        m_grabbing = true;
        QImage frame = grabFramebuffer();
        m_grabbing = false;
        return frame;
    }

protected:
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

    void paintGL() override { paintFrame(!m_grabbing, false); }

private:
    void checkContext() {
        if (!isValid() && window()->windowHandle() && window()->isVisible()) {
            refuseContext();
        }
    }

    bool m_grabbing = false; // a read-back paints outside the loop
};

WidgetViewHost::WidgetViewHost(QWidget& parent, ScenePainter& painter, const QSurfaceFormat& format)
    : ViewHost(painter, ScenePainter::Surface::KeepsItsPicture),
      m_widget(new ViewWidget(*this, parent)) {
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

void WidgetViewHost::update() {
    m_widget->update();
}

QImage WidgetViewHost::grabFrame() {
    return m_widget->grabPicture();
}

} // namespace app
