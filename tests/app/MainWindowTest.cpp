// The real main window under a virtual screen: its settings, key preview,
// buttons and the frame driver, driven by real Qt events. Each case keeps
// its settings and record in a private XDG_CONFIG_HOME and XDG_DATA_HOME.
#include "app/MainWindow.h"

#include "app/HelpWindow.h"
#include "app/Preload.h"
#include "app/StatisticsWindow.h"
#include "app/view/FrameDriver.h"
#include "app/view/ViewHost.h"
#include "assets/EmbeddedAssets.h"
#include "engine/timing/TickCounter.h"
#include "game/Fairness.h"
#include "game/Game.h"
#include "scene/GameScene.h"
#include "tests/support/ViewInput.h"
#include "ui/Hud.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr std::uint32_t kSeed = 12345;

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(configHome.isValid());
        ASSERT_TRUE(dataHome.isValid());
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        openWindow();
    }

    void openWindow() {
        app::WindowServices services;
        services.ticks = &ticks;
        services.seed = kSeed;
        services.showError = [this](const QString& text) { errors << text; };
        services.showWarning = [this](const QString& text) { warnings << text; };
        mainWindow = std::make_unique<app::MainWindow>(services);
        mainWindow->resize(1280, 1000);
        mainWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
        mainWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get()));
    }

    // Lets the frame driver run until the game has taken at least n more steps.
    void waitForSteps(int n) {
        const float start = mainWindow->scene().title->turnAngle();
        const auto turned = [&] {
            float d = mainWindow->scene().title->turnAngle() - start;
            return d < 0 ? d + 360.0f : d;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return turned() >= static_cast<float>(n); }, 20000));
    }

    void pressKey(Qt::Key key) { QTest::keyClick(mainWindow->windowHandle(), key); }

    QTemporaryDir configHome;
    QTemporaryDir dataHome;
    engine::ManualTickCounter ticks{1000};
    QStringList errors;
    QStringList warnings;
    std::unique_ptr<app::MainWindow> mainWindow;
};

TEST_F(MainWindow, HasItsCaptionControlsAndFirstState) {
    EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("3D quorvels - Orvistane"));
    EXPECT_EQ(mainWindow->button(ui::Button::Spin).text(), QStringLiteral("Spin"));
    EXPECT_EQ(mainWindow->button(ui::Button::Exit).text(), QStringLiteral("Exit"));
    EXPECT_EQ(mainWindow->button(ui::Button::Fire).text(), QStringLiteral("Fire: off"));
    EXPECT_EQ(mainWindow->button(ui::Button::Help).text(), QStringLiteral("Help"));
    EXPECT_TRUE(mainWindow->button(ui::Button::Spin).isVisible());
    EXPECT_EQ(mainWindow->viewWidget().geometry(),
              QRect(0, 0, app::columnLeft(mainWindow->size()) - app::kColumnGap, 1000))
        << "the view beside the column";
    EXPECT_EQ(mainWindow->button(ui::Button::Spin).geometry(), QRect(1193, 203, 81, 65));
    EXPECT_EQ(mainWindow->button(ui::Button::Exit).geometry(), QRect(1193, 932, 81, 45));
    EXPECT_EQ(mainWindow->game().state(), game::GameState::AwaitMainSpin);
    EXPECT_EQ(mainWindow->game().side(), game::Side::Main);
    EXPECT_FALSE(mainWindow->fireOn());
    EXPECT_EQ(mainWindow->scene().messageText->text(), "Welcome to 3D demo");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(MainWindow, ButtonsStackAboveTheView) {
    const QObjectList& children = mainWindow->children();
    const auto order = [&](const QObject* o) { return children.indexOf(o); };
    EXPECT_LT(order(&mainWindow->viewWidget()), order(&mainWindow->button(ui::Button::Exit)));
    EXPECT_LT(order(&mainWindow->button(ui::Button::Exit)),
              order(&mainWindow->button(ui::Button::Spin)));
    EXPECT_LT(order(&mainWindow->button(ui::Button::Spin)),
              order(&mainWindow->button(ui::Button::Fire)));
}

