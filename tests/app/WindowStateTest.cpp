// The main window's states under a window manager, as the window system
// reports them: F11 takes it to full screen and back to where it was, and
// minimized the game takes no step, draws nothing and pauses its sound, then
// goes on from exactly the same state once it is shown again.
#include "app/MainWindow.h"
#include "app/WindowOpening.h"
#include "app/view/FrameDriver.h"
#include "app/view/ViewHost.h"
#include "game/Game.h"
#include "scene/GameScene.h"

#include <QScreen>
#include <QSignalSpy>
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
    EXPECT_EQ(mainWindow->viewWidget().size(), mainWindow->size()) << "the view fills the window";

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

    QSignalSpy presented(&mainWindow->view(), &app::ViewHost::framePresented);
    mainWindow->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mainWindow->windowHandle()->isExposed(); }, kWaitMs))
        << "the window manager iconifies the window";
    EXPECT_TRUE(mainWindow->frameDriver().isPaused());
    EXPECT_TRUE(mainWindow->scene().soundOutput.isPaused());
    QTest::qWait(50); // a frame already on its way is presented
    const int cyclesWhenHidden = cycles;
    const qsizetype framesWhenHidden = presented.count();
    const GameSnapshot hidden = snapshot(*mainWindow);
    ticks.advance(10000); // the tick counter goes on meanwhile
    QTest::qWait(1000);
    EXPECT_EQ(cycles, cyclesWhenHidden) << "no step while minimized";
    EXPECT_EQ(presented.count(), framesWhenHidden) << "nothing drawn while minimized";
    EXPECT_EQ(snapshot(*mainWindow), hidden);

    // The first cycle after the window is back finds the game as it was left.
    std::optional<GameSnapshot> onReturn;
    mainWindow->frameClock().subscribe([&](double) {
        if (!onReturn) {
            onReturn = snapshot(*mainWindow);
        }
    });
    mainWindow->showMaximized();
    mainWindow->activateWindow();
    ASSERT_TRUE(waitForCycles(3)) << "the game goes on once shown";
    ASSERT_TRUE(onReturn);
    EXPECT_EQ(*onReturn, hidden) << "it goes on from exactly where it was";
    EXPECT_FALSE(mainWindow->frameDriver().isPaused());
    EXPECT_FALSE(mainWindow->scene().soundOutput.isPaused());
    EXPECT_EQ(mainWindow->scene().messageText->text(), "")
        << "the welcome, whose time ran out while the window was away, is cleared";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return mainWindow->game().state() != game::GameState::MainSpin; }, kWaitMs))
        << "the spin ends as ever";
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
