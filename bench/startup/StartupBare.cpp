// The bare window's start-up, timed the same way as the game's
// (bench_startup_game): same surface format, application and window
// structure, nothing of the game.
//
//   bench_startup_bare --first-frame | --play SECONDS
#include "app/view/ViewFormat.h"
#include "bench/startup/StartupProbe.h"
#include "bench/support/BareWindow.h"
#include "bench/support/MonotonicClock.h"

#include <QApplication>
#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
    bench::StartupProbe probe(bench::monotonicNanoseconds());
    QSurfaceFormat::setDefaultFormat(app::viewSurfaceFormat(1));
    QApplication application(argc, argv);
    probe.mark("application");
    bench::StartupOptions options;
    try {
        options = bench::parseStartupOptions(application.arguments());
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "bench_startup_bare: %s\n", error.what());
        return 2;
    }
    bench::BareWindow window;
    probe.mark("window");
    window.resize(bench::kStartupClientWidth, bench::kStartupClientHeight);
    window.show();
    probe.mark("shown");
    probe.watchFirstFrame(*window.view(), options);
    return QApplication::exec();
}