// Each step opens with the title turning one degree: over the loop's next
// frames it turns exactly one degree for each step the step clock counts,
// and no frame takes more than the bound.
TEST_F(MainWindow, FrameDriverTakesTheStepsTheStepClockCounts) {
    waitForSteps(1);
    const engine::StepClock& stepClock = mainWindow->frameDriver().stepClock();
    int frames = 0;
    int mostSteps = 0;
    long long stepsBefore = stepClock.stepsTaken();
    QObject::connect(&mainWindow->view(), &app::ViewHost::loopFramePresented, mainWindow.get(),
                     [&] {
                         ++frames;
                         const long long steps = stepClock.stepsTaken();
                         mostSteps = std::max(mostSteps, static_cast<int>(steps - stepsBefore));
                         stepsBefore = steps;
                     });
    const float start = mainWindow->scene().title->turnAngle();
    const long long stepsAtStart = stepClock.stepsTaken();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames >= 10; }, 20000));
    float turned = mainWindow->scene().title->turnAngle() - start;
    if (turned < 0.0f) {
        turned += 360.0f;
    }
    EXPECT_EQ(turned, static_cast<float>(stepClock.stepsTaken() - stepsAtStart))
        << "one degree a step";
    EXPECT_LE(mostSteps, engine::StepClock::kMostStepsPerFrame);
    EXPECT_EQ(mainWindow->game().state(), game::GameState::AwaitMainSpin);
}

// Uncovering the view makes the window system ask for a repaint. It draws
// the scene as it stands: only the frames the loop asked for run a cycle,
// where the game takes its steps.
TEST_F(MainWindow, ExposesRepaintWithoutTakingAStep) {
    waitForSteps(1);
    auto cycles = std::make_shared<int>(0);
    mainWindow->frameClock().subscribe([cycles](double) { ++*cycles; });
    QSignalSpy presented(&mainWindow->view(), &app::ViewHost::framePresented);
    QSignalSpy loopFrames(&mainWindow->view(), &app::ViewHost::loopFramePresented);
    constexpr int kExposes = 5;
    const auto repaints = [&] { return presented.count() - loopFrames.count(); };
    for (int i = 0; i < kExposes; ++i) {
        QWidget cover;
        cover.setGeometry(mainWindow->geometry());
        cover.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
        const qsizetype repaintsCovered = repaints();
        cover.hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return repaints() > repaintsCovered; }, 20000))
            << "uncovered, the view is repainted";
    }
    const qsizetype loopFramesSoFar = loopFrames.count();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loopFrames.count() > loopFramesSoFar; }, 20000))
        << "the loop goes on after the exposes";
    EXPECT_EQ(*cycles, loopFrames.count()) << "one cycle per frame the loop asked for";
    EXPECT_GE(presented.count() - loopFrames.count(), kExposes) << "each expose was drawn";
}

// Repaints asked for while the loop runs, a read-back and a resize go
// between the loop's frames: the loop runs exactly one cycle for each frame
// it presents, whichever of them coincide.
TEST_F(MainWindow, TheLoopRunsOneCyclePerFrameItPresents) {
    waitForSteps(1);
    auto cycles = std::make_shared<int>(0);
    mainWindow->frameClock().subscribe([cycles](double) { ++*cycles; });
    QSignalSpy loopFrames(&mainWindow->view(), &app::ViewHost::loopFramePresented);
    for (int i = 0; i < 5; ++i) {
        const qsizetype before = loopFrames.count();
        mainWindow->view().redraw();
        mainWindow->view().grabFrame();
        mainWindow->resize(1280 - 8 * (i % 2), 1000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loopFrames.count() > before + 1; }, 20000))
            << "the loop goes on";
    }
    EXPECT_EQ(*cycles, loopFrames.count());
}

// With the loop held, a frame it did not ask for is presented but is not
// the loop's: a redraw, a whole redraw and a resize each present a frame,
// and a read-back presents none. The loop's one request, made among them,
// is presented once.
TEST_F(MainWindow, RepaintsTheLoopDidNotAskForAreNotItsFrames) {
    waitForSteps(1);
    app::ViewHost& view = mainWindow->view();
    QSignalSpy presented(&view, &app::ViewHost::framePresented);
    QSignalSpy loopFrames(&view, &app::ViewHost::loopFramePresented);
    // A loop frame presented while the frame clock is held runs no cycle and
    // asks for no next frame: the loop stops with it.
    mainWindow->frameClock().setEnabled(false);
    const qsizetype heldAfter = loopFrames.count() + 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return loopFrames.count() == heldAfter; }, 20000));

    const auto presentsOneFrame = [&](const char* what, const std::function<void()>& repaint) {
        const qsizetype before = presented.count();
        repaint();
        EXPECT_TRUE(QTest::qWaitFor([&] { return presented.count() > before; }, 20000)) << what;
        EXPECT_EQ(loopFrames.count(), heldAfter) << what << " is not the loop's frame";
    };
    presentsOneFrame("a redraw", [&] { view.redraw(); });
    presentsOneFrame("a whole redraw", [&] { view.redrawWholeView(); });
    presentsOneFrame("a resize", [&] { mainWindow->resize(1200, 960); });
    view.grabFrame();

    view.requestFrame();
    view.redraw();
    view.grabFrame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loopFrames.count() == heldAfter + 1; }, 20000));
    view.redraw();
    const qsizetype before = presented.count();
    ASSERT_TRUE(QTest::qWaitFor([&] { return presented.count() > before; }, 20000));
    EXPECT_EQ(loopFrames.count(), heldAfter + 1) << "one loop frame for one request";
}

