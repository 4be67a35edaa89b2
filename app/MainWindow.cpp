#include "app/MainWindow.h"

#include "app/AccessibleWindow.h"
#include "app/BoardNarrator.h"
#include "app/ButtonLayout.h"
#include "app/FormButton.h"
#include "app/KeyPreview.h"
#include "app/Preload.h"
#include "app/ScenePainter.h"
#include "app/SoundNotice.h"
#include "app/ViewHost.h"
#include "game/Game.h"
#include "scene/CardBoard.h"
#include "scene/GameScene.h"
#include "ui/Presentation.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>

namespace app {

namespace {

constexpr auto kWindowCaption = "3D quorvels - Orvistane";
constexpr auto kAsyncTimerInterval = std::chrono::milliseconds(1);

struct ButtonDesign {
    const char* caption;
    QRect rect;
    int fontPixels; // 0: the window's font
    bool shown;
};

// Designed places in the 993 x 614 client, in creation (and stacking) order.
constexpr ButtonDesign kExitButton{"Exit", {906, 564, 81, 45}, 12, true};
constexpr ButtonDesign kSpinButton{"Spin", {906, 112, 81, 65}, 16, true};
constexpr ButtonDesign kLight1Button{"Light1 OFF", {906, 203, 85, 30}, 12, false};
constexpr ButtonDesign kLight2Button{"Light2 ON", {906, 234, 85, 31}, 12, false};
constexpr ButtonDesign kTurnButton{"turn", {918, 345, 75, 25}, 0, false};
constexpr ButtonDesign kFireButton{"Toggle fire", {904, 520, 81, 30}, 12, true};
constexpr QRect kDesignLabelRect{928, 80, 32, 13};
constexpr QRect kViewerDesignedRect{0, 0, 881, 609};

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

void showErrorBox(const QString& text) {
    QMessageBox::critical(nullptr, QString::fromLatin1(kWindowCaption), text);
}

void showWarningBox(const QString& text) {
    QMessageBox::warning(nullptr, QString::fromLatin1(kWindowCaption), text);
}

} // namespace

MainWindow::MainWindow(Platform platform)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_platform(std::move(platform)),
      m_ticks(m_platform.ticks ? *m_platform.ticks : m_systemTicks) {
    if (!m_platform.showError) {
        m_platform.showError = showErrorBox;
    }
    if (!m_platform.showWarning) {
        m_platform.showWarning = showWarningBox;
    }

    setWindowTitle(QString::fromLatin1(kWindowCaption));
    setFont(windowFont());
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
    resize(kDesignedClientSize);

    Preload* const preload = m_platform.preload.get();
    m_scene = preload ? scene::CreateGameScene(preload->takeMedia()) : scene::CreateGameScene();
    scene::GameScene& s = *m_scene;
    s.soundManager.setWarningHandler(
        [this](const std::string& text) { m_platform.showWarning(QString::fromStdString(text)); });
    s.soundManager.setNoticeHandler(soundNoticeHandler());
    // Starting the output's mixer takes tens of milliseconds. With the output
    // opened ahead, that waits until the first frame is on the screen, or
    // until the first sound is asked for if that comes sooner.
    std::function<void()> startSound = [] {};
    if (preload) {
        startSound = [&s, loaded = m_platform.preload, started = std::make_shared<bool>(false)] {
            if (!*started) {
                *started = true;
                s.soundManager.activate(loaded->takeAudioDevice());
            }
        };
    } else {
        s.soundManager.activate(engine::AudioDevice::openDefault());
    }

    m_presentation = std::make_unique<ui::Presentation>(
        *s.messageText, *s.title, m_ticks, [&s, startSound](std::string_view name) {
            startSound();
            s.soundManager.playOnce(*s.title, s.samples, name);
        });

    createControls();
    if (preload) {
        // Once, queued: it runs when the first presented frame's slots are done.
        connect(
            m_view.get(), &ViewHost::framePresented, this,
            [this, startSound] { guarded(startSound); },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

    m_game = std::make_unique<game::Game>(s, *m_presentation, m_ticks, m_random,
                                          [this] { m_view->redraw(); });

    cadencer.setScene(&s.sceneRoot);
    cadencer.subscribe([&s](double dt) { s.fire.advance(dt); });
    cadencer.subscribe([&s](double dt) { s.soundManager.update(dt); });
    cadencer.setOnProgress(
        [this](double deltaTime, double newTime) { onFrame(deltaTime, newTime); });
    m_frameDriver = std::make_unique<FrameDriver>(cadencer, *m_view, m_platform.showError);

    keepAliveTimer = new engine::AsyncTimer(kAsyncTimerInterval, this);
    keepAliveTimer->setOnTimer([this] { onKeepAlive(); });
    keepAliveTimer->setEnabled(true);

    m_keyPreview =
        std::make_unique<KeyPreview>(*this, m_view->window(), [this](int key) { keyPressed(key); });
    qApp->installEventFilter(m_keyPreview.get());

    try {
        startGame();
    } catch (const std::exception& error) {
        m_platform.showError(QString::fromUtf8(error.what()));
    }
    offerWindow(*this, {designLabel, light1Button, light2Button, turnButton});
    m_narrator = std::make_unique<BoardNarrator>(*viewWidget, *m_game, *m_scene);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(m_keyPreview.get());
    // The view goes with its host, before the painter and the scene it draws.
}

void MainWindow::createControls() {
    designLabel = new QLabel(QStringLiteral("Label1"), this);
    designLabel->setGeometry(kDesignLabelRect);

    scene::GameScene& s = *m_scene;
    ScenePainter::Handlers handlers;
    handlers.openGlTooOld = [this](const QString& found) {
        m_platform.showError(
            QStringLiteral("This game needs OpenGL 3.3 (core profile), but only %1 is available.\n"
                           "Update the graphics driver, or run it where OpenGL 3.3 is offered.")
                .arg(found));
        QCoreApplication::exit(1);
    };
    handlers.renderError = [this](const QString& error) {
        cadencer.setEnabled(false);
        m_platform.showError(error);
    };
    m_painter =
        std::make_unique<ScenePainter>(s.sceneRoot, *s.camera, s.viewSettings, std::move(handlers));
    ViewHost::MouseHandlers mouse;
    mouse.pressed = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        guarded([&] { viewMousePressed(b, m, x, y); });
    };
    mouse.moved = [this](Qt::MouseButtons b, Qt::KeyboardModifiers m, int x, int y) {
        guarded([&] { viewMouseMoved(b, m, x, y); });
    };
    m_view = createViewHost(*this, *m_painter, std::move(mouse),
                            ScenePainter::requestedFormat(m_platform.swapInterval));
    viewWidget = &m_view->widget();
    viewWidget->setGeometry(kViewerDesignedRect);

    const auto makeButton = [this](const ButtonDesign& design) {
        auto* button = new FormButton(QString::fromLatin1(design.caption), this);
        m_view->placeAbove(*button);
        button->setFont(design.fontPixels ? buttonFont(design.fontPixels) : windowFont());
        button->setGeometry(design.rect);
        button->setVisible(design.shown);
        return button;
    };
    exitButton = makeButton(kExitButton);
    spinButton = makeButton(kSpinButton);
    light1Button = makeButton(kLight1Button);
    light2Button = makeButton(kLight2Button);
    turnButton = makeButton(kTurnButton);
    fireButton = makeButton(kFireButton);
    setTabOrder(exitButton, spinButton);
    setTabOrder(spinButton, light1Button);
    setTabOrder(light1Button, light2Button);
    setTabOrder(light2Button, turnButton);
    setTabOrder(turnButton, fireButton);

    connect(exitButton, &QPushButton::clicked, this,
            [this] { guarded([this] { exitClicked(); }); });
    connect(spinButton, &QPushButton::clicked, this,
            [this] { guarded([this] { spinClicked(); }); });
    connect(fireButton, &QPushButton::clicked, this,
            [this] { guarded([this] { toggleFireClicked(); }); });
    connect(light1Button, &QPushButton::clicked, this,
            [this] { guarded([this] { light1Clicked(); }); });
    connect(light2Button, &QPushButton::clicked, this,
            [this] { guarded([this] { light2Clicked(); }); });
    connect(turnButton, &QPushButton::clicked, this,
            [this] { guarded([this] { turnClicked(); }); });
}

void MainWindow::startGame() {
    m_random.seed(m_platform.seed ? *m_platform.seed : engine::clockSeed());
    layoutControls(); // the view fills the client area from here on
    scene::BuildCardBoard(*m_scene);
    m_game->StartMainSide();
    m_presentation->ShowInfo("Welcome to 3D demo", 3000);
}

void MainWindow::exitGame() {
    keepAliveTimer->setEnabled(false);
    close();
    QCoreApplication::quit();
}

void MainWindow::layoutControls() {
    const QSize client = size();
    viewWidget->setGeometry(rect());
    for (const auto& [button, design] : {std::pair{exitButton, kExitButton},
                                         {spinButton, kSpinButton},
                                         {light1Button, kLight1Button},
                                         {light2Button, kLight2Button},
                                         {turnButton, kTurnButton},
                                         {fireButton, kFireButton}}) {
        button->setGeometry(anchoredRight(design.rect, client));
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (viewWidget) {
        layoutControls();
    }
}

void MainWindow::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        m_platform.showError(QString::fromUtf8(error.what()));
    }
}

void MainWindow::keyPressed(int qtKey) {
    guarded([&] {
        switch (ui::keyActionFor(qtKey)) {
        case ui::KeyAction::ExitGame:
            exitGame();
            break;
        case ui::KeyAction::OrbitCamera:
            orbitCamera(ui::kKeyOrbitPitch, ui::kKeyOrbitTurn);
            break;
        case ui::KeyAction::RequestSpin:
            m_game->RequestSpin();
            break;
        case ui::KeyAction::None:
            break;
        }
    });
}

void MainWindow::exitClicked() {
    exitGame();
}

void MainWindow::spinClicked() {
    m_game->RequestSpin();
}

void MainWindow::toggleFireClicked() {
    FireOn = !FireOn;
}

void MainWindow::light1Clicked() {
    light1Button->setText(ui::nextLight1Caption(light1Button->text()));
}

void MainWindow::light2Clicked() {
    light2Button->setText(ui::nextLight2Caption(light2Button->text()));
}

void MainWindow::turnClicked() {}

void MainWindow::onKeepAlive() {}

void MainWindow::onFrame(double /*deltaTime*/, double /*newTime*/) {
    m_scene->fire.setDisabled(!FireOn);
    m_game->StepGame();
    m_narrator->afterStep();
}

void MainWindow::viewMousePressed(Qt::MouseButton button, Qt::KeyboardModifiers /*modifiers*/,
                                  int x, int y) {
    mouse.MouseDown(button == Qt::LeftButton || button == Qt::MiddleButton, x, y);
}

void MainWindow::viewMouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x,
                                int y) {
    constexpr Qt::MouseButtons kAnyButton = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;
    constexpr Qt::KeyboardModifiers kAnyModifier =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const bool held = (buttons & kAnyButton) || (modifiers & kAnyModifier);
    if (const auto orbit = mouse.MouseMove(held, x, y)) {
        orbitCamera(orbit->pitchDelta, orbit->turnDelta);
    }
}

void MainWindow::orbitCamera(float pitchDelta, float turnDelta) {
    m_scene->camera->orbitAroundTarget(pitchDelta, turnDelta);
    // The loop's next frame shows the new view; once the loop has stopped,
    // only a frame asked for here does.
    if (m_frameDriver->isStopped()) {
        m_view->redraw();
    }
}

} // namespace app
