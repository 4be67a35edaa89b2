#include "app/MainWindow.h"

#include "app/ArrowPassingButton.h"
#include "app/ErrorReport.h"
#include "app/HelpWindow.h"
#include "app/KeyFilter.h"
#include "app/PlayerWording.h"
#include "app/Preload.h"
#include "app/SoundNotice.h"
#include "app/SoundStartup.h"
#include "app/StatisticsWindow.h"
#include "app/SwitchedCues.h"
#include "app/SwitchButton.h"
#include "app/ViewFit.h"
#include "app/VisibilityWatch.h"
#include "app/WindowOpening.h"
#include "app/accessibility/AccessibleControls.h"
#include "app/accessibility/AccessibleWindow.h"
#include "app/accessibility/BoardNarrator.h"
#include "app/accessibility/FocusFrame.h"
#include "app/view/FrameDriver.h"
#include "app/view/ScenePainter.h"
#include "app/view/ViewFormat.h"
#include "app/view/ViewHostFactory.h"
#include "engine/sound/SoundCues.h"
#include "game/Game.h"
#include "scene/CardBoard.h"
#include "scene/GameScene.h"
#include "ui/Hud.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QWindowStateChangeEvent>
#include <cmath>

namespace app {

namespace {

void showWarningBox(const QString& text) {
    QMessageBox::warning(nullptr, QString::fromLatin1(kWindowCaption), text);
}

} // namespace

MainWindow::MainWindow(WindowServices services)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_services(std::move(services)),
      m_ticks(m_services.ticks ? *m_services.ticks : m_systemTicks), m_wording(playerWording()) {
    if (!m_services.showError) {
        m_services.showError = reportError;
    }
    if (!m_services.showWarning) {
        m_services.showWarning = showWarningBox;
    }
    setWindowTitle(QString::fromLatin1(kWindowCaption));
    setFont(windowFont());
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
    resize(kDesignedClientSize);
    m_restoredSize =
        m_settings.window() ? m_settings.window()->normalGeometry.size() : kDesignedClientSize;

    createScene();
    createView();
    createControls();
    createGame();
    createLoop();
    try {
        startGame();
    } catch (const std::exception& error) {
        m_services.showError(QString::fromUtf8(error.what()));
    }
    offerToAssistiveTechnology();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(m_keyFilter.get());
    qApp->removeEventFilter(m_visibility.get());
    // The view goes with its host, before the painter and the scene it draws.
}

void MainWindow::createScene() {
    Preload* const preload = m_services.preload.get();
    m_scene = preload ? scene::createGameScene(preload->takeMedia()) : scene::createGameScene();
    m_scene->soundManager.setWarningHandler(
        [this](const std::string& text) { m_services.showWarning(QString::fromStdString(text)); });
    m_scene->soundOutput.setEventHandler(soundNoticeHandler());
    m_cameraPlace.emplace(m_scene->camera->absolutePosition(), m_scene->board->absolutePosition());
    m_restingPicture = restingPicture(*m_scene);
}

QString MainWindow::openGlMissingText(const QString& found) {
    const QString missing =
        found.isEmpty()
            ? QCoreApplication::translate(
                  "app::MainWindow", "This game needs OpenGL 3.3 (core profile), but no OpenGL "
                                     "context could be made here.")
            : QCoreApplication::translate(
                  "app::MainWindow",
                  "This game needs OpenGL 3.3 (core profile), but only %1 is available.")
                  .arg(found);
    return missing + u'\n' +
           QCoreApplication::translate("app::MainWindow",
                                       "Update the graphics driver, or run it where "
                                       "OpenGL 3.3 is offered.");
}

void MainWindow::refuseOpenGl(const QString& found) {
    m_services.showError(openGlMissingText(found));
    QCoreApplication::exit(1);
}

void MainWindow::createView() {
    scene::GameScene& s = *m_scene;
    ScenePainter::Handlers handlers;
    handlers.openGlTooOld = [this](const QString& found) { refuseOpenGl(found); };
    handlers.renderError = [this](const QString& error) { m_frameDriver->stop(error); };
    m_painter =
        std::make_unique<ScenePainter>(s.sceneRoot, *s.camera, s.viewSettings, std::move(handlers));
    if (m_services.glDebug) {
        m_painter->logGlDebugOutput();
    }
    m_view = createViewHost(*this, *m_painter,
                            viewSurfaceFormat(m_services.swapInterval, m_services.glDebug),
                            m_services.present);
    connect(m_view.get(), &ViewHost::mousePressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers /*modifiers*/, QPoint at) {
                m_orbitDrag.press(button, at);
            });
    connect(m_view.get(), &ViewHost::mouseMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint at) {
                if (const auto orbit = m_orbitDrag.move(buttons, modifiers, at)) {
                    guarded([&] { orbitCamera(*orbit); });
                }
            });
    m_viewWidget = &m_view->widget();
    m_viewWidget->setGeometry(kViewDesignedRect);
}