// Once an error has stopped the loop the window still answers input, and a
// change of the camera still reaches the screen, without a step.
TEST_F(MainWindow, AfterTheLoopStopsTheCameraStillRepaints) {
    waitForSteps(1);
    mainWindow->frameClock().subscribe([](double) { throw std::runtime_error("a broken step"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 20000));
    EXPECT_EQ(errors, QStringList{QStringLiteral("a broken step")});
    EXPECT_FALSE(mainWindow->frameClock().isEnabled());
    QSignalSpy presented(&mainWindow->view(), &app::ViewHost::framePresented);
    // Whatever frame was on its way is presented with this one at the latest:
    // repaints asked for before a paint are all served by it.
    mainWindow->view().redraw();
    ASSERT_TRUE(QTest::qWaitFor([&] { return presented.count() > 0; }, 10000));

    const auto screen = [&] { return testsupport::viewPicture(mainWindow->view()); };
    const QImage before = screen();
    const float titleAngle = mainWindow->scene().title->turnAngle();
    presented.clear();
    // A host may present the frame before the key press returns.
    const auto presentedMoreThan = [&](qsizetype count) {
        return QTest::qWaitFor([&] { return presented.count() > count; }, 10000);
    };
    pressKey(Qt::Key_Left);
    ASSERT_TRUE(presentedMoreThan(0)) << "the orbit is drawn";
    EXPECT_NE(screen(), before) << "the screen shows the new camera";
    EXPECT_EQ(mainWindow->scene().title->turnAngle(), titleAngle) << "no step";

    using testsupport::viewMouse;
    viewMouse(mainWindow->view(), QTest::MousePress, Qt::LeftButton, {}, QPoint(420, 310));
    const qsizetype beforeDrag = presented.count();
    viewMouse(mainWindow->view(), QTest::MouseMove, Qt::NoButton, {}, QPoint(400, 310));
    ASSERT_TRUE(presentedMoreThan(beforeDrag)) << "the drag is drawn";
    viewMouse(mainWindow->view(), QTest::MouseRelease, Qt::LeftButton, {}, QPoint(400, 310));
    EXPECT_EQ(mainWindow->scene().title->turnAngle(), titleAngle) << "no step";
    EXPECT_EQ(errors.size(), 1) << "the error is told once";
}

TEST_F(MainWindow, DownArrowAndSpinButtonStartTheSameSpin) {
    waitForSteps(1);
    // A key press is handled with whatever events wait behind it: with the
    // loop held, no step follows the spin's start before it is checked.
    mainWindow->frameClock().setEnabled(false);
    mainWindow->button(ui::Button::Spin).setFocus();
    pressKey(Qt::Key_Down);
    EXPECT_EQ(mainWindow->game().state(), game::GameState::StartMainSpin);
    EXPECT_TRUE(mainWindow->button(ui::Button::Spin).hasFocus())
        << "the arrow keys never move the focus";

    app::WindowServices same;
    same.ticks = &ticks;
    same.seed = kSeed;
    auto other = std::make_unique<app::MainWindow>(same);
    QTest::mouseClick(&other->button(ui::Button::Spin), Qt::LeftButton);
    EXPECT_EQ(other->game().state(), game::GameState::StartMainSpin);
    EXPECT_EQ(other->game().grid(), mainWindow->game().grid());
    EXPECT_EQ(other->game().bonusTurns(), mainWindow->game().bonusTurns());
}

TEST_F(MainWindow, KeysGoOnToTheFocusedButton) {
    mainWindow->button(ui::Button::Fire).setFocus();
    pressKey(Qt::Key_Space);
    EXPECT_TRUE(mainWindow->fireOn()) << "Space still presses the focused button";
    QTest::mouseClick(&mainWindow->button(ui::Button::Fire), Qt::LeftButton);
    EXPECT_FALSE(mainWindow->fireOn()) << "two toggles restore the switch";
}

// The board takes the focus by Tab; the keys then do what they do anywhere,
// and the focus stays with the window's widgets, not the view's own window.
TEST_F(MainWindow, KeysWorkTheSameWithTheBoardFocused) {
    waitForSteps(1);
    // Held, as in DownArrowAndSpinButtonStartTheSameSpin: no step follows
    // the spin's start before it is checked.
    mainWindow->frameClock().setEnabled(false);
    mainWindow->viewWidget().setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(mainWindow->viewWidget().hasFocus());
    const QVector3D camera = mainWindow->scene().camera->absolutePosition();
    pressKey(Qt::Key_Left);
    EXPECT_NE(mainWindow->scene().camera->absolutePosition(), camera);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(mainWindow->game().state(), game::GameState::StartMainSpin);
    EXPECT_TRUE(mainWindow->viewWidget().hasFocus());
    EXPECT_EQ(QGuiApplication::focusWindow(), mainWindow->windowHandle());
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(mainWindow->isVisible());
}

// "Sound" and M switch the cues off and on, and nothing else: the spin, the
// message line and the fire go on as they were.
TEST_F(MainWindow, SoundButtonAndMSwitchTheCuesOffAndOn) {
    QPushButton& sound = mainWindow->button(ui::Button::Sound);
    EXPECT_TRUE(sound.isVisible());
    EXPECT_EQ(sound.font(), mainWindow->button(ui::Button::Fire).font()) << "the buttons' style";
    EXPECT_TRUE(sound.isChecked()) << "on by default";
    const engine::SoundManager& manager = mainWindow->scene().soundManager;
    ASSERT_TRUE(mainWindow->scene().soundOutput.isStarted()) << "OpenAL's null output";

    struct Case {
        const char* how;
        std::function<void()> press;
        bool on;
    };
    const Case cases[] = {
        {"the button", [&] { QTest::mouseClick(&sound, Qt::LeftButton); }, false},
        {"M", [&] { pressKey(Qt::Key_M); }, true},
        {"M again", [&] { pressKey(Qt::Key_M); }, false},
        {"Space on the focused button",
         [&] {
             sound.setFocus();
             pressKey(Qt::Key_Space);
         },
         true},
    };
    for (const Case& c : cases) {
        c.press();
        EXPECT_EQ(sound.isChecked(), c.on) << c.how;
        EXPECT_EQ(sound.text(), c.on ? "Sound: on" : "Sound: off") << c.how;
        EXPECT_EQ(mainWindow->settings().soundOn(), c.on) << c.how;
        const std::size_t before = manager.liveEmitters();
        mainWindow->hud().playSoundCue("lineWon");
        EXPECT_EQ(manager.liveEmitters() > before, c.on) << c.how << ": a cue plays only when on";
    }

    pressKey(Qt::Key_M);
    ASSERT_FALSE(mainWindow->settings().soundOn());
    mainWindow->frameClock().setEnabled(false);
    const std::size_t before = manager.liveEmitters();
    pressKey(Qt::Key_Down);
    EXPECT_EQ(mainWindow->game().state(), game::GameState::StartMainSpin)
        << "the spin starts, in silence";
    EXPECT_EQ(manager.liveEmitters(), before);
    EXPECT_FALSE(mainWindow->fireOn());
    EXPECT_EQ(mainWindow->scene().messageText->text(), "Welcome to 3D demo");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// Tab goes from the fire's switch to the sound's and the motion's, to Help and
// Statistics, then to the board and round to Exit.
TEST_F(MainWindow, SoundSwitchFollowsTheFireSwitchInTheTabOrder) {
    mainWindow->button(ui::Button::Fire).setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(mainWindow->button(ui::Button::Sound).hasFocus());
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(mainWindow->button(ui::Button::Motion).hasFocus());
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(mainWindow->button(ui::Button::Help).hasFocus());
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(mainWindow->button(ui::Button::Statistics).hasFocus());
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(mainWindow->viewWidget().hasFocus());
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(mainWindow->button(ui::Button::Exit).hasFocus()) << "the board ends the round";
}

// The motion switch by its button and by R: the game follows at once (the
// title stops), the caption says the state, and the player's choice is kept
// for the next start.
TEST_F(MainWindow, MotionButtonAndRSwitchReducedMotionAndTheChoiceIsKept) {
    QPushButton& motion = mainWindow->button(ui::Button::Motion);
    EXPECT_TRUE(motion.isVisible());
    EXPECT_FALSE(motion.isChecked()) << "neither desktop asks for less motion here";
    EXPECT_EQ(motion.text(), "Motion: full");
    EXPECT_EQ(mainWindow->settings().reducedMotion(), std::nullopt);
    struct Case {
        const char* how;
        std::function<void()> press;
        bool reduced;
    };
    const Case cases[] = {
        {"the button", [&] { QTest::mouseClick(&motion, Qt::LeftButton); }, true},
        {"R", [&] { pressKey(Qt::Key_R); }, false},
        {"R again", [&] { pressKey(Qt::Key_R); }, true},
    };
    for (const Case& c : cases) {
        c.press();
        EXPECT_EQ(motion.isChecked(), c.reduced) << c.how;
        EXPECT_EQ(motion.text(), c.reduced ? "Motion: less" : "Motion: full") << c.how;
        EXPECT_EQ(mainWindow->game().reducedMotion(), c.reduced) << c.how;
        EXPECT_EQ(mainWindow->hud().titleStill(), c.reduced) << c.how;
        EXPECT_EQ(mainWindow->settings().reducedMotion(), std::optional(c.reduced)) << c.how;
    }
    const QString path = mainWindow->settings().path();
    mainWindow.reset();
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("motion/reduced").toString(), "true");
    openWindow();
    EXPECT_TRUE(mainWindow->button(ui::Button::Motion).isChecked());
    EXPECT_TRUE(mainWindow->game().reducedMotion());
}

// The switch is kept: ended and started again, the game has it as it was
// left, in a settings file under XDG_CONFIG_HOME. The rest starts as ever.
TEST_F(MainWindow, TheSoundSwitchIsKeptBetweenRuns) {
    pressKey(Qt::Key_M);
    mainWindow->button(ui::Button::Fire).click();
    const QString path = mainWindow->settings().path();
    EXPECT_EQ(path, configHome.filePath(QStringLiteral("orvistane/quorvels.conf")));
    pressKey(Qt::Key_Escape);
    mainWindow.reset();

    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("version").toInt(), 1);
    EXPECT_EQ(file.value("sound/on").toString(), "false");

    openWindow();
    EXPECT_FALSE(mainWindow->button(ui::Button::Sound).isChecked());
    EXPECT_EQ(mainWindow->button(ui::Button::Sound).text(), "Sound: off");
    EXPECT_FALSE(mainWindow->settings().soundOn());
    EXPECT_FALSE(mainWindow->fireOn()) << "the fire is not kept";
    EXPECT_EQ(mainWindow->game().side(), game::Side::Main);
    EXPECT_EQ(mainWindow->scene().messageText->text(), "Welcome to 3D demo");
    pressKey(Qt::Key_M);
    mainWindow.reset();
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("sound/on").toString(), "true");
}

