/*
 * Turns a failed start of Qt's window system into one translated line on the terminal and exit
 * code 1. somewhereToShowError looks only at the environment and the options, before any
 * application object exists. PlatformStartGuard's constructor works out which platform Qt will try
 * first and which display it will reach, publishes that in the shared pending state, and installs
 * holdMessage, which holds every message until the destructor replays it to the handler it
 * replaced, or on a fatal message prints failureLine and exits. OpenGlStartGuard separately
 * installs endOnGlxFailure, which passes on everything except a fatal GLX message. Each destructor
 * reinstalls the handler it found, so where both guards live at once they must end in the reverse
 * order they began.
 */
#include "app/PlatformStart.h"

#include "app/ErrorReport.h"
#include "app/Translations.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace app {

namespace {

// The value after a Qt option given as "-name value" or "--name value".
const char* optionValue(int argc, char** argv, const char* name) {
    // Stopping at argc - 1 guarantees a value follows the name. A leading "--" is shifted by one
    // so both spellings compare as "-name": "--platform wayland" and "-platform wayland" both give
    // "wayland", while "-platform=xcb" matches nothing.
    for (int i = 1; i + 1 < argc; ++i) {
        const char* argument = argv[i];
        if (argument[0] == '-' && argument[1] == '-') {
            ++argument;
        }
        if (argument[0] == '-' && std::strcmp(argument + 1, name) == 0) {
            return argv[i + 1];
        }
    }
    return nullptr;
}

bool environmentHas(const char* name) {
    // A variable that is set but empty counts as absent.
    return !qEnvironmentVariableIsEmpty(name);
}

// The player's language, before the application object has its translations.
QString translated(const char* text) {
    return Translations::translate("app::PlatformStart", text);
}

// What the guard knows while the application object is being made.
struct PendingStart {
    QString platform;    // the platform Qt tries first
    QString xDisplay;    // for xcb
    QString waylandName; // for wayland
    // One message as Qt gave it; the category is copied into a QByteArray so the message can be
    // replayed after the handler call has returned.
    struct Message {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    QList<Message> held;
    // The handler holdMessage replaced; the destructor reinstalls it and feeds it the held
    // messages.
    QtMessageHandler previous = nullptr;
};
// Messages may come from the threads that load the media meanwhile.
QMutex pendingLock;
// Non-null only between PlatformStartGuard's constructor and destructor, which holdMessage relies
// on when it dereferences it.
std::unique_ptr<PendingStart> pending;

// The missing-plugin message is looked for first because it explains the failure whatever platform
// was asked for. Otherwise the platform decides: any name starting with "wayland" gives the
// compositor line naming waylandName, "xcb" gives the X display line, anything else the generic
// line.
QString failureLine(const PendingStart& start) {
    for (const PendingStart::Message& message : start.held) {
        if (message.text.contains(QLatin1String("Could not find the Qt platform plugin"))) {
            return translated(QT_TRANSLATE_NOOP(
                                  "app::PlatformStart",
                                  "Qt's \"%1\" platform is not installed (for Wayland, the package "
                                  "qt6-wayland); choose another one with -platform, such as xcb"))
                .arg(start.platform);
        }
    }
    if (start.platform.startsWith(QLatin1String("wayland"))) {
        return translated(QT_TRANSLATE_NOOP(
                              "app::PlatformStart",
                              "could not reach a Wayland compositor at \"%1\"; start the game in a "
                              "Wayland session, or on X11 with QT_QPA_PLATFORM=xcb"))
            .arg(start.waylandName);
    }
    if (start.platform == QLatin1String("xcb")) {
        return translated(QT_TRANSLATE_NOOP(
                              "app::PlatformStart",
                              "could not reach the X display \"%1\"; check that an X server runs "
                              "there and lets this user in, or name another one with DISPLAY"))
            .arg(start.xDisplay);
    }
    return translated(
               QT_TRANSLATE_NOOP(
                   "app::PlatformStart",
                   "Qt's \"%1\" platform could not start; choose another one with -platform, "
                   "such as xcb or wayland"))
        .arg(start.platform);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Held under the lock because messages may arrive from other threads while the application
    // object is built.
    const QMutexLocker lock(&pendingLock);
    if (type == QtFatalMsg) {
        // Qt aborts once this returns: the player gets one line and code 1.
        tellTerminal(failureLine(*pending));
        // std::_Exit ends at once, skipping atexit handlers and destructors, so Qt's abort never
        // runs after this handler.
        std::_Exit(1);
    }
    pending->held.append({type, QByteArray(context.category), text});
}

// The OpenGL start's guard: what tells the player, and the handler before it.
std::function<void()> refuseOpenGl;
QtMessageHandler beforeOpenGlGuard = nullptr;

void endOnGlxFailure(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Only a fatal message mentioning GLX ends here; every other message, fatal ones included,
    // goes on to the previous handler.
    if (type == QtFatalMsg && text.contains(QLatin1String("GLX"))) {
        // Qt aborts once this returns: the player gets the line and code 1.
        refuseOpenGl();
        std::_Exit(1);
    }
    if (beforeOpenGlGuard) {
        beforeOpenGlGuard(type, context, text);
    }
}

} // namespace

std::optional<QString> somewhereToShowError(int argc, char** argv) {
    // Any one of the five means Qt has something to try, so no line is returned; for example a
    // session started without DISPLAY or WAYLAND_DISPLAY and with no options gets the line.
    if (environmentHas("DISPLAY") || environmentHas("WAYLAND_DISPLAY") ||
        environmentHas("QT_QPA_PLATFORM") || optionValue(argc, argv, "platform") ||
        optionValue(argc, argv, "display")) {
        return std::nullopt;
    }
    return translated(
        QT_TRANSLATE_NOOP("app::PlatformStart",
                          "no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is "
                          "set); start it from the desktop, or name a display with -display"));
}

PlatformStartGuard::PlatformStartGuard(int argc, char** argv) {
    auto start = std::make_unique<PendingStart>();
    QString platform;
    // The command line wins over QT_QPA_PLATFORM; Wayland is assumed only when the session type
    // says so and a socket name is set, and xcb otherwise.
    if (const char* named = optionValue(argc, argv, "platform")) {
        platform = QString::fromLocal8Bit(named);
    } else if (environmentHas("QT_QPA_PLATFORM")) {
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    } else if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") &&
               environmentHas("WAYLAND_DISPLAY")) {
        platform = QStringLiteral("wayland");
    } else {
        platform = QStringLiteral("xcb");
    }
    // "wayland;xcb" tries each in turn; the first is the one asked for.
    start->platform = platform.section(u';', 0, 0).section(u':', 0, 0);
    const char* display = optionValue(argc, argv, "display");
    start->xDisplay = display ? QString::fromLocal8Bit(display) : qEnvironmentVariable("DISPLAY");
    start->waylandName = environmentHas("WAYLAND_DISPLAY") ? qEnvironmentVariable("WAYLAND_DISPLAY")
                                                           : QStringLiteral("wayland-0");
    // The state is built outside the lock and only published under it.
    const QMutexLocker lock(&pendingLock);
    pending = std::move(start);
    // Installed after pending is set, so holdMessage never sees a null pointer.
    pending->previous = qInstallMessageHandler(holdMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
    const QMutexLocker lock(&pendingLock);
    // Reinstalled before replaying, so the replayed messages reach the previous handler directly
    // instead of being held again.
    qInstallMessageHandler(pending->previous);
    for (const PendingStart::Message& message : pending->held) {
        // The replayed context has no file, line or function, only the category, and a null
        // category where none was recorded.
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr
                                                                    : message.category.constData());
        pending->previous(message.type, context, message.text);
    }
    pending.reset();
}

OpenGlStartGuard::OpenGlStartGuard(std::function<void()> refuse) {
    // Kept in a global because a Qt message handler is a plain function pointer with no place for
    // user data.
    refuseOpenGl = std::move(refuse);
    beforeOpenGlGuard = qInstallMessageHandler(endOnGlxFailure);
}

OpenGlStartGuard::~OpenGlStartGuard() {
    qInstallMessageHandler(beforeOpenGlGuard);
    refuseOpenGl = nullptr;
}

} // namespace app
