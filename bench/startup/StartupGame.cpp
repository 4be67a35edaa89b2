// The game's start-up, timed from inside a program made like the game's entry.
//
// It does what the game's main does (loading started ahead on threads, the
// view's surface format as the default, the application, the main window,
// shown) and prints, on the system-wide monotonic clock, when main was
// entered, when each of those steps was done and when the first frame was
// presented, so a launcher that noted the clock before starting the process
// gets start-up to the first frame. The window is shown at the benchmarks'
// client size instead of maximized, like the bare twin. Errors and warnings go
// to stderr rather than to message boxes.
//
//   bench_startup_game --first-frame        quits after the first frame
//   bench_startup_game --play SECONDS       fire on, spins whenever it may, then quits
#include "app/MainWindow.h"
#include "app/Preload.h"
#include "app/view/ViewFormat.h"
#include "app/view/ViewHost.h"
#include "bench/startup/StartupProbe.h"
#include "bench/support/MonotonicClock.h"
#include "game/Game.h"
#include "tests/support/WinningSeed.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <stdexcept>

int main(int argc, char** argv) {
    bench::StartupProbe probe(bench::monotonicNanoseconds());
    app::WindowServices services;
    services.preload = std::make_shared<app::Preload>(); // as the game's main starts it
    QSurfaceFormat::setDefaultFormat(app::viewSurfaceFormat());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvels"));
    probe.mark("application");
    bench::StartupOptions options;
    try {
        options = bench::parseStartupOptions(application.arguments());
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "bench_startup_game: %s\n", error.what());
        return 2;
    }

    if (options.playSeconds > 0) {
        services.seed = testsupport::seedWinning(3); // a spin that leads to the bonus side
    }
    services.showError = [](const QString& text) {
        std::fprintf(stderr, "game error: %s\n", qPrintable(text));
    };
    services.showWarning = [](const QString& text) {
        std::fprintf(stderr, "game warning: %s\n", qPrintable(text));
    };
    std::unique_ptr<app::MainWindow> mainWindow;
    try {
        mainWindow = std::make_unique<app::MainWindow>(services);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "game error: %s\n", error.what());
        return 1;
    }
    probe.mark("window");
    mainWindow->resize(bench::kStartupClientWidth, bench::kStartupClientHeight);
    mainWindow->show();
    probe.mark("shown");
    QObject::connect(&mainWindow->view(), &app::ViewHost::framePresented, mainWindow.get(),
                     [&probe] { probe.framePresented(); });
    probe.watchFirstFrame(options);

    if (options.playSeconds > 0) {
        mainWindow->button(ui::Button::Fire).click(); // the fire on
        auto* spinner = new QTimer(mainWindow.get());
        QObject::connect(spinner, &QTimer::timeout, mainWindow.get(), [&mainWindow] {
            const game::GameState state = mainWindow->game().state();
            if (state == game::GameState::AwaitMainSpin ||
                state == game::GameState::AwaitBonusSpin) {
                mainWindow->button(ui::Button::Spin).click();
            }
        });
        spinner->start(100);
    }
    return QApplication::exec();
}