// F1 opens the help beside the game, whichever control has the focus: it
// blocks nothing, the game steps on, and Esc closes the help alone.
TEST_F(MainWindow, F1OpensTheHelpBesideTheGameAndEscClosesItAlone) {
    mainWindow->button(ui::Button::Fire).setFocus();
    pressKey(Qt::Key_F1);
    app::HelpWindow* help = mainWindow->helpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(help->focusWidget(), &help->text()) << "the keyboard is in the help's text";

    const QString text = help->text().toPlainText().simplified();
    for (const char* told :
         {"Down arrow", "Left arrow", "Right arrow", "Home", "Mouse drag", "Tab", "Fire",
          "M or Sound: turns the sound on or off", "F1 or Help", "F11", "Esc, Ctrl+Q or Exit",
          "Bonus turns", "version " QUORVELS_VERSION, "MIT", "the game's own"}) {
        EXPECT_TRUE(text.contains(QLatin1String(told))) << told;
    }
    EXPECT_FALSE(text.contains(QLatin1String("assets/"))) << "About speaks to players";
    // The chances per 1000 spins: winning lines, then spins.
    EXPECT_TRUE(text.contains(QLatin1String("8 lines: 1 6 lines: 5 5 lines: 10 4 lines: 25 "
                                            "3 lines: 60 2 lines: 100 1 line: 200 0 lines: 599")))
        << text.toStdString();

    waitForSteps(3); // the game goes on with the help open
    QTest::keyClick(help->windowHandle(), Qt::Key_Tab);
    const auto* close = qobject_cast<QPushButton*>(help->focusWidget());
    ASSERT_NE(close, nullptr) << "Tab moves on to the Close button";
    EXPECT_EQ(close->text(), "Close");
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(mainWindow->isVisible()) << "Esc in the help does not end the game";

    mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get()));
    pressKey(Qt::Key_F1);
    EXPECT_EQ(mainWindow->helpWindow(), help) << "the same window opens again";
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(mainWindow->isVisible()) << "Ctrl+Q in the help ends the game";
}