void MainWindow::createControls() {
    QWidget* previous = nullptr;
    for (const ButtonDesign& design : kButtons) {
        const QString caption = QCoreApplication::translate("app::WindowDesign", design.caption);
        QPushButton* const button = design.isSwitch ? new SwitchButton(caption, this)
                                                    : new ArrowPassingButton(caption, this);
        // Beside the view, not over it: painted with the window, in one piece.
        m_buttons[static_cast<std::size_t>(design.button)] = button;
        button->setFont(buttonFont(design));
        button->setGeometry(design.rect);
        if (previous) {
            setTabOrder(previous, button);
        }
        previous = button;
        connect(button, &QPushButton::clicked, this,
                [this, which = design.button] { perform(ui::actionForButton(which)); });
    }
    // The board comes after the buttons in the Tab order, for the keyboard
    // only (a click on the view orbits, as ever), and shows when it has the
    // focus. It goes in before the last button, which then goes before it:
    // Qt 6.4 moves nothing to after the last widget of the chain.
    m_viewWidget->setFocusPolicy(Qt::TabFocus);
    QWidget* const beforeLast = &button(kButtons[kButtons.size() - 2].button);
    setTabOrder(beforeLast, m_viewWidget);
    setTabOrder(beforeLast, previous);
    // A switch is read by its name, as its caption says its state too.
    button(ui::Button::Sound)
        .setAccessibleName(QCoreApplication::translate("app::MainWindow", "Sound"));
    button(ui::Button::Fire)
        .setAccessibleName(QCoreApplication::translate("app::MainWindow", "Fire"));
    button(ui::Button::Motion)
        .setAccessibleName(QCoreApplication::translate("app::MainWindow", "Reduced motion"));
    showSoundSwitch();
    showFireSwitch();
    m_boardFocusFrame = new FocusFrame(*m_viewWidget, *this);
    m_view->placeAbove(*m_boardFocusFrame);
}

void MainWindow::createGame() {
    scene::GameScene& s = *m_scene;
    startSoundOutput(s.soundOutput, m_services.preload, *m_view);
    m_cues = std::make_unique<engine::SoundCues>(s.soundManager, *s.title, s.samples);
    m_switchedCues = std::make_unique<SwitchedCues>(m_settings, *m_cues);
    m_hud =
        std::make_unique<ui::Hud>(*s.messageText, *s.title, m_ticks, *m_switchedCues, m_wording);
    m_game = std::make_unique<game::Game>(s, *m_hud, m_ticks, m_random);
    m_game->setOutcomeObserver([this](std::uint8_t lines) { m_record.addSpin(lines); });
    // The desktop's wish counts from the start, and whenever it changes,
    // until the player sets the switch.
    m_desktopMotion = std::make_unique<DesktopMotionWatch>([this](const DesktopMotion&) {
        if (!m_settings.reducedMotion()) {
            applyReducedMotion();
        }
    });
    applyReducedMotion();
}

