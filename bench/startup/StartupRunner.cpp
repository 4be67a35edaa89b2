// Start-up and peak memory of the game against the bare window, measured by
// starting their programs in turn (game, bare, bare, game, ...).
//
// Start-up is the time from just before the process is spawned to its first
// presented frame, both read on the system-wide monotonic clock: the launcher
// notes it before posix_spawn, the program prints it at its first frame
// (StartupProbe). The program's own marks split that time into its steps.
// Peak memory is `/usr/bin/time -v`'s maximum resident set size of a run that
// plays for a few seconds with the fire on.
//
//   bench_startup --game PATH --bare PATH [--runs N] [--memory-runs N]
//                 [--play-seconds S] [--time PATH] [--summary FILE]
#include "bench/support/MonotonicClock.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The runner's own environment, passed unchanged to each spawned program.
extern char** environ;

namespace {

// The game's median start-up may be at most this multiple of the bare window's; 500 ms against 420
// ms is 1.19 and meets it.
constexpr double kStartupGoal = 1.25; // game / bare
// Peak memory may exceed the bare window's by 40 MB, the picture the game
// keeps of its last frame (4 bytes of colour and 2 of depth a pixel,
// engine/render/OffscreenFramebuffer.h) and the fire layer (as much per pixel of a
// quarter-size view, engine/render/FireLayer.h), of the programs' 1280 x 1000
// view (StartupProbe.h), in MiB as the peaks are.
constexpr double kKeptPictureMb = 1280.0 * 1000.0 * 6.0 / (1024.0 * 1024.0);
constexpr double kFireLayerMb = 320.0 * 250.0 * 6.0 / (1024.0 * 1024.0);
// About 40 + 7.32 + 0.46 = 47.8 MiB, since 1280 x 1000 x 6 bytes is 7.32 MiB and 320 x 250 x 6
// bytes is 0.46 MiB.
constexpr double kMemoryGoalMb = 40.0 + kKeptPictureMb + kFireLayerMb;

// Defaults give seven interleaved start-up rounds and three memory rounds of eight seconds' play
// each.
struct Options {
    std::string game;
    std::string bare;
    int runs = 7;
    int memoryRuns = 3;
    double playSeconds = 8.0;
    std::string timeProgram = "/usr/bin/time";
    std::string summary;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so a flag left last is refused; std::stoi and std::stod may
        // also throw on a bad number, which main reports like any other error.
        if (i + 1 >= argc) {
            throw std::invalid_argument(arg + " needs a value");
        }
        const std::string value = argv[++i];
        if (arg == "--game") {
            options.game = value;
        } else if (arg == "--bare") {
            options.bare = value;
        } else if (arg == "--runs") {
            options.runs = std::stoi(value);
        } else if (arg == "--memory-runs") {
            options.memoryRuns = std::stoi(value);
        } else if (arg == "--play-seconds") {
            options.playSeconds = std::stod(value);
        } else if (arg == "--time") {
            options.timeProgram = value;
        } else if (arg == "--summary") {
            options.summary = value;
        } else {
            throw std::invalid_argument("unknown argument " + arg);
        }
    }
    if (options.game.empty() || options.bare.empty()) {
        throw std::invalid_argument("usage: bench_startup --game PATH --bare PATH [--runs N] "
                                    "[--memory-runs N] [--play-seconds S] [--time PATH] "
                                    "[--summary FILE]");
    }
    // Zero memory runs is allowed and skips the memory table; at least one start-up run is needed
    // for the medians.
    if (options.runs < 1 || options.memoryRuns < 0) {
        throw std::invalid_argument("--runs must be at least 1, --memory-runs not negative");
    }
    return options;
}

// One child run: its spawn time on the monotonic clock, all it wrote to stdout and stderr, and its
// wait status.
struct Finished {
    std::int64_t spawnedAt = 0;
    std::string out;
    std::string err;
    int status = 0;
};

// Reads until end of file; a read error also ends the loop and returns what was read so far.
std::string readAll(int fd) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n <= 0) {
            return text;
        }
        text.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

