// Test entry point for suites that need a QGuiApplication or QApplication.
//
// GoogleTest parses its flags first, so that listing the tests (as CTest's
// discovery does at build time) needs no display; the application object is
// made only when tests are really going to run.
//
// The tests read the game's English words whatever the desktop's language:
// English's catalogue (its plural forms) is installed; a test of another
// language installs that one itself.
//
// The game's settings and record go to a configuration home and a data home
// of the run's own (XDG_CONFIG_HOME, XDG_DATA_HOME), so that no test reads
// the user's settings or record or changes them; a test that needs one of
// its own sets it.
//
// QUORVELS_TEST_RENDERER names the OpenGL implementation a run is meant for
// (for example zink): unless the renderer OpenGL reports contains that name,
// no test runs and the program fails, since a pass on another implementation
// would prove nothing about it.
#include "app/Translations.h"

#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Whether OpenGL's renderer is the one the environment asks for, if it asks.
bool isTheRendererAskedFor() {
    const QByteArray wanted = qgetenv("QUORVELS_TEST_RENDERER");
    if (wanted.isEmpty()) {
        return true;
    }
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        std::fprintf(stderr, "QUORVELS_TEST_RENDERER=%s, but no OpenGL context could be made\n",
                     wanted.constData());
        return false;
    }
    const auto* renderer = context.functions()->glGetString(GL_RENDERER);
    const QByteArray name(renderer ? reinterpret_cast<const char*>(renderer) : "(none)");
    context.doneCurrent();
    if (!name.contains(wanted)) {
        std::fprintf(stderr, "QUORVELS_TEST_RENDERER=%s, but OpenGL's renderer is \"%s\"\n",
                     wanted.constData(), name.constData());
        return false;
    }
    std::printf("OpenGL renderer: %s\n", name.constData());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QTemporaryDir> configHome;
    std::unique_ptr<QApplication> app;
    app::Translations english({QStringLiteral("en")});
    if (!GTEST_FLAG_GET(list_tests)) {
        configHome = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", configHome->filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", configHome->filePath(QStringLiteral("data")).toLocal8Bit());
        app = std::make_unique<QApplication>(argc, argv);
        english.install();
        if (!isTheRendererAskedFor()) {
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