// The frame loop and the input that goes into it: each cycle advances the
// fire and the sound and runs a game step (onFrame); keys reach perform
// whichever control has the focus. The loop and the sound pause while
// nobody can see the window.
void MainWindow::createLoop() {
    scene::GameScene& s = *m_scene;
    m_frameClock.setScene(&s.sceneRoot);
    m_frameClock.subscribe([&s](double dt) { s.fire.advance(dt); });
    m_frameClock.subscribe([&s](double dt) { s.soundManager.update(dt); });
    m_frameClock.setOnProgress(
        [this](double /*deltaTime*/, double /*newTime*/, double stepLag) { onFrame(stepLag); });
    m_frameDriver = std::make_unique<FrameDriver>(
        m_frameClock, *m_view, m_services.swapInterval > 0, m_services.showError);

    m_keyFilter =
        std::make_unique<KeyFilter>(*this, m_view->window(), [this](QKeyCombination pressed) {
            perform(ui::actionForKey(pressed));
        });
    qApp->installEventFilter(m_keyFilter.get());
    m_visibility =
        std::make_unique<VisibilityWatch>(*this, [this](bool seen) { seenChanged(seen); });
    qApp->installEventFilter(m_visibility.get());
}

// What assistive technology reads: the window without the board's focus
// frame, the buttons as a player needs them, and the board.
void MainWindow::offerToAssistiveTechnology() {
    offerWindow(*this, {m_boardFocusFrame});
    for (const ButtonDesign& design : kButtons) {
        QPushButton& control = button(design.button);
        const QKeyCombination key = ui::shortcutForButton(design.button);
        if (design.isSwitch) {
            offerSwitch(control, key);
        } else if (design.button != ui::Button::Exit) {
            offerPushButton(control, key);
        }
    }
    m_narrator = std::make_unique<BoardNarrator>(*m_viewWidget, *m_game, *m_hud, *m_scene);
}

void MainWindow::perform(ui::Action action) {
    guarded([&] {
        switch (action) {
        case ui::Action::ExitGame:
            exitGame();
            break;
        case ui::Action::RequestSpin:
            m_game->requestSpin();
            break;
        case ui::Action::OrbitCamera:
            orbitCamera({ui::kKeyOrbitPitch, ui::kKeyOrbitTurn});
            break;
        case ui::Action::OrbitCameraBack:
            orbitCamera({-ui::kKeyOrbitPitch, -ui::kKeyOrbitTurn});
            break;
        case ui::Action::ReturnCamera:
            returnCamera();
            break;
        case ui::Action::ToggleFire:
            toggleFire();
            break;
        case ui::Action::ToggleSound:
            toggleSound();
            break;
        case ui::Action::ToggleReducedMotion:
            toggleReducedMotion();
            break;
        case ui::Action::ShowHelp:
            showHelp();
            break;
        case ui::Action::ToggleFullScreen:
            toggleFullScreen();
            break;
        case ui::Action::ShowStatistics:
            showStatistics();
            break;
        case ui::Action::None:
            break;
        }
    });
}

void MainWindow::startGame() {
    m_random.seed(m_services.seed ? *m_services.seed : engine::clockSeed());
    layoutControls(); // the view fills the client area from here on
    scene::buildCardBoard(*m_scene);
    m_game->startMainSide();
    m_hud->showInfo(ui::Phrase::Welcome, 0, 3000);
}

void MainWindow::exitGame() {
    close();
    QCoreApplication::quit();
}

// The column at the right edge, and the view beside it with the picture
// fitted in.
void MainWindow::layoutControls() {
    const std::array<QRect, kButtons.size()> column = columnLayout(size());
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        button(kButtons[i].button).setGeometry(column[i]);
    }
    const ViewFit fit = fitView(size(), columnLeft(size()), m_restingPicture);
    m_viewWidget->setGeometry(fit.view);
    engine::Camera& camera = *m_scene->camera;
    camera.viewZoom = static_cast<float>(fit.zoom);
    camera.viewShift = fit.shift;
    cameraMoved();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_buttons.back()) {
        layoutControls();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        restoreDesignedSize(*this, change->oldState() & Qt::WindowMaximized, m_restoredSize);
    }
}

void MainWindow::open() {
    openAsLeft(*this, *m_view, m_settings.window());
}

// The window is kept as the player leaves it.
void MainWindow::closeEvent(QCloseEvent* event) {
    m_settings.setWindow(placementOf(*this));
    QWidget::closeEvent(event);
}

