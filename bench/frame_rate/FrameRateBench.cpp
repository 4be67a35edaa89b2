// Frame rate of the game's real main window, phase by phase, against the bare
// window, measured side by side in one run: game, bare, game, bare ...
//
// The game runs on a manual tick counter and a seed whose first spin wins
// lines, so every phase is reached by the game's own course and held there by
// re-arming the state it would leave (a spin starts again, the celebration
// goes back to its first line, the board turns again, the reels spin again).
// Unless told otherwise, swap interval 0 lets every window run as fast as it
// can draw. With the fire on, each game sample is preceded by a build-up of
// the flames. Beside the frame rates it tells how much of the view the game's
// frames drew on average, since they draw only what changed.
//
//   bench_frame_rate [--size WxH | --maximized] [--vsync] [--seconds S] [--rounds N]
//                    [--phases a,b,...] [--summary FILE]
//   bench_frame_rate [--size WxH | --maximized] --profile game|bare --phase NAME --frames N
//   ... [--texture-filter trilinear|nearest-mip|bilinear]
//
// --vsync makes both windows wait for the display's blanks, as the game does
// (swap interval 1); without it they run as fast as they can draw.
//
// --size sets both windows' client size (1280x1000 unless given); --maximized
// opens both maximized instead, as the game opens on Wayland.
//
// Beside each window's frames a second it tells the CPU time the process took
// while that window ran (all its threads, /proc/self/stat), as a share of one
// core and per frame; and, under a private compositor of its own (mutter or
// Weston, found in /proc by the runtime directory it shares with this
// process), the compositor's. Frames are counted as presented (frameSwapped):
// under Wayland each is one commit of the window's surface.
// bench/frame_rate/under-mutter.sh runs it under a private mutter, maximized
// on a 1280 x 1024 monitor, for one build or several in turns.
//
// --texture-filter is an experiment: the game's pictures sampled with a
// cheaper filter than its own trilinear one, which changes the picture
// (bench/support/TextureFilter.h), to tell what that would gain.
//
// --profile runs only one window in one phase for N frames inside
// profiledFrames(), which switches callgrind's instrumentation on and off, for
// `valgrind --tool=callgrind --instr-atstart=no bench_frame_rate --profile ...`.
#include "app/MainWindow.h"
#include "app/view/ScenePainter.h"
#include "app/view/ViewFormat.h"
#include "app/view/ViewHost.h"
#include "app/view/WindowSystem.h"
#include "bench/support/BareWindow.h"
#include "bench/support/Callgrind.h"
#include "bench/support/TextureFilter.h"
#include "bench/support/WinningSeed.h"
#include "game/Game.h"
#include "scene/GameScene.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kDefaultClientWidth = 1280;
constexpr int kDefaultClientHeight = 1000;
// Lines the first spin wins: three lines make a celebration of some 65 frames
// and three bonus spins.
constexpr int kFirstSpinLines = 3;
constexpr std::uint32_t kTicksPerFrame = 17;     // about 60 frames a second of game time
constexpr std::uint32_t kTicksPerBeatFrame = 41; // every frame a celebration beat
constexpr std::uint32_t kPauseBeforeTurnTicks = 2001;
constexpr double kWarmUpSeconds = 0.3;
constexpr double kFireBuildUpSeconds = 1.2;
constexpr double kTimeoutSeconds = 60.0;
constexpr double kProfileTimeoutSeconds = 3600.0; // frames under callgrind take seconds each

enum class Hold { None, MainSpin, Celebration, BoardTurn, BonusSpin };

// Puts the game into state, the rest of its variables as they are.
void setState(game::Game& g, game::GameState state) {
    game::GameVariables variables = g.variables();
    variables.state = state;
    g.restore(variables);
}

// Game/bare frame rates wanted, fire off and on; 0 where there is no goal.
struct Goals {
    double fireOff;
    double fireOn;
};

struct Phase {
    std::string name;
    std::string label;
    Hold hold;
    Goals x11;     // on X11, where the bare window runs at 120 frames/s or more
    Goals wayland; // under a compositor, maximized on a 1280 x 1024 monitor
};