// Runs a command to completion, throwing if it cannot start or does not exit with status 0. Stdout
// goes through a pipe read to its end before waiting, while stderr goes to a file, so a child
// writing much to stderr cannot stall on a full pipe that nobody reads.
Finished runProgram(const std::vector<std::string>& command) {
    int out[2];
    if (pipe(out) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    char errName[] = "/tmp/bench_startup_stderr_XXXXXX";
    const int err = mkstemp(errName);
    if (err < 0) {
        throw std::runtime_error("cannot make a file for the child's stderr");
    }
    // Unlinked at once, the file lives only as long as descriptors stay open on it.
    unlink(errName);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);

    Finished finished;
    pid_t pid = 0;
    // Taken just before spawning, so process creation and loading count in the first step.
    finished.spawnedAt = bench::monotonicNanoseconds();
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading, or readAll would never see end of file
    // once the child exits.
    close(out[1]);
    if (failed != 0) {
        close(out[0]);
        close(err);
        throw std::runtime_error("cannot start " + command[0]);
    }
    finished.out = readAll(out[0]);
    close(out[0]);
    waitpid(pid, &finished.status, 0);
    // The child's writes moved the shared file offset to the end, so it is rewound before reading.
    lseek(err, 0, SEEK_SET);
    finished.err = readAll(err);
    close(err);
    // A child killed by a signal fails here too, with its stderr in the message.
    if (!WIFEXITED(finished.status) || WEXITSTATUS(finished.status) != 0) {
        throw std::runtime_error(command[0] + " failed (status " + std::to_string(finished.status) +
                                 "):\n" + finished.err);
    }
    return finished;
}

using Marks = std::map<std::string, std::int64_t>;

Marks parseMarks(const std::string& out) {
    Marks marks;
    std::istringstream lines(out);
    std::string word, name;
    std::int64_t at = 0;
    // Reads whitespace-separated triples; the first text that is not a word, a word and an integer
    // ends the reading, and a name printed twice keeps its last time.
    while (lines >> word >> name >> at) {
        if (word == "mark") {
            marks[name] = at;
        }
    }
    return marks;
}

// The steps of start-up, each from the previous mark; "exec" starts at the spawn.
constexpr std::array<const char*, 5> kSteps{"main", "application", "window", "shown",
                                            "first-frame"};
constexpr std::array<const char*, 5> kStepLabels{"spawn to main", "QApplication", "window built",
                                                 "show()", "show to first frame"};

struct StartupRun {
    double total = 0.0; // milliseconds
    std::array<double, kSteps.size()> steps{};
};

StartupRun timeStartup(const std::string& program) {
    const Finished finished = runProgram({program, "--first-frame"});
    const Marks marks = parseMarks(finished.out);
    StartupRun run;
    // Each step runs from the previous mark, the first from the spawn: spawn at 1,000,000,000 ns
    // and main at 1,012,000,000 ns give 12.0 ms.
    std::int64_t previous = finished.spawnedAt;
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        const auto found = marks.find(kSteps[i]);
        if (found == marks.end()) {
            throw std::runtime_error(program + " printed no mark " + kSteps[i]);
        }
        run.steps[i] = static_cast<double>(found->second - previous) * 1e-6;
        previous = found->second;
    }
    // The total equals the sum of the steps, from the spawn to the first frame.
    run.total = static_cast<double>(previous - finished.spawnedAt) * 1e-6;
    return run;
}

double peakMegabytes(const Options& options, const std::string& program) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", options.playSeconds);
    // The time program's -v report goes to the child's stderr; %g turns 8.0 into 8 for the play
    // option.
    const Finished finished = runProgram({options.timeProgram, "-v", program, "--play", seconds});
    const std::string key = "Maximum resident set size (kbytes):";
    const std::size_t at = finished.err.find(key);
    if (at == std::string::npos) {
        throw std::runtime_error(options.timeProgram + " -v printed no maximum resident set size");
    }
    // std::stod skips the spaces after the key and reads the kilobytes, so 153600 becomes 150.0
    // MiB.
    return std::stod(finished.err.substr(at + key.size())) / 1024.0;
}

// Takes a copy so the caller's order is kept; callers pass at least one value. Odd counts take the
// middle, even counts the mean of the two middle ones: 4, 1, 3, 2 give 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// All start-up runs of one program, with totals and per-step medians drawn out for the table.
struct Series {
    std::vector<StartupRun> runs;