QString cellText(app::StatisticsWindow& statistics, int row, int column) {
    const QTableWidgetItem* item = statistics.table().item(row, column);
    return item ? item->text() : QString();
}

// Answers the next question box with the given button, once it shows; the
// question's text goes to asked.
void answerNextQuestion(QMessageBox::StandardButton answer, QString& asked) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, &asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = box->text();
            poll->deleteLater();
            box->button(answer)->click();
        }
    });
    poll->start(10);
}

// The record through the real window: a spin is counted as soon as it is
// decided, S opens the statistics beside the game and they follow it, the
// record is there again at the next start, and Reset asks first.
TEST_F(MainWindow, TheRecordIsKeptBetweenRunsAndShownBesideTheGame) {
    pressKey(Qt::Key_S);
    app::StatisticsWindow* statistics = mainWindow->statisticsWindow();
    ASSERT_NE(statistics, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(statistics));
    EXPECT_FALSE(statistics->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(statistics->focusWidget(), &statistics->table()) << "a screen reader reads the table";
    const int promised[] = {599, 200, 100, 60, 25, 10, 5, 1};
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(cellText(*statistics, row, 0), "0") << row;
        EXPECT_EQ(cellText(*statistics, row, 1), "-") << row;
        EXPECT_EQ(cellText(*statistics, row, 2), QLocale().toString(promised[row])) << row;
    }
    EXPECT_TRUE(statistics->verdict().text().startsWith("Too few spins to judge"));
    waitForSteps(3); // the game goes on beside it

    mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get()));
    pressKey(Qt::Key_Down);
    const std::uint8_t lines = mainWindow->game().variables().winCount;
    ASSERT_FALSE(mainWindow->game().isAtRest()) << "the cards turn";
    EXPECT_EQ(mainWindow->record().record().spins, 1u) << "counted as soon as it is decided";
    const int row = static_cast<int>(*game::outcomeIndex(lines));
    EXPECT_EQ(cellText(*statistics, row, 0), "1") << "the window follows the game";
    EXPECT_EQ(cellText(*statistics, row, 1), QLocale().toString(1000.0, 'f', 1));
    EXPECT_TRUE(statistics->summary().text().contains("Spins played: 1"))
        << statistics->summary().text().toStdString();
    const QString path = mainWindow->record().path();
    EXPECT_EQ(path, dataHome.filePath(QStringLiteral("orvistane/quorvels/record.json")));
    EXPECT_EQ(app::PlayerRecordFile(path).record(), mainWindow->record().record())
        << "in the file before the cards stop";
    pressKey(Qt::Key_Escape);
    mainWindow.reset();

    openWindow();
    EXPECT_EQ(mainWindow->record().record().spins, 1u) << "kept between runs";
    mainWindow->button(ui::Button::Statistics).click();
    statistics = mainWindow->statisticsWindow();
    ASSERT_NE(statistics, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(statistics));
    EXPECT_EQ(cellText(*statistics, row, 0), "1");

    QString asked;
    answerNextQuestion(QMessageBox::No, asked);
    statistics->resetButton().click();
    EXPECT_TRUE(asked.contains("cannot be undone")) << asked.toStdString();
    EXPECT_EQ(mainWindow->record().record().spins, 1u) << "No keeps the record";
    asked.clear();
    answerNextQuestion(QMessageBox::Yes, asked);
    statistics->resetButton().click();
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_EQ(mainWindow->record().record(), game::PlayerRecord{});
    EXPECT_EQ(cellText(*statistics, row, 0), "0");
    EXPECT_EQ(app::PlayerRecordFile(path).record(), game::PlayerRecord{}) << "a reset is kept";
    QTest::keyClick(statistics->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(statistics->isVisible());
    EXPECT_TRUE(mainWindow->isVisible()) << "Esc in the statistics does not end the game";
}

