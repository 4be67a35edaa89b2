#include "app/view/MemoryViewHost.h"

#include "app/view/WindowSystem.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace app {

// The plain widget that shows the picture; all it does goes to the host.
class MemoryViewWidget final : public QWidget {
public:
    MemoryViewWidget(MemoryViewHost& host, QWidget& parent) : QWidget(&parent), m_host(host) {
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true); // moves without a button held orbit with a modifier key
        // Every pixel comes from the picture: nothing beneath needs painting.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override { m_host.paint(*event); }
    void resizeEvent(QResizeEvent* /*event*/) override { m_host.resized(); }
    void mousePressEvent(QMouseEvent* event) override { m_host.mousePressed(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { m_host.mouseMoved(*event); }

private:
    MemoryViewHost& m_host;
};

namespace {

constexpr qreal kUsualRefreshRate = 60.0;
constexpr int kLateFrameMs = 250;

// The widget's pixels, device-independent, that cover a rectangle of the
// picture's device pixels.
QRect widgetRect(const engine::PixelRect& rect, qreal devicePixelRatio) {
    const auto x0 = static_cast<int>(std::floor(rect.x0 / devicePixelRatio));
    const auto y0 = static_cast<int>(std::floor(rect.y0 / devicePixelRatio));
    const auto x1 = static_cast<int>(std::ceil(rect.x1 / devicePixelRatio));
    const auto y1 = static_cast<int>(std::ceil(rect.y1 / devicePixelRatio));
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

MemoryViewHost::MemoryViewHost(QWidget& parent, ScenePainter& painter, const QSurfaceFormat& format)
    : ViewHost(painter, ScenePainter::Surface::InMemory), m_format(format),
      m_widget(new MemoryViewWidget(*this, parent)) {
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_refreshTimer, &QTimer::timeout, this, &MemoryViewHost::presentFrame);
}

MemoryViewHost::~MemoryViewHost() {
    releaseGL();
    delete m_widget;
}

QWidget& MemoryViewHost::widget() {
    return *m_widget;
}

void MemoryViewHost::placeAbove(QWidget& control) {
    // Painted into the same backing store, a control made after the view's
    // widget already paints over it.
    control.raise();
}

// Where the window system can be read, the picture on the screen; on
// Wayland, where a client cannot, the picture the widget paints from.
QImage MemoryViewHost::grabFrame() {
    if (!runsOnWayland() && m_widget->isVisible()) {
        const QPoint at = m_widget->mapTo(m_widget->window(), QPoint());
        return m_widget->screen()
            ->grabWindow(m_widget->window()->winId(), at.x(), at.y(), m_widget->width(),
                         m_widget->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    return painter().frameRecord().picture.copy();
}

void MemoryViewHost::update() {
    m_frameAsked = true;
    if (m_refreshTimer.isActive()) {
        return;
    }
    if (m_format.swapInterval() == 0) {
        m_refreshTimer.start(0);
        return;
    }
    if (runsOnWayland()) {
        // The compositor's frame callback for the last frame shown lets the
        // update request through.
        QWindow* const window = m_widget->window()->windowHandle();
        if (window) {
            if (window != m_pacedBy) {
                if (m_pacedBy) {
                    m_pacedBy->removeEventFilter(this);
                }
                window->installEventFilter(this);
                m_pacedBy = window;
            }
            window->requestUpdate();
            // Should the compositor withhold the frame callback (as Weston
            // may after the window is reconfigured), the frame comes late
            // rather than never.
            m_refreshTimer.start(kLateFrameMs);
            return;
        }
        m_refreshTimer.start(0);
        return;
    }
    // The next refresh of the screen after the last frame shown.
    const QScreen* const screen = m_widget->screen();
    const qreal rate =
        screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : kUsualRefreshRate;
    const auto period = static_cast<qint64>(std::lround(1000.0 / rate));
    const qint64 since = m_sinceShown.isValid() ? m_sinceShown.elapsed() : period;
    m_refreshTimer.start(static_cast<int>(std::max<qint64>(0, period - since)));
}

bool MemoryViewHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pacedBy && event->type() == QEvent::UpdateRequest) {
        presentFrame();
    }
    return false;
}

void MemoryViewHost::presentFrame() {
    m_refreshTimer.stop();
    if (!m_frameAsked || !m_widget->isVisible()) {
        return; // the shown widget's next paint asks again
    }
    m_frameAsked = false;
    const QRegion changed = drawFrame(true, false);
    // A frame that changed nothing still shows a pixel, so that the
    // compositor's next frame callback paces the loop.
    m_presenting = true;
    m_widget->repaint(changed.isEmpty() ? QRegion(0, 0, 1, 1) : changed);
    m_presenting = false;
    m_sinceShown.start();
    onFrameSwapped();
}

QRegion MemoryViewHost::drawFrame(bool canBeLoopFrame, bool mustBeWhole) {
    if (!makeCurrent()) {
        return {};
    }
    const qreal devicePixelRatio = m_widget->devicePixelRatioF();
    paintGL(m_widget->size(), devicePixelRatio, canBeLoopFrame, mustBeWhole);
    QRegion changed;
    for (const engine::PixelRect& rect : painter().frameRecord().damage) {
        changed += widgetRect(rect, devicePixelRatio);
    }
    return changed;
}

void MemoryViewHost::paint(QPaintEvent& event) {
    const qreal devicePixelRatio = m_widget->devicePixelRatioF();
    const QSize pixels(qRound(m_widget->width() * devicePixelRatio),
                       qRound(m_widget->height() * devicePixelRatio));
    bool drew = false;
    if (!m_presenting && painter().frameRecord().picture.size() != pixels) {
        // A new size (the first paint, a resize): the whole view, drawn now,
        // is the frame asked for too, as an OpenGL widget's paint would be.
        m_frameAsked = false;
        drawFrame(true, true);
        drew = true;
    }
    QPainter widgetPainter(m_widget);
    const QImage& picture = painter().frameRecord().picture;
    if (picture.isNull()) {
        widgetPainter.fillRect(event.rect(), Qt::black); // nothing could be drawn
        return;
    }
    for (const QRect& rect : event.region()) {
        const QRectF source(rect.x() * devicePixelRatio, rect.y() * devicePixelRatio,
                            rect.width() * devicePixelRatio, rect.height() * devicePixelRatio);
        widgetPainter.drawImage(QRectF(rect), picture, source);
    }
    if (drew) {
        // Presented once the backing store is flushed, after this paint.
        QMetaObject::invokeMethod(this, &MemoryViewHost::onFrameSwapped, Qt::QueuedConnection);
    } else if (!m_presenting && m_frameAsked && !m_refreshTimer.isActive()) {
        // Asked for while the widget was hidden: ask again now it shows.
        QMetaObject::invokeMethod(this, &MemoryViewHost::update, Qt::QueuedConnection);
    }
}

bool MemoryViewHost::makeCurrent() {
    switch (m_contextState) {
    case ContextState::Refused:
        return false;
    case ContextState::Made:
        return m_context.makeCurrent(&m_surface);
    case ContextState::NotMade:
        break;
    }
    m_surface.setFormat(m_format);
    m_surface.create();
    m_context.setFormat(m_format);
    if (!m_context.create() || !m_context.makeCurrent(&m_surface)) {
        m_contextState = ContextState::Refused;
        contextRefused();
        return false;
    }
    m_contextState = ContextState::Made;
    connect(&m_context, &QOpenGLContext::aboutToBeDestroyed, this, [this] { releaseGL(); });
    initializeGL(m_context);
    return true;
}

void MemoryViewHost::releaseGL() {
    if (m_contextState != ContextState::Made) {
        return;
    }
    m_contextState = ContextState::Refused; // nothing is drawn after
    if (m_context.makeCurrent(&m_surface)) {
        painter().release();
        m_context.doneCurrent();
    }
}

} // namespace app
