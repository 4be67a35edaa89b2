// Plays the part of a player who ends the game: starts the main window as
// the game does, waits for its first presented frame, then presses Esc or
// Ctrl+Q or clicks "Exit", and returns what the event loop returned. Under a headless
// compositor there is no input device to drive from outside the process.
//
// usage: ends_by_input escape|ctrl-q|exit-button
#include "app/MainWindow.h"
#include "app/WindowOpening.h"
#include "app/view/ViewFormat.h"
#include "app/view/ViewHost.h"

#include <QApplication>
#include <QPushButton>
#include <QSurfaceFormat>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool byEscape = argc == 2 && std::strcmp(argv[1], "escape") == 0;
    const bool byQuitKey = argc == 2 && std::strcmp(argv[1], "ctrl-q") == 0;
    const bool byButton = argc == 2 && std::strcmp(argv[1], "exit-button") == 0;
    if (!byEscape && !byQuitKey && !byButton) {
        std::fprintf(stderr, "usage: ends_by_input escape|ctrl-q|exit-button\n");
        return 2;
    }
    QSurfaceFormat::setDefaultFormat(app::viewSurfaceFormat());
    QApplication application(argc, argv);
    app::MainWindow window;
    app::openMaximized(window, window.view());
    QObject::connect(
        &window.view(), &app::ViewHost::framePresented, &window,
        [&] {
            if (byEscape) {
                QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
            } else if (byQuitKey) {
                QTest::keyClick(window.windowHandle(), Qt::Key_Q, Qt::ControlModifier);
            } else {
                QTest::mouseClick(&window.button(ui::Button::Exit), Qt::LeftButton);
            }
        },
        Qt::SingleShotConnection);
    // A game that never draws, or never ends, fails here rather than hanging.
    QTimer::singleShot(30000, &application, [] {
        std::fprintf(stderr, "ends_by_input: the game did not end\n");
        QCoreApplication::exit(3);
    });
    return QApplication::exec();
}
