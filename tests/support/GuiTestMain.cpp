// Test entry point for suites that need a QGuiApplication or QApplication.
//
// GoogleTest parses its flags first, so that listing the tests (as CTest's
// discovery does at build time) needs no display; the application object is
// made only when tests are really going to run.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> app;
    if (!GTEST_FLAG_GET(list_tests)) {
        app = std::make_unique<QApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}