// Hundreds of spins, drawn as the game draws them, in the window: each count,
// its share per 1000 and the verdict on them.
TEST_F(MainWindow, TheStatisticsShowHundredsOfSpinsAgainstThePromise) {
    mainWindow.reset();
    game::PlayerRecord drawn;
    {
        app::PlayerRecordFile file;
        engine::RandomGenerator random(kSeed);
        for (int spin = 0; spin < 400; ++spin) {
            const std::uint8_t lines = game::drawOutcome(random).bonusTurns;
            file.addSpin(lines);
            drawn.addSpin(lines);
        }
    }
    openWindow();
    pressKey(Qt::Key_S);
    app::StatisticsWindow* const statistics = mainWindow->statisticsWindow();
    ASSERT_NE(statistics, nullptr);
    for (int row = 0; row < 8; ++row) {
        const auto spins = static_cast<double>(drawn.spinsByLines[static_cast<std::size_t>(row)]);
        EXPECT_EQ(cellText(*statistics, row, 0), QLocale().toString(spins, 'f', 0)) << row;
        EXPECT_EQ(cellText(*statistics, row, 1), QLocale().toString(spins * 1000 / 400, 'f', 1))
            << row;
    }
    const game::FairnessTest test = game::judgeFairness(drawn.spinsByLines);
    ASSERT_EQ(test.verdict, game::Verdict::Consistent) << "the seed's draws keep the promise";
    EXPECT_TRUE(statistics->verdict().text().startsWith(
        "Your spins are consistent with the promised chances (chi-square test at 1% significance"))
        << statistics->verdict().text().toStdString();
    const QString summary = statistics->summary().text();
    for (const QString& line :
         {QStringLiteral("Spins played: 400"),
          QStringLiteral("Bonus turns won: %1").arg(drawn.bonusTurnsWon),
          QStringLiteral("Longest run without a line: %1 spins").arg(drawn.longestRunWithoutLine),
          QStringLiteral("Best spin: %1 lines").arg(drawn.bestSpin)}) {
        EXPECT_TRUE(summary.contains(line))
            << line.toStdString() << " not in " << summary.toStdString();
    }
}

