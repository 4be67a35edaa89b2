// Program entry: makes the main window, runs the message loop, ends the process.
//
// The command line is read first of all (see CommandLine.h): --help, --version
// and a bad option are answered before any thread, display or device is used.
//
// Decoding the media and opening the sound output need no window, so they
// start first, on threads of their own, and run while Qt starts and the
// window is made. An error while the window is being built (a damaged
// picture among them) is written on standard error and shown in a message
// box, and the program ends with exit code 1 without showing the window.
//
// Where there is no display, or the one named cannot be reached, one line on
// standard error says so and the program ends with exit code 1
// (PlatformStart.h); so it does where OpenGL 3.3 cannot be had, once the
// view finds out (MainWindow), or as Qt's GLX support gives up
// (PlatformStart.h).
//
// Everything is said in the desktop's language, from the command line's
// answers on (Translations.h).
#include "app/CommandLine.h"
#include "app/ErrorReport.h"
#include "app/MainWindow.h"
#include "app/PlatformStart.h"
#include "app/Preload.h"
#include "app/Translations.h"
#include "app/WindowDesign.h"
#include "app/view/ViewFormat.h"
#include "app/view/ViewHost.h"

#include <QApplication>
#include <QSurfaceFormat>
#include <memory>
#include <optional>
#include <system_error>

int main(int argc, char** argv) {
    app::Translations translations(app::Translations::desktopLanguages());
    app::GameOptions options;
    if (const std::optional<int> exitCode = app::answerCommandLine(argc, argv, options)) {
        return *exitCode;
    }
    if (const std::optional<QString> error = app::somewhereToShowError(argc, argv)) {
        app::tellTerminal(*error);
        return 1;
    }
    app::WindowServices services;
    services.glDebug = options.glDebug;
    services.present = options.present;
    try {
        services.preload = std::make_shared<app::Preload>();
    } catch (const std::system_error&) {
        // No thread to spare: the window loads everything itself.
    }

    // Before the application object, so that every context asks for it.
    QSurfaceFormat::setDefaultFormat(app::viewSurfaceFormat(1, services.glDebug));
    std::optional<app::PlatformStartGuard> platformStart(std::in_place, argc, argv);
    QApplication application(argc, argv);
    platformStart.reset();
    translations.install();
    QApplication::setApplicationName(QStringLiteral("quorvels"));
    // Lets the desktop match the window with its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.orvistane.quorvels"));

    std::unique_ptr<app::MainWindow> mainWindow;
    try {
        mainWindow = std::make_unique<app::MainWindow>(std::move(services));
    } catch (const std::exception& error) {
        app::reportError(QString::fromUtf8(error.what()));
        return 1;
    }
    const app::OpenGlStartGuard openGlStart(
        [] { app::tellTerminal(app::MainWindow::openGlMissingText(QString())); });
    mainWindow->open();
    return QApplication::exec();
}
