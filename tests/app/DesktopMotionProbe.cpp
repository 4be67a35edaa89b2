// Says which motion the game would play, and why, for the settings found
// under this process's XDG_CONFIG_HOME and GSettings back end: one line,
// "<played> <desktop's wish> <source> <player's choice>", for example
// "reduced reduced gnome unset". With "watch" it goes on to say a new line
// each time the desktop's wish changes, until its standard input closes.
#include "app/DesktopMotion.h"
#include "app/PlayerSettings.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

const char* motionWord(bool reduced) {
    return reduced ? "reduced" : "full";
}

void say(const app::PlayerSettings& settings, const app::DesktopMotion& desktop) {
    static constexpr const char* kSources[] = {"gnome", "kde", "none"};
    const std::optional<bool> choice = settings.reducedMotion();
    std::printf("%s %s %s %s\n", motionWord(app::reducedMotionPlayed(choice, desktop)),
                motionWord(desktop.reduced), kSources[static_cast<int>(desktop.source)],
                choice ? motionWord(*choice) : "unset");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const app::PlayerSettings settings;
    app::DesktopMotionWatch watch(
        [&settings](const app::DesktopMotion& now) { say(settings, now); });
    say(settings, watch.current());
    if (argc < 2 || QByteArray(argv[1]) != "watch") {
        return 0;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application,
                     [] { QCoreApplication::quit(); });
    return QCoreApplication::exec();
}