void MainWindow::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        m_services.showError(QString::fromUtf8(error.what()));
    }
}

void MainWindow::showHelp() {
    if (!m_helpWindow) {
        m_helpWindow = new HelpWindow(this, [this] { perform(ui::Action::ExitGame); });
    }
    m_helpWindow->present();
}

void MainWindow::showStatistics() {
    if (!m_statisticsWindow) {
        m_statisticsWindow =
            new StatisticsWindow(this, m_record, [this] { perform(ui::Action::ExitGame); });
    }
    m_statisticsWindow->present();
}

// Full screen keeps the state it was entered from (maximized or not), and
// leaving it returns there.
void MainWindow::toggleFullScreen() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void MainWindow::seenChanged(bool seen) {
    m_frameDriver->setPaused(!seen);
    m_scene->soundOutput.setPaused(!seen);
}

bool MainWindow::fireOn() const {
    return !m_scene->fire.disabled();
}

void MainWindow::toggleFire() {
    m_scene->fire.setDisabled(fireOn());
    showFireSwitch();
}

void MainWindow::showFireSwitch() {
    QPushButton& fire = button(ui::Button::Fire);
    const bool on = fireOn();
    fire.setChecked(on);
    fire.setText(on ? QCoreApplication::translate("app::MainWindow", "Fire: on")
                    : QCoreApplication::translate("app::MainWindow", "Fire: off"));
}

// A click has turned the button on or off already, a key has not: the
// setting decides, and the button follows it. The cues follow from the next one.
void MainWindow::toggleSound() {
    m_settings.setSoundOn(!m_settings.soundOn());
    showSoundSwitch();
}

// The caption says the state, which a pressed look alone shows too faintly.
void MainWindow::showSoundSwitch() {
    QPushButton& sound = button(ui::Button::Sound);
    sound.setChecked(m_settings.soundOn());
    sound.setText(m_settings.soundOn()
                      ? QCoreApplication::translate("app::MainWindow", "Sound: on")
                      : QCoreApplication::translate("app::MainWindow", "Sound: off"));
}

bool MainWindow::reducedMotion() const {
    return reducedMotionPlayed(m_settings.reducedMotion(), m_desktopMotion->current());
}

// Once switched by the player, the switch is theirs, kept between runs, and
// the desktop's changes no longer move it.
void MainWindow::toggleReducedMotion() {
    m_settings.setReducedMotion(!reducedMotion());
    applyReducedMotion();
}

void MainWindow::applyReducedMotion() {
    m_game->setReducedMotion(reducedMotion());
    showMotionSwitch();
}

void MainWindow::showMotionSwitch() {
    QPushButton& motion = button(ui::Button::Motion);
    motion.setChecked(reducedMotion());
    motion.setText(reducedMotion()
                       ? QCoreApplication::translate("app::MainWindow", "Motion: less")
                       : QCoreApplication::translate("app::MainWindow", "Motion: full"));
}

// One game step. In a frame of several steps each reads the tick counter at
// the time it stands for, so that the waits it measures are as long as at
// one step a frame; input between steps reads it as it is.
void MainWindow::onFrame(double stepLag) {
    struct LagReset {
        engine::StepTickCounter& ticks;
        ~LagReset() { ticks.setLag(0); }
    } const lagReset{m_ticks};
    m_ticks.setLag(static_cast<std::uint32_t>(std::lround(stepLag * 1000.0)));
    m_game->stepGame();
    m_narrator->afterStep();
}

void MainWindow::orbitCamera(ui::Orbit orbit) {
    m_scene->camera->setPosition(m_cameraPlace->orbit(orbit));
    cameraMoved();
}

void MainWindow::returnCamera() {
    m_scene->camera->setPosition(m_cameraPlace->home());
    cameraMoved();
}

// The loop's next frame shows the new view; once the loop has stopped, only
// a frame asked for here does.
void MainWindow::cameraMoved() {
    if (m_frameDriver && m_frameDriver->isStopped()) {
        m_view->redraw();
    }
}

} // namespace app
