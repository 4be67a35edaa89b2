#include "bench/support/BareWindow.h"

#include "app/ButtonLayout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace bench {

namespace {

struct ButtonDesign {
    const char* caption;
    QRect rect;
    int fontPixels;
    bool shown;
};

// The game window's buttons, in its creation order, at its designed places.
constexpr std::array<ButtonDesign, 6> kButtons{{
    {"Exit", {906, 564, 81, 45}, 12, true},
    {"Spin", {906, 112, 81, 65}, 16, true},
    {"Light1 OFF", {906, 203, 85, 30}, 12, false},
    {"Light2 ON", {906, 234, 85, 31}, 12, false},
    {"turn", {918, 345, 75, 25}, 0, false},
    {"Toggle fire", {904, 520, 81, 30}, 12, true},
}};

QFont windowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

QFont buttonFont(int pixels) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

} // namespace

QSurfaceFormat bareViewFormat(int swapInterval) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(16);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(swapInterval);
    return format;
}

ClearingView::ClearingView() {
    setFlag(Qt::WindowDoesNotAcceptFocus);
    // Each presented frame asks for the next: an uncapped loop without vsync.
    connect(this, &QOpenGLWindow::frameSwapped, this, [this] { update(); });
}

void ClearingView::initializeGL() {
    initializeOpenGLFunctions();
}

ClearingWidget::ClearingWidget(QWidget* parent) : QOpenGLWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QOpenGLWidget::frameSwapped, this, [this] { update(); });
}

void ClearingWidget::initializeGL() {
    initializeOpenGLFunctions();
}

void ClearingWidget::paintGL() {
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
    setFont(windowFont());
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
    resize(app::kDesignedClientSize);

    auto* label = new QLabel(QStringLiteral("Label1"), this);
    label->setGeometry(928, 80, 32, 13);
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (wayland) {
        m_widget = new ClearingWidget(this);
        m_container = m_widget;
    } else {
        m_view = new ClearingView;
        m_container = QWidget::createWindowContainer(m_view, this);
        m_container->setFocusPolicy(Qt::NoFocus);
    }
    for (const ButtonDesign& design : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(design.caption), this);
        button->setAttribute(Qt::WA_NativeWindow, !wayland);
        button->setFont(design.fontPixels ? buttonFont(design.fontPixels) : windowFont());
        button->setVisible(design.shown);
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
    const QList<QPushButton*> buttons = findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < buttons.size() && i < static_cast<qsizetype>(kButtons.size()); ++i) {
        buttons[i]->setGeometry(
            app::anchoredRight(kButtons[static_cast<std::size_t>(i)].rect, size()));
    }
}

} // namespace bench
