// The game's pace on the display it runs on: frames and steps a second at
// rest, and how long the main spin takes, in seconds and in steps, measured
// on the game's own step clock in its real main window, opened maximized as
// the game opens it, with vertical sync as the game asks for it.
//
//   bench_frame_pace [--seconds S] [--spins N] [--snapshots DIR]
//
// --snapshots DIR saves the first frames of the first spin, as presented, in
// DIR (spin-frame-NN-step-SS.png, SS the spin's steps it shows); reading
// them back slows those frames, so the figures of such a run are not the
// pace's.
//
// Run it under a compositor whose monitor refreshes at the rate to measure,
// as bench/frame_pace/run.sh does under mutter at 60, 120 and 144 Hz:
//
//   UNDER_MUTTER_MONITOR=640x480@144 tests/wayland/under-mutter.sh build/bench/bench_frame_pace
//
// The steps are counted on the step clock; the spin lasts from the step that
// starts it to the step that ends it, given both between the frames that
// showed them and between the times the two steps stood for on the step
// clock. A spin that wins lines is taken back to the main side at rest, so
// that the next spin can start.
#include "app/MainWindow.h"
#include "app/WindowOpening.h"
#include "app/view/FrameDriver.h"
#include "app/view/ViewFormat.h"
#include "app/view/ViewHost.h"
#include "engine/timing/TickCounter.h"
#include "game/Game.h"

#include <QApplication>
#include <QDir>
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
constexpr int kSnapshots = 8; // frames of the first spin saved with --snapshots

