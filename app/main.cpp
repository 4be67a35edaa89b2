// Program entry: makes the main window, runs the message loop, ends the process.
//
// The command line is read first of all (see CommandLine.h): --help, --version
// and a bad option are answered before any thread, display or device is used.
//
// Decoding the media and opening the sound output need no window, so they
// start first, on threads of their own, and run while Qt starts and the
// window is made. An error while the window is being built (a damaged
// picture among them) is shown in a message box, and the program ends with
// exit code 1 without showing the window.
#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/Preload.h"
#include "app/WindowDesign.h"
#include "app/WindowOpening.h"
#include "app/view/ViewFormat.h"
#include "app/view/ViewHost.h"

#include <QApplication>
#include <QMessageBox>
#include <QSurfaceFormat>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>

namespace {

// Qt ends the process with an abort when it finds no display; a player
// started from a text console gets a plain message and exit code 1 instead.
// Where a platform is named (QT_QPA_PLATFORM or -platform), Qt is left to try it.
bool hasSomewhereToShow(int argc, char** argv) {
    const auto set = [](const char* name) { return !qEnvironmentVariableIsEmpty(name); };
    if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM")) {
        return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = app::answerCommandLine(argc, argv)) {
        return *exitCode;
    }
    if (!hasSomewhereToShow(argc, argv)) {
        std::fputs("quorvels: no display to show the game on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set)\n",
                   stderr);
        return 1;
    }
    app::WindowServices services;
    try {
        services.preload = std::make_shared<app::Preload>();
    } catch (const std::system_error&) {
        // No thread to spare: the window loads everything itself.
    }

    // Before the application object, so that every context asks for it.
    QSurfaceFormat::setDefaultFormat(app::viewSurfaceFormat());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvels"));
    // Lets the desktop match the window with its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.orvistane.quorvels"));

    std::unique_ptr<app::MainWindow> mainWindow;
    try {
        mainWindow = std::make_unique<app::MainWindow>(std::move(services));
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QString::fromLatin1(app::kWindowCaption),
                              QString::fromUtf8(error.what()));
        return 1;
    }
    app::openMaximized(*mainWindow, mainWindow->view());
    return QApplication::exec();
}