const std::vector<Phase>& phases() {
    static const std::vector<Phase> all{
        {"rest", "main side at rest (100)", Hold::None, {0.75, 0.5}, {0.9, 0.5}},
        {"spin", "main spin (101/102)", Hold::MainSpin, {0.75, 0.5}, {0.6, 0}},
        {"celebration", "celebration (110)", Hold::Celebration, {0.75, 0.5}, {0.6, 0}},
        {"turn", "board turn (500/501)", Hold::BoardTurn, {0.5, 0.5}, {0, 0}},
        {"bonus-rest", "bonus side at rest (200)", Hold::None, {0.75, 0.5}, {0, 0}},
        {"bonus-spin", "bonus spin (201/202)", Hold::BonusSpin, {0.65, 0.5}, {0, 0}},
    };
    return all;
}

struct Options {
    int width = kDefaultClientWidth;
    int height = kDefaultClientHeight;
    bool maximized = false;
    int swapInterval = 0;
    double seconds = 2.0;
    int rounds = 3;
    std::vector<std::string> only;
    std::string summary;
    std::string profile; // "game" or "bare"
    std::string profilePhase = "rest";
    bool profileFire = false;
    int profileFrames = 300;
    std::string textureFilter = "trilinear";
};

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start) {
            items.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return items;
}

Options parseOptions(const QStringList& args) {
    Options options;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(arg.toStdString() + " needs a value");
            }
            return args[++i].toStdString();
        };
        if (arg == QLatin1String("--size")) {
            const std::string size = value();
            const std::size_t x = size.find('x');
            if (x == std::string::npos) {
                throw std::invalid_argument("--size takes WIDTHxHEIGHT, as 1920x1080");
            }
            options.width = std::stoi(size.substr(0, x));
            options.height = std::stoi(size.substr(x + 1));
        } else if (arg == QLatin1String("--maximized")) {
            options.maximized = true;
        } else if (arg == QLatin1String("--vsync")) {
            options.swapInterval = 1;
        } else if (arg == QLatin1String("--seconds")) {
            options.seconds = std::stod(value());
        } else if (arg == QLatin1String("--rounds")) {
            options.rounds = std::stoi(value());
        } else if (arg == QLatin1String("--phases")) {
            options.only = splitList(value());
        } else if (arg == QLatin1String("--summary")) {
            options.summary = value();
        } else if (arg == QLatin1String("--profile")) {
            options.profile = value();
        } else if (arg == QLatin1String("--phase")) {
            options.profilePhase = value();
        } else if (arg == QLatin1String("--fire")) {
            options.profileFire = true;
        } else if (arg == QLatin1String("--frames")) {
            options.profileFrames = std::stoi(value());
        } else if (arg == QLatin1String("--texture-filter")) {
            options.textureFilter = value();
            bench::minFilterNamed(options.textureFilter); // throws on an unknown name
        } else {
            throw std::invalid_argument("unknown argument " + arg.toStdString());
        }
    }
    if (options.width < 1 || options.height < 1) {
        throw std::invalid_argument("--size must be positive");
    }
    if (options.seconds <= 0.0 || options.rounds < 1) {
        throw std::invalid_argument("--seconds must be positive and --rounds at least 1");
    }
    if (!options.profile.empty() && options.profile != "game" && options.profile != "bare") {
        throw std::invalid_argument("--profile takes game or bare");
    }
    return options;
}

void runFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000.0), &loop, &QEventLoop::quit);
    loop.exec();
}

void runUntil(const std::function<bool()>& done, const char* what,
              double timeoutSeconds = kTimeoutSeconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > static_cast<qint64>(timeoutSeconds * 1000.0)) {
            throw std::runtime_error(std::string("timed out waiting for ") + what);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// CPU time a process has taken, all its threads, user and system, in seconds
// (/proc/PID/stat); negative when it cannot be read.
double processCpuSeconds(const QString& pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1.0;
    }
    const QByteArray text = stat.readAll();
    // The command's name, in brackets, may hold spaces: the fields after it
    // start with the state (field 3); utime and stime are fields 14 and 15.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) {
        return -1.0;
    }
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (fields[11].toDouble() + fields[12].toDouble()) / ticks;
}

// The private compositor this process is a client of: a mutter or Weston that
// runs in the same runtime directory (as tests/wayland/under-*.sh start them).
// Empty when there is none.
QString findCompositor() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return {};
    }
    const QByteArray wanted = "XDG_RUNTIME_DIR=" + runtime;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : pids) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray name = comm.readAll().trimmed();
        if (name != "mutter" && name != "weston") {
            continue;
        }
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(wanted)) {
            return pid;
        }
    }
    return {};
}