struct Options {
    double seconds = 3.0;
    int spins = 3;
    QString snapshots; // where to save the first spin's frames; none when empty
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
        } else if (arg == QLatin1String("--snapshots")) {
            options.snapshots = args[++i];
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

    // Each frame: its time on the one clock, the steps it took, and the state it leaves.
    const engine::StepClock& stepClock = mainWindow.frameDriver().stepClock();
    QElapsedTimer clock;
    clock.start();
    long long frames = 0;
    std::vector<qint64> spinStarts;
    std::vector<qint64> spinEnds;
    std::vector<long long> spinSteps;
    std::vector<double> spinStepClock; // the spin's length on the game's step clock
    double spinStartStep = 0.0;        // when the step that started the spin fell due
    std::vector<qint64> frameTimes;    // at rest
    std::array<int, engine::StepClock::kMostStepsPerFrame + 1> stepsPerFrame{};
    long long stepsBefore = 0;
    bool atRest = false;
    frameTimes.reserve(4096);
    mainWindow.frameClock().subscribe([&](double) {
        ++frames;
        if (atRest) {
            frameTimes.push_back(clock.nsecsElapsed());
        }
    });
    game::GameState lastState = game.state();
    long long spinFirstStep = 0;
    int snapshots = 0;
    QObject::connect(&mainWindow.view(), &app::ViewHost::loopFramePresented, &mainWindow, [&] {
        const long long steps = stepClock.stepsTaken();
        if (atRest) {
            ++stepsPerFrame[static_cast<std::size_t>(steps - stepsBefore)];
        }
        stepsBefore = steps;
        const game::GameState state = game.state();
        const auto spun = static_cast<long long>(game.variables().spinTicks);
        if (state == game::GameState::MainSpin && lastState != game::GameState::MainSpin) {
            spinStarts.push_back(clock.nsecsElapsed());
            // The step that started the spin came just before its first turn.
            spinFirstStep = steps - spun;
            spinStartStep = stepClock.timeOfStep(spinFirstStep);
        }
        if (state == game::GameState::MainSpin && !options.snapshots.isEmpty() &&
            spinEnds.empty() && snapshots < kSnapshots) {
            const QString name = QStringLiteral("spin-frame-%1-step-%2.png")
                                     .arg(++snapshots, 2, 10, QLatin1Char('0'))
                                     .arg(spun, 2, 10, QLatin1Char('0'));
            mainWindow.view().grabFrame().save(QDir(options.snapshots).filePath(name));
        }
        if (state != game::GameState::MainSpin && lastState == game::GameState::MainSpin) {
            spinEnds.push_back(clock.nsecsElapsed());
            const long long lastStep = spinFirstStep + spun;
            spinSteps.push_back(lastStep - spinFirstStep);
            spinStepClock.push_back(stepClock.timeOfStep(lastStep) - spinStartStep);
        }
        lastState = state;
    });

    app::openMaximized(mainWindow, mainWindow.view());
    runUntil([&] { return stepClock.stepsTaken() > 0; }, "the first step");
    runFor(kSettleSeconds);
    const QScreen* screen = mainWindow.windowHandle()->screen();
    const QSize viewSize = mainWindow.view().widget().size();
    std::printf("platform %s, screen %s at %.2f Hz, view %dx%d\n",
                qPrintable(QGuiApplication::platformName()), qPrintable(screen->name()),
                screen->refreshRate(), viewSize.width(), viewSize.height());

    const long long restSteps = stepClock.stepsTaken();
    const long long restFrames = frames;
    const qint64 restClock = clock.nsecsElapsed();
    stepsBefore = restSteps;
    atRest = true;
    runFor(options.seconds);
    atRest = false;
    const double restSeconds = static_cast<double>(clock.nsecsElapsed() - restClock) * 1e-9;
    const double framesPerSecond = static_cast<double>(frames - restFrames) / restSeconds;
    const double stepsPerSecond =
        static_cast<double>(stepClock.stepsTaken() - restSteps) / restSeconds;
    std::printf("at rest: %lld frames and %lld steps in %.2f s: %.1f frames/s, %.1f steps/s\n",
                frames - restFrames, stepClock.stepsTaken() - restSteps, restSeconds,
                framesPerSecond, stepsPerSecond);
    // The time between frames, in the display's blanks (rounded), and the steps each took.
    std::array<int, 6> gaps{};
    for (std::size_t i = 1; i < frameTimes.size(); ++i) {
        const double blanks =
            static_cast<double>(frameTimes[i] - frameTimes[i - 1]) * 1e-9 * screen->refreshRate();
        ++gaps[std::min<std::size_t>(gaps.size() - 1, static_cast<std::size_t>(blanks + 0.5))];
    }
    std::printf("frames after 0/1/2/3/4/5+ blanks: %d %d %d %d %d %d\n", gaps[0], gaps[1], gaps[2],
                gaps[3], gaps[4], gaps[5]);
    std::printf("frames of 0/1/2/3/4 steps: %d %d %d %d %d\n", stepsPerFrame[0], stepsPerFrame[1],
                stepsPerFrame[2], stepsPerFrame[3], stepsPerFrame[4]);

    double spinSum = 0.0;
    double spinStepSum = 0.0;
    for (int spin = 0; spin < options.spins; ++spin) {
        runUntil([&] { return game.state() == game::GameState::AwaitMainSpin; }, "the main side");
        const std::size_t ended = spinEnds.size();
        game.requestSpin();
        runUntil([&] { return spinEnds.size() > ended; }, "the spin's end");
        const double seconds = static_cast<double>(spinEnds.back() - spinStarts.back()) * 1e-9;
        spinSum += seconds;
        spinStepSum += spinStepClock.back();
        std::printf("spin %d: %lld steps, %.3f s between the frames that showed its first and "
                    "last, %.3f s on the step clock\n",
                    spin + 1, spinSteps.back(), seconds, spinStepClock.back());
        // Past the celebration and the bonus side.
        game::GameVariables mainSide = game.variables();
        mainSide.state = game::GameState::AwaitMainSpin;
        mainSide.bonusTurns = 0;
        game.restore(mainSide);
    }
    std::printf("summary: %.2f Hz, view %dx%d, %.1f frames/s, %.1f steps/s at rest, spin %.3f s "
                "(%.3f s on the step clock, mean of %d)\n",
                screen->refreshRate(), viewSize.width(), viewSize.height(), framesPerSecond,
                stepsPerSecond, spinSum / options.spins, spinStepSum / options.spins,
                options.spins);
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