// Ctrl+Q ends the game as Esc does, from any control; Q alone does nothing.
TEST_F(MainWindow, CtrlQEndsTheGameAndQAloneDoesNot) {
    mainWindow->button(ui::Button::Spin).setFocus();
    QTest::keyClick(mainWindow->windowHandle(), Qt::Key_Q);
    EXPECT_TRUE(mainWindow->isVisible());
    QTest::keyClick(mainWindow->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(mainWindow->isVisible());
}

TEST_F(MainWindow, EscapeEndsTheGameFromTheMiddleOfASpin) {
    pressKey(Qt::Key_Down);
    waitForSteps(5);
    ASSERT_EQ(mainWindow->game().state(), game::GameState::MainSpin);
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(mainWindow->isVisible());
}

TEST_F(MainWindow, LeftArrowOrbitsAndClampsNearTheBottom) {
    const auto angleFromUp = [&] {
        const auto& s = mainWindow->scene();
        const QVector3D n =
            (s.camera->absolutePosition() - s.board->absolutePosition()).normalized();
        return std::acos(n.y()) * 180.0f / 3.14159265f;
    };
    mainWindow->button(ui::Button::Spin).setFocus();
    for (int press = 1; press <= 10; ++press) {
        pressKey(Qt::Key_Left);
    }
    EXPECT_TRUE(mainWindow->button(ui::Button::Spin).hasFocus())
        << "the arrow keys never move the focus";
    EXPECT_NEAR(angleFromUp(), 180.0f - 0.025f * 180.0f / 3.14159265f, 0.01f);
    const auto& s = mainWindow->scene();
    EXPECT_NEAR((s.camera->absolutePosition() - s.board->absolutePosition()).length(), 7.0f, 1e-3f);
}

// Right undoes Left, and Home brings the camera back from wherever keys and
// drags took it, to the very place the game started it.
TEST_F(MainWindow, RightUndoesLeftAndHomeReturnsTheCameraExactly) {
    engine::Camera& camera = *mainWindow->scene().camera;
    const QVector3D start = camera.position();
    const auto press = [&](Qt::Key key, int times) {
        for (int i = 0; i < times; ++i) {
            pressKey(key);
        }
    };
    press(Qt::Key_Left, 3);
    EXPECT_NE(camera.position(), start);
    press(Qt::Key_Right, 3);
    EXPECT_EQ(camera.position(), start) << "three Rights undo three Lefts";

    app::ViewHost& view = mainWindow->view();
    using testsupport::viewMouse;
    viewMouse(view, QTest::MousePress, Qt::LeftButton, {}, QPoint(300, 300));
    viewMouse(view, QTest::MouseMove, Qt::NoButton, {}, QPoint(337, 271));
    viewMouse(view, QTest::MouseRelease, Qt::LeftButton, {}, QPoint(337, 271));
    const QVector3D dragged = camera.position();
    ASSERT_NE(dragged, start);
    press(Qt::Key_Left, 2);
    press(Qt::Key_Right, 2);
    EXPECT_EQ(camera.position(), dragged) << "from a dragged place too";

    press(Qt::Key_Left, 12); // past the lowest place
    press(Qt::Key_Home, 1);
    EXPECT_EQ(camera.position(), start);
    press(Qt::Key_Home, 1);
    EXPECT_EQ(camera.position(), start) << "Home at home stays";
}

// The Help control opens the help as F1 does.
TEST_F(MainWindow, TheHelpButtonOpensTheHelp) {
    QTest::mouseClick(&mainWindow->button(ui::Button::Help), Qt::LeftButton);
    app::HelpWindow* help = mainWindow->helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
}

// The fire's switch says its state, as the sound's does, and stays checked
// while the fire burns.
TEST_F(MainWindow, TheFireSwitchSaysItsState) {
    QPushButton& fire = mainWindow->button(ui::Button::Fire);
    for (const bool on : {true, false}) {
        QTest::mouseClick(&fire, Qt::LeftButton);
        EXPECT_EQ(mainWindow->fireOn(), on);
        EXPECT_EQ(fire.isChecked(), on);
        EXPECT_EQ(fire.text(), on ? "Fire: on" : "Fire: off");
    }
}

// At the smallest size the game is made for, every control shows whole,
// beside the view and clear of the others.
TEST_F(MainWindow, AllControlsFitBesideTheViewAt1024By600) {
    mainWindow->resize(1024, 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow->size() == QSize(1024, 600); }));
    const QRect view = mainWindow->viewWidget().geometry();
    for (const app::ButtonDesign& design : app::kButtons) {
        const QRect placed = mainWindow->button(design.button).geometry();
        EXPECT_TRUE(mainWindow->rect().contains(placed)) << design.caption;
        EXPECT_FALSE(placed.intersects(view)) << design.caption;
    }
    EXPECT_EQ(view.height(), 600);
    EXPECT_LT(mainWindow->scene().camera->viewZoom, 1.0f) << "the picture set smaller to fit";
}