// One window under measurement: what to show, the view whose frames count.
struct Subject {
    QWidget* window;
    std::function<bool()> viewExposed;
    std::function<void()> askForFrame;
    long long frames = 0;
    double redrawn = 0.0; // the shares of the view its frames drew, summed (the game's)
};

class FrameRateBench {
public:
    FrameRateBench(app::MainWindow& mainWindow, bench::BareWindow& bare,
                   engine::ManualTickCounter& ticks)
        : m_mainWindow(mainWindow), m_ticks(ticks),
          m_compositor(findCompositor()), m_game{&mainWindow,
                                                 [&mainWindow] {
                                                     return mainWindow.view().widget().isVisible();
                                                 },
                                                 [&mainWindow] { mainWindow.view().redraw(); }},
          m_bare{&bare, [&bare] { return bare.isViewExposed(); }, [&bare] { bare.askForFrame(); }} {
        // Connected after the frame driver's, so it runs after the game's step.
        QObject::connect(&mainWindow.view(), &app::ViewHost::loopFramePresented, &mainWindow,
                         [this] { onGameFrame(); });
        bare.onFramePresented([this] { ++m_bare.frames; });
    }

    game::Game& game() { return m_mainWindow.game(); }

    void showOnly(Subject& shown) {
        Subject& hidden = &shown == &m_game ? m_bare : m_game;
        hidden.window->hide();
        shown.window->show();
        runUntil([&] { return shown.viewExposed(); }, "the window to be exposed");
        shown.askForFrame();
    }

    struct Sample {
        double framesPerSecond;
        double redrawn;    // the mean share of the view a frame drew
        double cpu;        // of this process, in cores
        double compositor; // the compositor's CPU, in cores (negative: none found)
    };

    // Frames per second of one window over seconds, after a warm-up.
    Sample sample(Subject& subject, double warmUp, double seconds) {
        showOnly(subject);
        runFor(warmUp);
        const long long start = subject.frames;
        const double redrawnBefore = subject.redrawn;
        const double cpuBefore = processCpuSeconds(QStringLiteral("self"));
        const double compositorBefore =
            m_compositor.isEmpty() ? -1.0 : processCpuSeconds(m_compositor);
        QElapsedTimer clock;
        clock.start();
        runFor(seconds);
        const double elapsed = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        const double cpu = (processCpuSeconds(QStringLiteral("self")) - cpuBefore) / elapsed;
        const double compositor =
            compositorBefore < 0.0 ? -1.0
                                   : (processCpuSeconds(m_compositor) - compositorBefore) / elapsed;
        const auto frames = static_cast<double>(subject.frames - start);
        return {frames / elapsed, frames > 0.0 ? (subject.redrawn - redrawnBefore) / frames : 0.0,
                cpu, compositor};
    }

    bool hasCompositor() const { return !m_compositor.isEmpty(); }

    void setHold(Hold hold) { m_hold = hold; }

    // Brings the game from where the previous phase left it into this one.
    void enter(const Phase& phase) {
        showOnly(m_game);
        game::Game& g = game();
        m_hold = Hold::None;
        if (phase.name == "rest") {
            runUntil([&] { return g.state() == game::GameState::AwaitMainSpin; }, "state 100");
        } else if (phase.name == "spin") {
            runUntil([&] { return g.state() == game::GameState::AwaitMainSpin; }, "state 100");
            g.requestSpin();
            if (g.bonusTurns() != kFirstSpinLines) {
                throw std::runtime_error("the first spin drew " + std::to_string(g.bonusTurns()) +
                                         " lines, not the " + std::to_string(kFirstSpinLines) +
                                         " its seed was chosen for");
            }
        } else if (phase.name == "celebration") {
            runUntil([&] { return g.state() == game::GameState::Celebrate; }, "state 110");
        } else if (phase.name == "turn") {
            runUntil([&] { return g.state() == game::GameState::PauseBeforeBonus; }, "state 150");
            m_ticks.advance(kPauseBeforeTurnTicks);
            runUntil([&] { return g.state() == game::GameState::BoardTurn; }, "state 501");
        } else if (phase.name == "bonus-rest") {
            runUntil(
                [&] {
                    if (g.state() == game::GameState::AwaitMainSpin) {
                        setState(g, game::GameState::StartBoardTurn); // turn once more
                    }
                    return g.state() == game::GameState::AwaitBonusSpin;
                },
                "state 200");
        } else if (phase.name == "bonus-spin") {
            runUntil([&] { return g.state() == game::GameState::AwaitBonusSpin; }, "state 200");
            if (g.bonusTurns() == 0) {
                game::GameVariables turns = g.variables();
                turns.bonusTurns = kFirstSpinLines;
                g.restore(turns);
            }
            g.requestSpin();
        }
        m_hold = phase.hold;
    }

