// The main window's states under a window manager, as the window system
// reports them: F11 takes it to full screen and back to where it was, and
// minimized the game takes no step, whatever frames come, and pauses its sound, then
// goes on from exactly the same state once it is shown again; and across
// runs the window opens as it was left (a size and place, maximized, full
// screen), never off every screen when the one it was on has gone.
#include "app/MainWindow.h"
#include "app/PlayerSettings.h"
#include "app/WindowDesign.h"
#include "app/WindowOpening.h"
#include "app/view/FrameDriver.h"
#include "app/view/ViewHost.h"
#include "engine/timing/TickCounter.h"
#include "game/Game.h"
#include "scene/GameScene.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kWaitMs = 20000;

class WindowState : public ::testing::Test {
protected:
    void SetUp() override {
        app::WindowServices services;
        services.ticks = &ticks;
        services.seed = 12345;
        services.showError = [this](const QString& text) { errors << text; };
        mainWindow = std::make_unique<app::MainWindow>(services);
        app::openMaximized(*mainWindow, mainWindow->view());
        ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow->isMaximized(); }, kWaitMs));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
        mainWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get()));
        mainWindow->frameClock().subscribe([this](double) { ++cycles; });
    }

    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(mainWindow->windowHandle(), key, modifiers);
    }
    bool waitForCycles(int n) {
        const int start = cycles;
        return QTest::qWaitFor([&] { return cycles >= start + n; }, kWaitMs);
    }

    engine::ManualTickCounter ticks{1000};
    QStringList errors;
    std::unique_ptr<app::MainWindow> mainWindow;
    int cycles = 0;
};

TEST_F(WindowState, F11TogglesFullScreenAndReturnsToMaximized) {
    pressKey(Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return mainWindow->windowHandle()->windowStates() & Qt::WindowFullScreen; },
        kWaitMs));
    EXPECT_TRUE(mainWindow->windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return mainWindow->frameGeometry() == mainWindow->screen()->geometry(); }, kWaitMs))
        << "full screen covers the whole screen, panels and all";
    EXPECT_TRUE(waitForCycles(3)) << "the game goes on in full screen";

    pressKey(Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !(mainWindow->windowHandle()->windowStates() & Qt::WindowFullScreen); },
        kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow->isMaximized(); }, kWaitMs))
        << "back to maximized, as it was before";
    EXPECT_EQ(
        mainWindow->viewWidget().geometry(),
        QRect(0, 0, app::columnLeft(mainWindow->size()) - app::kColumnGap, mainWindow->height()))
        << "the view fills the window beside the column";

    mainWindow->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mainWindow->isMaximized(); }, kWaitMs));
    pressKey(Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow->isFullScreen(); }, kWaitMs));
    pressKey(Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !mainWindow->isFullScreen() && !mainWindow->isMaximized() &&
                   mainWindow->size() == app::kDesignedClientSize;
        },
        kWaitMs))
        << "back to its restored size, at " << mainWindow->width() << " x " << mainWindow->height();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Everything a step moves, and the title's angle, which every step turns.
struct GameSnapshot {
    game::GameState state;
    std::int32_t spinTicks;
    std::array<float, game::kCellCount> spinSpeed;
    std::array<float, game::kCellCount> cardPitch;
    float titleTurn;
    std::string message;
    bool operator==(const GameSnapshot&) const = default;
};

GameSnapshot snapshot(app::MainWindow& window) {
    game::Game& g = window.game();
    scene::GameScene& s = window.scene();
    GameSnapshot shot{g.state(), g.variables().spinTicks, g.variables().spinSpeed,
                      {},        s.title->turnAngle(),    s.messageText->text()};
    for (int cell = 0; cell < game::kCellCount; ++cell) {
        shot.cardPitch[static_cast<std::size_t>(cell)] = s.cardPivot[cell]->pitchAngle();
    }
    return shot;
}

