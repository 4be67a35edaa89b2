// The game's pace on the display it runs on: steps a second at rest, and how
// long the main spin takes, in seconds and in steps, measured on the game's
// own step count in its real main window, opened maximized as the game opens
// it, with vertical sync as the game asks for it.
//
//   bench_frame_pace [--seconds S] [--spins N]
//
// Run it under a compositor whose monitor refreshes at the rate to measure,
// as bench/frame_pace/run.sh does under mutter at 60, 120 and 144 Hz:
//
//   UNDER_MUTTER_MONITOR=640x480@144 tests/wayland/under-mutter.sh build/bench/bench_frame_pace
//
// The steps are counted as the frame clock runs them; the spin lasts from the
// step that starts it to the step that ends it. A spin that wins lines is
// taken back to the main side at rest, so that the next spin can start.
#include "app/MainWindow.h"
#include "app/WindowOpening.h"
#include "app/view/ViewFormat.h"
#include "app/view/ViewHost.h"
#include "game/Game.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kSettleSeconds = 1.0;
constexpr qint64 kTimeoutMs = 60000;

struct Options {
    double seconds = 3.0;
    int spins = 3;
};

Options parseOptions(const QStringList& args) {
    Options options;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (i + 1 >= args.size()) {
            throw std::invalid_argument(arg.toStdString() + " needs a value");
        }
        if (arg == QLatin1String("--seconds")) {
            options.seconds = args[++i].toDouble();
        } else if (arg == QLatin1String("--spins")) {
            options.spins = args[++i].toInt();
        } else {
            throw std::invalid_argument("unknown argument " + arg.toStdString());
        }
    }
    if (options.seconds <= 0.0 || options.spins < 1) {
        throw std::invalid_argument("--seconds must be positive and --spins at least 1");
    }
    return options;
}

void runFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000.0), &loop, &QEventLoop::quit);
    loop.exec();
}

void runUntil(const std::function<bool()>& done, const char* what) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kTimeoutMs) {
            throw std::runtime_error(std::string("timed out waiting for ") + what);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

int run(QApplication& application) {
    const Options options = parseOptions(application.arguments());
    engine::ManualTickCounter ticks{1000};
    app::WindowServices services;
    services.ticks = &ticks; // no wait ends by itself: the window stays in the state it is put in
    services.seed = 1;
    services.showError = [](const QString& text) {
        throw std::runtime_error("game error: " + text.toStdString());
    };
    services.showWarning = [](const QString& text) {
        std::fprintf(stderr, "game warning: %s\n", qPrintable(text));
    };
    app::MainWindow mainWindow(services);
    game::Game& game = mainWindow.game();

    // Each step: its time on the one clock, and the state it leaves.
    QElapsedTimer clock;
    clock.start();
    long long steps = 0;
    std::vector<qint64> spinStarts;
    std::vector<qint64> spinEnds;
    std::vector<long long> spinSteps;
    std::vector<qint64> stepTimes; // at rest
    bool atRest = false;
    stepTimes.reserve(4096);
    mainWindow.frameClock().subscribe([&](double) {
        ++steps;
        if (atRest) {
            stepTimes.push_back(clock.nsecsElapsed());
        }
    });
    game::GameState lastState = game.state();
    QObject::connect(&mainWindow.view(), &app::ViewHost::loopFramePresented, &mainWindow, [&] {
        const game::GameState state = game.state();
        if (state == game::GameState::MainSpin && lastState != game::GameState::MainSpin) {
            spinStarts.push_back(clock.nsecsElapsed());
            spinSteps.push_back(steps);
        } else if (state != game::GameState::MainSpin && lastState == game::GameState::MainSpin) {
            spinEnds.push_back(clock.nsecsElapsed());
            spinSteps.back() = steps - spinSteps.back();
        }
        lastState = state;
    });

    app::openMaximized(mainWindow, mainWindow.view());
    runUntil([&] { return steps > 0; }, "the first step");
    runFor(kSettleSeconds);
    const QScreen* screen = mainWindow.windowHandle()->screen();
    const QSize viewSize = mainWindow.view().widget().size();
    std::printf("platform %s, screen %s at %.2f Hz, view %dx%d\n",
                qPrintable(QGuiApplication::platformName()), qPrintable(screen->name()),
                screen->refreshRate(), viewSize.width(), viewSize.height());

    const long long restStart = steps;
    const qint64 restClock = clock.nsecsElapsed();
    atRest = true;
    runFor(options.seconds);
    atRest = false;
    const double restSeconds = static_cast<double>(clock.nsecsElapsed() - restClock) * 1e-9;
    const double stepsPerSecond = static_cast<double>(steps - restStart) / restSeconds;
    std::printf("at rest: %lld steps in %.2f s: %.1f steps/s\n", steps - restStart, restSeconds,
                stepsPerSecond);
    // The time between steps, in the display's blanks (rounded).
    std::array<int, 6> gaps{};
    for (std::size_t i = 1; i < stepTimes.size(); ++i) {
        const double blanks =
            static_cast<double>(stepTimes[i] - stepTimes[i - 1]) * 1e-9 * screen->refreshRate();
        ++gaps[std::min<std::size_t>(gaps.size() - 1, static_cast<std::size_t>(blanks + 0.5))];
    }
    std::printf("steps after 0/1/2/3/4/5+ blanks: %d %d %d %d %d %d\n", gaps[0], gaps[1], gaps[2],
                gaps[3], gaps[4], gaps[5]);

    double spinSum = 0.0;
    for (int spin = 0; spin < options.spins; ++spin) {
        runUntil([&] { return game.state() == game::GameState::AwaitMainSpin; }, "the main side");
        const std::size_t ended = spinEnds.size();
        game.requestSpin();
        runUntil([&] { return spinEnds.size() > ended; }, "the spin's end");
        const double seconds = static_cast<double>(spinEnds.back() - spinStarts.back()) * 1e-9;
        spinSum += seconds;
        std::printf("spin %d: %lld steps in %.3f s\n", spin + 1, spinSteps.back(), seconds);
        // Past the celebration and the bonus side.
        game::GameVariables mainSide = game.variables();
        mainSide.state = game::GameState::AwaitMainSpin;
        mainSide.bonusTurns = 0;
        game.restore(mainSide);
    }
    std::printf("summary: %.2f Hz, %.1f steps/s at rest, spin %.3f s (mean of %d)\n",
                screen->refreshRate(), stepsPerSecond, spinSum / options.spins, options.spins);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QSurfaceFormat::setDefaultFormat(app::viewSurfaceFormat());
    QApplication application(argc, argv);
    try {
        return run(application);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_frame_pace: %s\n", error.what());
        return 1;
    }
}
