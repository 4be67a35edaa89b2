// The main window opens as the game opens it, under whatever window system
// runs the test (X11 with a window manager, or a Wayland compositor), and the
// window's size and state are checked as the window system reports them to
// the program: maximized, filling the screen, and at its designed size once
// the player restores it.
#include "app/WindowOpening.h"

#include "app/MainWindow.h"
#include "app/WindowDesign.h"
#include "app/view/ViewHost.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 20000;
// A compositor answers within a frame or two; frames presented this long
// after the window is maximized show that no later answer took it back.
constexpr int kSettleFrames = 10;

// Whether the window is maximized over the screen: as wide as the screen's
// work area and at most a panel's height short of it.
bool fillsTheScreen(const QWidget& window) {
    const QSize screen = window.screen()->availableGeometry().size();
    const QSize frame = window.frameGeometry().size();
    return window.isMaximized() && frame.width() == screen.width() &&
           frame.height() >= screen.height() * 9 / 10 && frame.height() <= screen.height();
}

TEST(OpeningWindow, OpensMaximizedAndIsRestoredAtItsDesignedSize) {
    engine::ManualTickCounter ticks{1000};
    app::WindowServices services;
    services.ticks = &ticks;
    services.seed = 1;
    app::MainWindow mainWindow(services);
    QSignalSpy presented(&mainWindow.view(), &app::ViewHost::framePresented);

    app::openMaximized(mainWindow, mainWindow.view());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fillsTheScreen(mainWindow); }, kWaitMs))
        << "opened at " << mainWindow.frameGeometry().width() << " x "
        << mainWindow.frameGeometry().height() << (mainWindow.isMaximized() ? ", maximized" : "");
    const qsizetype framesWhenMaximized = presented.count();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return presented.count() >= framesWhenMaximized + kSettleFrames; }, kWaitMs));
    EXPECT_TRUE(fillsTheScreen(mainWindow))
        << "still maximized, at " << mainWindow.frameGeometry().width() << " x "
        << mainWindow.frameGeometry().height();
    EXPECT_EQ(
        mainWindow.viewWidget().geometry(),
        QRect(0, 0, app::columnLeft(mainWindow.size()) - app::kColumnGap, mainWindow.height()))
        << "the view fills the window beside the column";

    mainWindow.showNormal();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !mainWindow.isMaximized() && mainWindow.size() == app::kDesignedClientSize; },
        kWaitMs))
        << "restored at " << mainWindow.width() << " x " << mainWindow.height();
}

} // namespace