TEST_F(WindowState, MinimizedTakesNoStepAndGoesOnFromExactlyWhereItWas) {
    ASSERT_TRUE(waitForCycles(1));
    pressKey(Qt::Key_Down);
    ASSERT_TRUE(waitForCycles(5));
    ASSERT_EQ(mainWindow->game().state(), game::GameState::MainSpin) << "in the middle of a spin";

    mainWindow->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mainWindow->windowHandle()->isExposed(); }, kWaitMs))
        << "the window manager iconifies the window";
    EXPECT_TRUE(mainWindow->frameDriver().isPaused());
    EXPECT_TRUE(mainWindow->scene().soundOutput.isPaused());
    const int cyclesWhenHidden = cycles;
    const GameSnapshot hidden = snapshot(*mainWindow);
    ticks.advance(10000); // the tick counter goes on meanwhile

    // Xvfb presents nothing to an iconified window, so the loop's frames are
    // sent here as a window system that goes on presenting them would, the
    // whole time the window is away: none of them may step the game.
    constexpr qint64 kAwayMs = 1500;
    QElapsedTimer away;
    away.start();
    int framesSent = 0;
    while (away.elapsed() < kAwayMs) {
        emit mainWindow->view().loopFramePresented();
        ++framesSent;
        QTest::qWait(16);
    }
    EXPECT_GT(framesSent, 10);
    EXPECT_EQ(cycles, cyclesWhenHidden) << "no step while minimized";
    EXPECT_EQ(snapshot(*mainWindow), hidden);

    // The first cycle after the window is back finds the game as it was left.
    std::optional<GameSnapshot> onReturn;
    double firstTimeStep = 0.0;
    mainWindow->frameClock().subscribe([&](double timeStep) {
        if (!onReturn) {
            onReturn = snapshot(*mainWindow);
            firstTimeStep = timeStep;
        }
    });
    mainWindow->showMaximized();
    mainWindow->activateWindow();
    ASSERT_TRUE(waitForCycles(3)) << "the game goes on once shown";
    ASSERT_TRUE(onReturn);
    EXPECT_EQ(*onReturn, hidden) << "it goes on from exactly where it was";
    EXPECT_LT(firstTimeStep, kAwayMs / 2000.0)
        << "the time away is left out of the frame clock: the fire and the sound go on where "
           "they were";
    EXPECT_FALSE(mainWindow->frameDriver().isPaused());
    EXPECT_FALSE(mainWindow->scene().soundOutput.isPaused());
    EXPECT_EQ(mainWindow->scene().messageText->text(), "")
        << "the welcome, whose time ran out while the window was away, is cleared";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return mainWindow->game().state() != game::GameState::MainSpin; }, kWaitMs))
        << "the spin ends as ever";
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Each case keeps its settings in a configuration home of its own; a run is
// a window made, opened as the game opens it, and closed as Esc closes it.
class WindowAsLeft : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(configHome.isValid());
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    }

    void startRun() {
        app::WindowServices services;
        services.ticks = &ticks;
        services.seed = 12345;
        services.showError = [this](const QString& text) { errors << text; };
        mainWindow = std::make_unique<app::MainWindow>(services);
        mainWindow->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    }
    void endRun() {
        mainWindow->close();
        mainWindow.reset();
    }
    template <typename Condition> bool waitFor(Condition condition) {
        return QTest::qWaitFor(condition, kWaitMs);
    }
    bool isFullScreen() const {
        return mainWindow->windowHandle()->windowStates() & Qt::WindowFullScreen;
    }
    // Wholly within the available area of the screen it is on.
    bool isOnItsScreen() const {
        return mainWindow->screen()->availableGeometry().contains(mainWindow->geometry());
    }

    QTemporaryDir configHome;
    engine::ManualTickCounter ticks{1000};
    QStringList errors;
    std::unique_ptr<app::MainWindow> mainWindow;
};

