/*
 * Prints the start-up marks the launcher reads and decides when the timed program quits. The
 * constructor prints the main mark from a time the caller took on entering main, and mark stamps
 * each later step with the clock at the call. watchFirstFrame stores the options that
 * framePresented consults when a frame arrives, so a frame presented before that call is still
 * marked but cannot quit the program.
 */
#include "bench/startup/StartupProbe.h"

#include "bench/support/MonotonicClock.h"

#include <QCoreApplication>
#include <QOpenGLWindow>
#include <QTimer>
#include <cinttypes>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

void printMark(const char* name, std::int64_t nanoseconds) {
    std::printf("mark %s %" PRId64 "\n", name, nanoseconds);
    // Flushed at once so each line reaches the launcher's pipe as it is printed rather than when a
    // full buffer is written.
    std::fflush(stdout);
}

} // namespace

StartupOptions parseStartupOptions(const QStringList& arguments) {
    StartupOptions options;
    if (arguments.size() == 2 && arguments[1] == QLatin1String("--first-frame")) {
        options.quitAtFirstFrame = true;
    } else if (arguments.size() == 3 && arguments[1] == QLatin1String("--play")) {
        bool ok = false;
        options.playSeconds = arguments[2].toDouble(&ok);
        if (!ok || options.playSeconds <= 0.0) {
            throw std::invalid_argument("--play needs a positive number of seconds");
        }
    } else {
        throw std::invalid_argument("usage: --first-frame | --play SECONDS");
    }
    return options;
}

StartupProbe::StartupProbe(std::int64_t enteredMain) {
    printMark("main", enteredMain);
}

void StartupProbe::mark(const char* name) {
    printMark(name, monotonicNanoseconds());
}

void StartupProbe::watchFirstFrame(QOpenGLWindow& view, const StartupOptions& options) {
    QObject::connect(&view, &QOpenGLWindow::frameSwapped, &view, [this] { framePresented(); });
    watchFirstFrame(options);
}

void StartupProbe::framePresented() {
    // Later frames are ignored, so the first-frame mark and any quit happen once.
    if (m_firstFrameSeen) {
        return;
    }
    m_firstFrameSeen = true;
    printMark("first-frame", monotonicNanoseconds());
    if (m_options.quitAtFirstFrame) {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
}

void StartupProbe::watchFirstFrame(const StartupOptions& options) {
    m_options = options;
    if (options.playSeconds > 0.0) {
        // The playing time counts from this call, not from the first frame: 2.5 seconds becomes a
        // quit 2500 ms after it.
        QTimer::singleShot(static_cast<int>(options.playSeconds * 1000.0), qApp,
                           &QCoreApplication::quit);
    }
}

} // namespace bench