    void setFire(bool on) {
        if (m_mainWindow.fireOn() != on) {
            m_mainWindow.perform(ui::Action::ToggleFire);
        }
        showOnly(m_game);
        if (on) {
            runFor(kFireBuildUpSeconds);
        } else {
            runUntil([&] { return m_mainWindow.scene().fire.particles().empty(); },
                     "the flames to die out");
        }
    }

    // The experiment's filter, set on the game's pictures once its view's
    // context (current after the view's frame) has them.
    void sampleTexturesWith(GLint filter) { m_textureFilter = filter; }

    Subject& gameSubject() { return m_game; }
    Subject& bareSubject() { return m_bare; }

private:
    void onGameFrame() {
        ++m_game.frames;
        if (m_textureFilter != 0) {
            const int textures = bench::setSceneMinFilter(m_textureFilter);
            std::printf("texture filter experiment: %d pictures\n", textures);
            m_textureFilter = 0;
        }
        const engine::DamageRegion& region = m_mainWindow.painter().lastDamage();
        const double viewArea = static_cast<double>(region.view().area());
        m_game.redrawn += viewArea > 0.0 ? static_cast<double>(region.area()) / viewArea : 0.0;
        m_ticks.advance(m_hold == Hold::Celebration ? kTicksPerBeatFrame : kTicksPerFrame);
        applyHold();
    }

    void applyHold() {
        game::Game& g = game();
        switch (m_hold) {
        case Hold::None:
            break;
        case Hold::MainSpin:
            if (g.state() != game::GameState::StartMainSpin &&
                g.state() != game::GameState::MainSpin) {
                setState(g, game::GameState::StartMainSpin);
            }
            break;
        case Hold::Celebration:
            if (g.state() == game::GameState::PauseBeforeBonus) {
                game::GameVariables again = g.variables();
                again.celebratedLine = 1;
                again.lineSwings = 0;
                again.state = game::GameState::Celebrate;
                g.restore(again);
            }
            break;
        case Hold::BoardTurn:
            if (g.state() == game::GameState::AwaitMainSpin ||
                g.state() == game::GameState::AwaitBonusSpin) {
                setState(g, game::GameState::StartBoardTurn);
            }
            break;
        case Hold::BonusSpin:
            if (g.state() == game::GameState::AwaitBonusSpin ||
                g.state() == game::GameState::PauseBeforeMain) {
                game::GameVariables spin = g.variables();
                if (spin.bonusTurns == 0) {
                    spin.bonusTurns = kFirstSpinLines;
                }
                spin.state = game::GameState::StartBonusSpin;
                g.restore(spin);
            }
            break;
        }
    }

    app::MainWindow& m_mainWindow;
    engine::ManualTickCounter& m_ticks;
    const QString m_compositor; // its process id, where there is one
    Subject m_game;
    Subject m_bare;
    Hold m_hold = Hold::None;
    GLint m_textureFilter = 0;
};

struct Result {
    std::string label;
    bool fire;
    double goal; // 0: none
    std::vector<double> game;
    std::vector<double> bare;
    std::vector<double> redrawn; // the game's
    std::vector<double> gameCpu; // in cores
    std::vector<double> bareCpu;
    std::vector<double> gameCompositor; // the compositor's CPU while each ran
    std::vector<double> bareCompositor;
};

double mean(const std::vector<double>& values) {
    double sum = 0.0;
    for (const double v : values) {
        sum += v;
    }
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

std::vector<double> pairRatios(const Result& r) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < r.game.size() && i < r.bare.size(); ++i) {
        ratios.push_back(r.game[i] / r.bare[i]);
    }
    return ratios;
}

// CPU time per frame in milliseconds, from the means of the samples.
double cpuPerFrameMs(const std::vector<double>& cpu, const std::vector<double>& framesPerSecond) {
    const double rate = mean(framesPerSecond);
    return rate > 0.0 ? 1000.0 * mean(cpu) / rate : 0.0;
}

