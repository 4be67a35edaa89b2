// Test entry point for suites that need a QGuiApplication or QApplication.
//
// GoogleTest parses its flags first, so that listing the tests (as CTest's
// discovery does at build time) needs no display; the application object is
// made only when tests are really going to run.
//
// The game's settings go to a configuration home of the run's own
// (XDG_CONFIG_HOME), so that no test reads the user's settings or changes
// them; a test that needs one of its own sets it.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QTemporaryDir> configHome;
    std::unique_ptr<QApplication> app;
    if (!GTEST_FLAG_GET(list_tests)) {
        configHome = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", configHome->path().toLocal8Bit());
        app = std::make_unique<QApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}