TEST_F(WindowAsLeft, OpensAtTheSizeMaximizedOrFullScreenAsItWasLeft) {
    startRun();
    EXPECT_TRUE(waitFor([&] { return mainWindow->isMaximized(); })) << "a first start";
    mainWindow->showNormal();
    ASSERT_TRUE(waitFor([&] { return !mainWindow->isMaximized(); }));
    const QRect set(70, 90, 720, 480);
    mainWindow->setGeometry(set);
    ASSERT_TRUE(waitFor([&] { return mainWindow->geometry() == set; }))
        << "the manager gives the size and place the player set";
    endRun();

    startRun();
    EXPECT_TRUE(waitFor([&] { return mainWindow->geometry() == set; }))
        << "opens where it was left, at its size";
    EXPECT_FALSE(mainWindow->isMaximized());
    EXPECT_EQ(mainWindow->viewWidget().size(),
              QSize(app::columnLeft(set.size()) - app::kColumnGap, set.height()))
        << "the view fills what the column leaves of the window";
    mainWindow->showMaximized();
    ASSERT_TRUE(waitFor([&] { return mainWindow->isMaximized(); }));
    endRun();

    startRun();
    EXPECT_TRUE(waitFor([&] { return mainWindow->isMaximized(); })) << "left maximized";
    mainWindow->showNormal();
    EXPECT_TRUE(waitFor([&] {
        return !mainWindow->isMaximized() && mainWindow->size() == set.size();
    })) << "a restore gives back the size the player set, not the designed one";
    mainWindow->showFullScreen();
    ASSERT_TRUE(waitFor([&] { return isFullScreen(); }));
    endRun();

    startRun();
    EXPECT_TRUE(waitFor([&] {
        return isFullScreen() && mainWindow->frameGeometry() == mainWindow->screen()->geometry();
    })) << "left full screen";
    endRun();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A place on a screen that has gone, or larger than the screen there is: the
// window opens wholly on a screen there is, at its size where it fits.
TEST_F(WindowAsLeft, NeverOpensOffEveryScreen) {
    const QScreen* const screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    struct Case {
        const char* name;
        QString screen;
        QRect left;
        QSize opens;
    };
    const Case cases[] = {
        {"a screen that has gone", QStringLiteral("GONE-7"), {4000, 3000, 700, 450}, {700, 450}},
        {"off this screen", screen->name(), {-3000, 9000, 640, 400}, {640, 400}},
        {"larger than the screen", screen->name(), {-20, -20, 9000, 7000}, area.size()},
    };
    for (const Case& c : cases) {
        app::PlayerSettings(app::PlayerSettings::defaultPath())
            .setWindow({app::WindowPlacement::State::Normal, c.screen, c.left});
        startRun();
        EXPECT_TRUE(waitFor([&] { return mainWindow->size() == c.opens; }))
            << c.name << ": " << mainWindow->size().width() << "x" << mainWindow->size().height();
        EXPECT_TRUE(waitFor([&] { return isOnItsScreen(); })) << c.name;
        EXPECT_EQ(mainWindow->screen(), screen) << c.name;
        if (c.screen != screen->name()) {
            EXPECT_LE((mainWindow->geometry().center() - area.center()).manhattanLength(), 2)
                << c.name << ": centred on the screen there is";
        }
        endRun();
    }
}

// On a display of two monitors (two_monitors.sh): left on the one that is not
// the primary, at a size, maximized or full screen, the window opens there.
TEST_F(WindowAsLeft, OpensOnTheScreenItWasLeftOn) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "run on two monitors";
    QScreen* const other = screens[0] == QGuiApplication::primaryScreen() ? screens[1] : screens[0];
    const QRect area = other->availableGeometry();
    const QRect left(area.x() + 50, area.y() + 60, 700, 450);
    using State = app::WindowPlacement::State;
    for (const State state : {State::Normal, State::Maximized, State::FullScreen}) {
        app::PlayerSettings(app::PlayerSettings::defaultPath())
            .setWindow({state, other->name(), left});
        startRun();
        const auto opened = [&] {
            switch (state) {
            case State::Normal:
                return mainWindow->geometry() == left;
            case State::Maximized:
                return mainWindow->isMaximized() && area.contains(mainWindow->frameGeometry()) &&
                       mainWindow->frameGeometry().width() == area.width();
            case State::FullScreen:
                return isFullScreen() && mainWindow->frameGeometry() == other->geometry();
            }
            return false;
        };
        EXPECT_TRUE(waitFor(opened))
            << static_cast<int>(state) << ": " << mainWindow->frameGeometry().x() << ","
            << mainWindow->frameGeometry().y() << " " << mainWindow->frameGeometry().width() << "x"
            << mainWindow->frameGeometry().height();
        EXPECT_EQ(mainWindow->screen(), other) << static_cast<int>(state);
        endRun();
        const auto kept = app::PlayerSettings(app::PlayerSettings::defaultPath()).window();
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->screen, other->name()) << "kept on the same screen";
        EXPECT_EQ(kept->state, state);
    }
}

} // namespace