void report(const std::vector<Result>& results, const Options& options,
            const QSurfaceFormat& gameFormat, const std::string& rendererName,
            bool compositorMeasured, QSize clientSize) {
    std::string table;
    table += "| Phase | Fire | Game frames/s | Bare frames/s | Game/bare (median of pairs) | "
             "Pair range | Goal | Met | Game CPU | Game CPU per frame | Bare CPU | "
             "Bare CPU per frame |";
    table += compositorMeasured ? " Compositor CPU (game / bare) |" : "";
    table += " View redrawn per frame |\n";
    table += "|---|---|---:|---:|---:|---|---:|---|---:|---:|---:|---:|";
    table += compositorMeasured ? "---:|" : "";
    table += "---:|\n";
    char row[768];
    for (const Result& r : results) {
        const std::vector<double> ratios = pairRatios(r);
        const double ratio = median(ratios);
        const auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
        char goal[16] = "";
        if (r.goal > 0.0) {
            std::snprintf(goal, sizeof goal, "%.2f", r.goal);
        }
        std::snprintf(row, sizeof row,
                      "| %s | %s | %.1f | %.1f | %.3f | %.3f-%.3f | %s | %s | %.0f%% | %.1f ms | "
                      "%.0f%% | %.1f ms |",
                      r.label.c_str(), r.fire ? "on" : "off", mean(r.game), mean(r.bare), ratio,
                      *lo, *hi, goal, r.goal > 0.0 ? (ratio >= r.goal ? "yes" : "**no**") : "",
                      100.0 * mean(r.gameCpu), cpuPerFrameMs(r.gameCpu, r.game),
                      100.0 * mean(r.bareCpu), cpuPerFrameMs(r.bareCpu, r.bare));
        table += row;
        if (compositorMeasured) {
            std::snprintf(row, sizeof row, " %.0f%% / %.0f%% |", 100.0 * mean(r.gameCompositor),
                          100.0 * mean(r.bareCompositor));
            table += row;
        }
        std::snprintf(row, sizeof row, " %.0f%% |\n", 100.0 * mean(r.redrawn));
        table += row;
    }
    std::snprintf(
        row, sizeof row,
        "\n%d rounds of game %.1f s / bare %.1f s per phase, alternating; client %dx%d%s, "
        "swap interval %d, renderer %s; CPU of the whole process (all threads) as a "
        "share of one core.\n",
        options.rounds, options.seconds, options.seconds, clientSize.width(), clientSize.height(),
        options.maximized ? " (maximized)" : "", gameFormat.swapInterval(), rendererName.c_str());
    table += row;
    std::fputs(table.c_str(), stdout);
    if (!options.summary.empty()) {
        std::ofstream(options.summary) << table;
    }
}

// Only what happens in here is instrumented, on every thread (the rasterizer's too).
[[gnu::noinline]] void profiledFrames(Subject& subject, int frames) {
    const long long end = subject.frames + frames;
    CALLGRIND_START_INSTRUMENTATION;
    runUntil([&] { return subject.frames >= end; }, "the profiled frames", kProfileTimeoutSeconds);
    CALLGRIND_STOP_INSTRUMENTATION;
}

