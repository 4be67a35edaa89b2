/*
 * Builds the bare comparison window and its self-repainting view. The constructor picks the view
 * kind by window system, creates the design's buttons and lays everything out, and each resize
 * repeats that layout. Each constructor branch sets one of m_view and m_widget and leaves the
 * other null, and isViewExposed, askForFrame and onFramePresented branch on m_view to reach
 * whichever view exists. Both view classes only clear in paintGL and call update() again on
 * frameSwapped, so frames follow one another with nothing else in between.
 */
#include "bench/support/BareWindow.h"

#include "app/WindowDesign.h"
#include "app/view/WindowSystem.h"

#include <QPushButton>

namespace bench {

ClearingView::ClearingView() {
    // The view is a native window of its own, so its focus is refused here, as the widget variant
    // does with Qt::NoFocus.
    setFlag(Qt::WindowDoesNotAcceptFocus);
    // Each presented frame asks for the next: an uncapped loop without vsync.
    connect(this, &QOpenGLWindow::frameSwapped, this, [this] { update(); });
}

void ClearingView::initializeGL() {
    initializeOpenGLFunctions();
}

ClearingWidget::ClearingWidget(QWidget* parent) : QOpenGLWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // The same self-rearming frame loop as ClearingView, for the widget variant.
    connect(this, &QOpenGLWidget::frameSwapped, this, [this] { update(); });
}

void ClearingWidget::initializeGL() {
    initializeOpenGLFunctions();
}

void ClearingWidget::paintGL() {
    // Colour and depth are cleared and nothing is drawn, so a frame's cost is the clear and the
    // swap alone.
    glClearColor(0.502f, 0.502f, 0.502f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ClearingView::paintGL() {
    glClearColor(0.502f, 0.502f, 0.502f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

BareWindow::BareWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("bare window"));
    setFont(app::windowFont());
    QPalette buttonFace = palette();
    // The Window role takes the button colour, and setAutoFillBackground makes the widget actually
    // paint that background.
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
    resize(app::kDesignedClientSize);

    const bool wayland = app::runsOnWayland();
    if (wayland) {
        m_widget = new ClearingWidget(this);
        m_container = m_widget;
    } else {
        // createWindowContainer reparents the QOpenGLWindow under the container, which is the
        // widget that gets placed in the layout.
        m_view = new ClearingView;
        m_container = QWidget::createWindowContainer(m_view, this);
        m_container->setFocusPolicy(Qt::NoFocus);
    }
    // No pointers to the buttons are kept: layoutControls finds them again as direct QPushButton
    // children.
    for (const app::ButtonDesign& design : app::kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(design.caption), this);
        button->setAttribute(Qt::WA_NativeWindow, !wayland);
        button->setFont(app::buttonFont(design));
    }
    layoutControls();
}

bool BareWindow::isViewExposed() const {
    return m_view ? m_view->isExposed() : m_widget->isVisible();
}

void BareWindow::askForFrame() {
    if (m_view) {
        m_view->update();
    } else {
        m_widget->update();
    }
}

void BareWindow::onFramePresented(std::function<void()> presented) {
    if (m_view) {
        connect(m_view, &QOpenGLWindow::frameSwapped, this, std::move(presented));
    } else {
        connect(m_widget, &QOpenGLWidget::frameSwapped, this, std::move(presented));
    }
}

void BareWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutControls();
}

void BareWindow::layoutControls() {
    m_container->setGeometry(rect());
    // Buttons are paired with the column's rectangles by index; any surplus on either side is left
    // as it is.
    const QList<QPushButton*> buttons = findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    const auto column = app::columnLayout(size());
    for (qsizetype i = 0; i < buttons.size() && i < static_cast<qsizetype>(column.size()); ++i) {
        buttons[i]->setGeometry(column[static_cast<std::size_t>(i)]);
    }
}

} // namespace bench
