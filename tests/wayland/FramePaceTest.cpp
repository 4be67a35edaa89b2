// The game's pace on a compositor's monitor of a given size and refresh rate
// (under-mutter.sh with UNDER_MUTTER_MONITOR=WIDTHxHEIGHT@HZ): the loop
// reads the rate of the screen its window is on, and with vertical sync the
// game takes no more than about 60 steps a second on it, at most four a
// frame; on a monitor so large that frames fall well below 60 a second, a
// spin still lasts its designed 1.35 s of the game's own clock.
//
// How many frames a second the machine draws depends on how busy it is;
// bench_frame_pace measures them beside the steps a second.
#include "app/MainWindow.h"
#include "app/WindowOpening.h"
#include "app/view/FrameDriver.h"
#include "app/view/ViewHost.h"
#include "game/Game.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr double kMeasuredSeconds = 3.0;
// Steps a second at most: the designed 60, the one a step asked for late
// may bring into the span, and the one its edges may cut.
constexpr double kMostStepsASecond = 62.0;

// The monitor's rate the harness was told, 60 where it gave none.
double monitorRate() {
    const QString monitor = qEnvironmentVariable("UNDER_MUTTER_MONITOR");
    const qsizetype at = monitor.indexOf(QLatin1Char('@'));
    return at < 0 ? 60.0 : monitor.mid(at + 1).toDouble();
}

TEST(FramePace, AtMostTheDesignedStepsASecondOnTheMonitor) {
    engine::ManualTickCounter ticks{1000};
    app::WindowServices services;
    services.ticks = &ticks;
    services.seed = 12345;
    QStringList errors;
    services.showError = [&errors](const QString& text) { errors << text; };
    services.showWarning = [](const QString&) {};
    const auto mainWindow = std::make_unique<app::MainWindow>(services);
    const engine::StepClock& stepClock = mainWindow->frameDriver().stepClock();
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stepClock.stepsTaken() > 10; }, 20000))
        << "the loop runs";

    const double rate = monitorRate();
    const QScreen* screen = mainWindow->windowHandle()->screen();
    ASSERT_NEAR(screen->refreshRate(), rate, 0.5) << "the monitor the compositor was given";
    const engine::FramePacing& pacing = mainWindow->frameDriver().pacing();
    EXPECT_EQ(pacing.refreshRate(), screen->refreshRate());
    EXPECT_EQ(pacing.isPacing(), rate > 61.0) << "at 60 Hz every frame is asked for at once";

    long long frames = 0;
    long long stepsBefore = stepClock.stepsTaken();
    int mostStepsInAFrame = 0;
    QObject::connect(
        &mainWindow->view(), &app::ViewHost::loopFramePresented, mainWindow.get(), [&] {
            ++frames;
            const long long steps = stepClock.stepsTaken();
            mostStepsInAFrame = std::max(mostStepsInAFrame, static_cast<int>(steps - stepsBefore));
            stepsBefore = steps;
        });
    const long long stepsAtStart = stepClock.stepsTaken();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(static_cast<int>(kMeasuredSeconds * 1000.0));
    const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    const long long taken = stepClock.stepsTaken() - stepsAtStart;
    const double stepsASecond = static_cast<double>(taken) / seconds;
    std::printf("%.0f Hz: %lld frames and %lld steps in %.2f s, %.1f steps a second\n", rate,
                frames, taken, seconds, stepsASecond);
    EXPECT_LE(stepsASecond, kMostStepsASecond);
    EXPECT_GT(frames, 0) << "the loop runs";
    EXPECT_LE(mostStepsInAFrame, engine::StepClock::kMostStepsPerFrame);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The real game opened maximized on the monitor, a main spin asked for as
// the player asks for it: from the step that starts it to the step that
// ends it, 81 step periods of the game's own clock, 1.35 s, however few
// frames showed it.
TEST(FramePace, ASpinLastsItsDesignedTimeOnTheGamesClock) {
    engine::ManualTickCounter ticks{1000};
    app::WindowServices services;
    services.ticks = &ticks;
    services.seed = 1;
    QStringList errors;
    services.showError = [&errors](const QString& text) { errors << text; };
    services.showWarning = [](const QString&) {};
    app::MainWindow mainWindow(services);
    const engine::StepClock& stepClock = mainWindow.frameDriver().stepClock();
    game::Game& game = mainWindow.game();
    app::openMaximized(mainWindow, mainWindow.view());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stepClock.stepsTaken() > 30; }, 20000))
        << "the loop runs";

    // After each frame of the loop's (connected after the driver, so after
    // its cycle): the times the steps of the spin stood for, which only the
    // frame that took them can tell.
    long long frames = 0;
    long long startStep = -1; // the step that started the spin
    long long endStep = -1;   // its last turn
    double startedAt = 0.0;
    double endedAt = 0.0;
    QObject::connect(&mainWindow.view(), &app::ViewHost::loopFramePresented, &mainWindow, [&] {
        ++frames;
        const long long steps = stepClock.stepsTaken();
        const auto turns = static_cast<long long>(game.variables().spinTicks);
        if (startStep < 0 && game.state() == game::GameState::MainSpin) {
            startStep = steps - turns;
            startedAt = stepClock.timeOfStep(startStep);
        } else if (startStep >= 0 && endStep < 0 && game.state() != game::GameState::MainSpin) {
            endStep = startStep + turns;
            endedAt = stepClock.timeOfStep(endStep);
        }
    });
    ASSERT_EQ(game.state(), game::GameState::AwaitMainSpin);
    mainWindow.perform(ui::Action::RequestSpin);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return endStep >= 0; }, 20000)) << "the spin ends";
    const double wallSeconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    const double spinSeconds = endedAt - startedAt;
    std::printf("%s: a spin of %lld steps in %.3f s on the game's clock, %lld frames "
                "in %.3f s\n",
                qPrintable(qEnvironmentVariable("UNDER_MUTTER_MONITOR")), endStep - startStep,
                spinSeconds, frames, wallSeconds);
    EXPECT_EQ(endStep - startStep, 81);
    // Four steps a frame keep the designed pace down to 15 frames a second.
    // Below that (a machine busy with more than this test) the game slows
    // down rather than jumping: the spin takes longer, never less.
    const double framesPerSecond = static_cast<double>(frames) / wallSeconds;
    if (framesPerSecond >= 16.0) {
        EXPECT_NEAR(spinSeconds, 1.35, 1.35 * 0.05) << framesPerSecond << " frames a second";
    } else {
        EXPECT_GE(spinSeconds, 1.35 * 0.95)
            << framesPerSecond
            << " frames a second: the bound of four steps a frame slows the "
               "game, and never hurries it";
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