TEST_F(MainWindow, DragsOrbitAndPlainMovesDoNot) {
    app::ViewHost& view = mainWindow->view();
    using testsupport::viewMouse;
    const QVector3D start = mainWindow->scene().camera->position();
    viewMouse(view, QTest::MouseMove, Qt::NoButton, {}, QPoint(400, 300));
    viewMouse(view, QTest::MouseMove, Qt::NoButton, {}, QPoint(420, 310));
    EXPECT_EQ(mainWindow->scene().camera->position(), start) << "a plain move only keeps the place";
    EXPECT_EQ(mainWindow->orbitDrag().lastMouse(), QPoint(420, 310));

    viewMouse(view, QTest::MousePress, Qt::LeftButton, {}, QPoint(420, 310));
    viewMouse(view, QTest::MouseMove, Qt::NoButton, {}, QPoint(400, 310)); // 20 pixels left, held
    viewMouse(view, QTest::MouseRelease, Qt::LeftButton, {}, QPoint(400, 310));
    EXPECT_NE(mainWindow->scene().camera->position(), start);
    const auto& s = mainWindow->scene();
    EXPECT_NEAR((s.camera->absolutePosition() - s.board->absolutePosition()).length(), 7.0f, 1e-3f);
}

// The loading that main starts before the window: the window takes its media
// and sound output instead of making its own, and starts the sound manager
// once its first frame is on the screen.
TEST(PreloadedWindow, TakesTheMediaAndSoundOutputLoadedAhead) {
    engine::ManualTickCounter ticks{1000};
    app::WindowServices services{&ticks, kSeed, {}, {}};
    services.preload = std::make_shared<app::Preload>();
    app::MainWindow mainWindow(services);
    EXPECT_THROW(services.preload->takeMedia(), std::logic_error) << "taken by the window";
    const scene::GameScene& s = mainWindow.scene();
    EXPECT_EQ(s.pictures.backdrop.width, 800);
    EXPECT_FALSE(s.pictures.backdrop.mipLevels.empty());
    EXPECT_NE(s.samples.find("lineWon"), nullptr);
    EXPECT_FALSE(s.soundOutput.isStarted()) << "not before the first frame";

    QSignalSpy frames(&mainWindow.view(), &app::ViewHost::framePresented);
    mainWindow.show();
    ASSERT_TRUE(frames.wait(20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.soundOutput.isStarted(); }, 20000))
        << "OpenAL's null output is there to open";
    EXPECT_THROW(services.preload->takeAudioDevice(), std::logic_error) << "taken by the window";
    QTest::mouseClick(&mainWindow.button(ui::Button::Spin), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.soundManager.liveSources() > 0; }, 20000))
        << "the spin's sound plays";
}

TEST(PreloadedWindow, ASoundAskedForBeforeTheFirstFrameStartsTheOutputAtOnce) {
    engine::ManualTickCounter ticks{1000};
    QStringList warnings;
    app::WindowServices services{&ticks, kSeed, {}, [&](const QString& w) { warnings << w; }};
    services.preload = std::make_shared<app::Preload>();
    app::MainWindow mainWindow(services);
    mainWindow.game().requestSpin();
    mainWindow.game().stepGame(); // the spin starts with its sound
    EXPECT_TRUE(mainWindow.scene().soundOutput.isStarted());
    EXPECT_GT(mainWindow.scene().soundManager.liveSources(), 0u);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// A damaged picture decoded ahead stops the window as one decoded by the
// window itself does: main shows the message and ends with exit code 1.
TEST(PreloadedWindow, ADamagedPictureStopsTheWindowWithItsName) {
    engine::ManualTickCounter ticks{1000};
    app::WindowServices services{&ticks, kSeed, {}, {}};
    services.preload = std::make_shared<app::Preload>([](std::string_view fileName) {
        const auto bytes = embeddedAsset(fileName);
        return fileName == "backdrop.jpg" ? bytes.first(bytes.size() / 2) : bytes;
    });
    try {
        app::MainWindow mainWindow(services);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("backdrop"), std::string::npos) << error.what();
    }
}

} // namespace