int run(QApplication& application) {
    const Options options = parseOptions(application.arguments());

    const std::uint32_t seed = bench::seedWinning(kFirstSpinLines);
    engine::ManualTickCounter ticks{1000};
    app::WindowServices services;
    services.ticks = &ticks;
    services.seed = seed;
    services.showError = [](const QString& text) {
        std::fprintf(stderr, "game error: %s\n", qPrintable(text));
        std::exit(1);
    };
    services.showWarning = [](const QString& text) {
        std::fprintf(stderr, "game warning: %s\n", qPrintable(text));
    };
    // The view asks for vertical sync; the benchmark runs uncapped unless told.
    services.swapInterval = options.swapInterval;
    app::MainWindow mainWindow(services);
    if (options.maximized) {
        mainWindow.setWindowState(Qt::WindowMaximized);
    } else {
        mainWindow.resize(options.width, options.height);
    }
    bench::BareWindow bare;
    if (options.maximized) {
        bare.setWindowState(Qt::WindowMaximized);
    } else {
        bare.resize(options.width, options.height);
    }

    FrameRateBench bench(mainWindow, bare, ticks);
    if (options.textureFilter != "trilinear") {
        bench.sampleTexturesWith(bench::minFilterNamed(options.textureFilter));
    }
    bench.showOnly(bench.gameSubject());
    const app::ScenePainter& painter = mainWindow.painter();
    runUntil([&] { return !painter.driverName().isEmpty(); }, "the view's first frame");
    const QSurfaceFormat actual = painter.actualFormat();
    const QSize viewSize = mainWindow.view().widget().size();
    std::printf("seed %u (first spin wins %d lines); view %dx%d, OpenGL %d.%d (%s), swap interval "
                "%d\n",
                seed, kFirstSpinLines, viewSize.width(), viewSize.height(), actual.majorVersion(),
                actual.minorVersion(), qPrintable(painter.driverName()), actual.swapInterval());
    std::fflush(stdout);

    if (!options.profile.empty()) {
        for (const Phase& phase : phases()) {
            bench.enter(phase);
            if (phase.name == options.profilePhase) {
                bench.setFire(options.profileFire);
                Subject& subject =
                    options.profile == "game" ? bench.gameSubject() : bench.bareSubject();
                bench.showOnly(subject);
                runFor(kWarmUpSeconds);
                QElapsedTimer clock;
                clock.start();
                profiledFrames(subject, options.profileFrames);
                std::printf("%s, %s, fire %s: %d frames in %.2f s\n", options.profile.c_str(),
                            phase.label.c_str(), options.profileFire ? "on" : "off",
                            options.profileFrames, static_cast<double>(clock.elapsed()) / 1000.0);
                return 0;
            }
        }
        throw std::invalid_argument("unknown phase " + options.profilePhase);
    }

    std::vector<Result> results;
    for (const Phase& phase : phases()) {
        // Every phase is passed through: each leads into the next.
        bench.enter(phase);
        const bool wanted =
            options.only.empty() ||
            std::find(options.only.begin(), options.only.end(), phase.name) != options.only.end();
        if (!wanted) {
            continue;
        }
        for (const bool fire : {false, true}) {
            bench.setFire(fire);
            const Goals& goals = app::runsOnWayland() ? phase.wayland : phase.x11;
            Result result;
            result.label = phase.label;
            result.fire = fire;
            result.goal = fire ? goals.fireOn : goals.fireOff;
            for (int round = 0; round < options.rounds; ++round) {
                const FrameRateBench::Sample game =
                    bench.sample(bench.gameSubject(), fire ? kFireBuildUpSeconds : kWarmUpSeconds,
                                 options.seconds);
                const FrameRateBench::Sample bare =
                    bench.sample(bench.bareSubject(), kWarmUpSeconds, options.seconds);
                result.game.push_back(game.framesPerSecond);
                result.redrawn.push_back(game.redrawn);
                result.gameCpu.push_back(game.cpu);
                result.gameCompositor.push_back(game.compositor);
                result.bare.push_back(bare.framesPerSecond);
                result.bareCpu.push_back(bare.cpu);
                result.bareCompositor.push_back(bare.compositor);
                std::printf("  %-26s fire %-3s round %d: game %7.1f  bare %7.1f frames/s, CPU "
                            "%3.0f%% / %3.0f%%  (state %d)\n",
                            phase.label.c_str(), fire ? "on" : "off", round + 1,
                            game.framesPerSecond, bare.framesPerSecond, 100.0 * game.cpu,
                            100.0 * bare.cpu, game::stateNumber(bench.game().state()));
                std::fflush(stdout);
            }
            results.push_back(std::move(result));
        }
        bench.setFire(false);
    }
    std::printf("\n");
    report(results, options, actual, painter.driverName().toStdString(), bench.hasCompositor(),
           mainWindow.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QSurfaceFormat format = app::viewSurfaceFormat();
    if (format != app::viewSurfaceFormat(format.swapInterval())) {
        std::fprintf(stderr, "the bare window's format no longer matches the game view's\n");
        return 1;
    }
    const bool vsync = std::find(argv + 1, argv + argc, std::string_view("--vsync")) != argv + argc;
    format.setSwapInterval(vsync ? 1 : 0);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication application(argc, argv);
    try {
        return run(application);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_frame_rate: %s\n", error.what());
        return 1;
    }
}