    std::vector<double> totals() const {
        std::vector<double> values;
        for (const StartupRun& r : runs) {
            values.push_back(r.total);
        }
        return values;
    }
    double stepMedian(std::size_t i) const {
        std::vector<double> values;
        for (const StartupRun& r : runs) {
            values.push_back(r.steps[i]);
        }
        return median(values);
    }
};

int run(const Options& options) {
    // One start of each first, not counted: caches of fonts, shaders and files settle.
    timeStartup(options.game);
    timeStartup(options.bare);

    Series game, bare;
    for (int round = 0; round < options.runs; ++round) {
        const bool gameFirst = round % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            // Even rounds run the game first, odd ones the bare window first, giving game, bare,
            // bare, game and so on, which spreads any drift over both.
            const bool isGame = (k == 0) == gameFirst;
            Series& series = isGame ? game : bare;
            series.runs.push_back(timeStartup(isGame ? options.game : options.bare));
            std::printf("  start-up %-4s run %d: %7.1f ms\n", isGame ? "game" : "bare", round + 1,
                        series.runs.back().total);
            std::fflush(stdout);
        }
    }

    // Memory runs are not interleaved: each round plays the game, then the bare window.
    std::vector<double> gameMemory, bareMemory;
    for (int round = 0; round < options.memoryRuns; ++round) {
        gameMemory.push_back(peakMegabytes(options, options.game));
        bareMemory.push_back(peakMegabytes(options, options.bare));
        std::printf("  peak memory run %d: game %.1f MB, bare %.1f MB\n", round + 1,
                    gameMemory.back(), bareMemory.back());
        std::fflush(stdout);
    }

    std::string table;
    char row[512];
    table += "| Start-up to first frame | Median (ms) | Range (ms) |";
    for (const char* label : kStepLabels) {
        table += std::string(" ") + label + " |";
    }
    table += "\n|---|---:|---|---:|---:|---:|---:|---:|\n";
    for (const auto& [name, series] : {std::pair{"game", &game}, {"bare", &bare}}) {
        const std::vector<double> totals = series->totals();
        // The range is the fastest and slowest total of the series.
        const auto [lo, hi] = std::minmax_element(totals.begin(), totals.end());
        std::snprintf(row, sizeof row, "| %s | %.1f | %.1f-%.1f |", name, median(totals), *lo, *hi);
        table += row;
        for (std::size_t i = 0; i < kSteps.size(); ++i) {
            std::snprintf(row, sizeof row, " %.1f |", series->stepMedian(i));
            table += row;
        }
        table += "\n";
    }
    // Compares medians, so one slow start does not move the verdict.
    const double ratio = median(game.totals()) / median(bare.totals());
    std::snprintf(row, sizeof row,
                  "\nStart-up game/bare: **%.2f** (goal at most %.2f: %s); medians of %d runs "
                  "each, interleaved; steps are medians of each step.\n",
                  ratio, kStartupGoal, ratio <= kStartupGoal ? "met" : "**not met**", options.runs);
    table += row;

    if (options.memoryRuns > 0) {
        const double g = median(gameMemory);
        const double b = median(bareMemory);
        std::snprintf(row, sizeof row,
                      "\n| Peak resident memory (`/usr/bin/time -v`, %g s of play, fire on) | "
                      "Median MB |\n|---|---:|\n| game | %.1f |\n| bare | %.1f |\n| game - bare "
                      "| **%.1f** (goal at most 40, the kept picture's %.1f and the fire "
                      "layer's %.1f: %s) |\n",
                      options.playSeconds, g, b, g - b, kKeptPictureMb, kFireLayerMb,
                      g - b <= kMemoryGoalMb ? "met" : "**not met**");
        table += row;
    }
    std::printf("\n%s", table.c_str());
    if (!options.summary.empty()) {
        // The temporary stream writes the same table and closes at the end of the statement.
        std::ofstream(options.summary) << table;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Any std::exception from parsing, spawning or reading ends the program with status 1 and its
    // message.
    try {
        return run(parseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 1;
    }
}
