// The game's pace on a compositor's monitor of a given refresh rate
// (under-mutter.sh with UNDER_MUTTER_MONITOR=WIDTHxHEIGHT@HZ): the loop
// reads the rate of the screen its window is on, and with vertical sync the
// game takes no more than about 60 steps a second on it, one per frame the
// loop presents.
//
// How many steps a second the game reaches depends on how busy the machine
// is; only the ceiling cannot. bench_frame_pace measures the steps a second.
#include "app/MainWindow.h"
#include "app/view/FrameDriver.h"
#include "app/view/ViewHost.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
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
    auto steps = std::make_shared<long long>(0);
    mainWindow->frameClock().subscribe([steps](double) { ++*steps; });
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return *steps > 10; }, 20000)) << "the loop runs";

    const double rate = monitorRate();
    const QScreen* screen = mainWindow->windowHandle()->screen();
    ASSERT_NEAR(screen->refreshRate(), rate, 0.5) << "the monitor the compositor was given";
    const engine::FramePacing& pacing = mainWindow->frameDriver().pacing();
    EXPECT_EQ(pacing.refreshRate(), screen->refreshRate());
    EXPECT_EQ(pacing.isPacing(), rate > 61.0) << "at 60 Hz every frame is asked for at once";

    QSignalSpy loopFrames(&mainWindow->view(), &app::ViewHost::loopFramePresented);
    const long long stepsBefore = *steps;
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(static_cast<int>(kMeasuredSeconds * 1000.0));
    const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    const long long taken = *steps - stepsBefore;
    const double stepsASecond = static_cast<double>(taken) / seconds;
    std::printf("%.0f Hz: %lld steps in %.2f s, %.1f a second\n", rate, taken, seconds,
                stepsASecond);
    EXPECT_LE(stepsASecond, kMostStepsASecond);
    EXPECT_GT(taken, 0) << "the loop runs";
    EXPECT_LE(std::abs(static_cast<double>(taken - loopFrames.count())), 1.0)
        << "one step per frame the loop presents";
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
