// Platforms that fail the game: no sound device, an OpenGL below 3.3, no font
// that matches "Arial" or "Tahoma", only the fonts of the game's package. Each case needs its fault
// set up in the environment before the process starts (OpenAL, Mesa and fontconfig read it once),
// so CTest runs each on its own with the variable it names; run by hand without it, a case is
// skipped.
//
// Damaged pictures and samples are covered where they are decoded: see
// tests/engine/media (DamagedPicture, DamagedSample) and tests/scene
// (SceneMedia.DamagedAssetIsNamedInTheError).
#include "app/view/ScenePainter.h"
#include "app/view/ViewHost.h"
#include "engine/core/SceneObjects.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundOutput.h"
#include "engine/text/FontMatch.h"
#include "engine/text/TextMeshBuilder.h"
#include "game/Game.h"
#include "scene/GameScene.h"
#include "tests/support/ViewInput.h"
#include "tests/support/WindowDriver.h"
#include "ui/Hud.h"

#include <QEventLoop>
#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace reliability {
namespace {

using testsupport::WindowDriver;

using ::testing::EndsWith;
using ::testing::HasSubstr;

constexpr std::uint32_t kSeed = 7;

bool environmentIs(const char* name, const char* value) {
    return qgetenv(name) == value;
}

// How many pixels differ between two frames of the same size.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return count;
}

// No output opens: the game plays on without sound, told once as a lost
// output is (on standard error; tests/app/NoSoundOutputTest.cpp hears it),
// and no cue asks for a box.
TEST(NoSoundDevice, GameRunsWithoutSoundAndNoCueAsksForABox) {
    if (!environmentIs("ALSOFT_DRIVERS", "none")) {
        GTEST_SKIP() << "needs ALSOFT_DRIVERS=none, so that no output device opens";
    }
    WindowDriver driver(1000, kSeed);
    app::MainWindow& mainWindow = driver.mainWindow();
    const engine::SoundManager& sound = mainWindow.scene().soundManager;
    const engine::SoundOutput& output = mainWindow.scene().soundOutput;
    ASSERT_FALSE(output.isStarted());
    EXPECT_TRUE(output.isLost()) << "missing, and tried again as a lost output";

    mainWindow.button(ui::Button::Spin).click();
    driver.step(16); // the spin starts with its cue
    mainWindow.hud().playSoundCue("lineWon");
    EXPECT_TRUE(driver.warnings().isEmpty()) << driver.warnings().join('\n').toStdString();
    EXPECT_EQ(sound.liveSources(), 0u);
    EXPECT_EQ(sound.liveBuffers(), 0u);

    // The game goes on, and the spent requests are let go.
    for (int step = 0; step < 200 && mainWindow.game().state() == game::GameState::MainSpin;
         ++step) {
        driver.step(16);
    }
    EXPECT_NE(mainWindow.game().state(), game::GameState::MainSpin) << "the spin never ended";
    EXPECT_EQ(sound.liveEmitters(), 0u);
    EXPECT_TRUE(mainWindow.scene().title->behaviours().empty());
    EXPECT_TRUE(driver.warnings().isEmpty()) << "no box for any cue";
    EXPECT_TRUE(driver.errors().isEmpty()) << driver.errors().join('\n').toStdString();
}

TEST(OldOpenGl, AsksForTheErrorBoxNamingTheVersionAndEndsWithCodeOne) {
    if (!environmentIs("MESA_GL_VERSION_OVERRIDE", "3.0")) {
        GTEST_SKIP() << "needs MESA_GL_VERSION_OVERRIDE=3.0";
    }
    engine::ManualTickCounter ticks(1000);
    QStringList errors;
    app::WindowServices services;
    services.ticks = &ticks;
    services.seed = kSeed;
    services.showError = [&](const QString& error) { errors << error; };
    app::MainWindow mainWindow(services);
    mainWindow.show();
    // The view finds out at its first frame and asks the event loop to end with code 1.
    QEventLoop loop;
    QTimer::singleShot(20000, &loop, [&] { loop.exit(-1); });
    EXPECT_EQ(loop.exec(), 1);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0].toStdString(), HasSubstr("needs OpenGL 3.3 (core profile)"));
    EXPECT_THAT(errors[0].toStdString(), HasSubstr("only OpenGL 3.0 is available"));
    EXPECT_FALSE(mainWindow.painter().hasUsableContext());
}

TEST(FontFallback, WithoutArialOrTahomaTheGameStillDrawsItsTexts) {
    if (!qgetenv("FONTCONFIG_FILE").contains("fallback-fonts")) {
        GTEST_SKIP() << "needs FONTCONFIG_FILE naming the fallback-fonts configuration";
    }
    // Neither family exists: fontconfig falls back to the one font there is.
    for (const char* family : {"Arial", "Tahoma"}) {
        EXPECT_THAT(engine::findOutlineFont(family).file, EndsWith("/DejaVuSans.ttf")) << family;
    }
    engine::TextMeshBuilder builder("Arial");
    engine::Mesh title;
    builder.build(scene::kTitleText, {}, title);
    EXPECT_FALSE(title.indices.empty());

    WindowDriver driver(1000, kSeed);
    app::MainWindow& mainWindow = driver.mainWindow();
    EXPECT_EQ(QFontInfo(mainWindow.button(ui::Button::Spin).font()).family(),
              QStringLiteral("DejaVu Sans"));
    scene::GameScene& s = mainWindow.scene();
    ASSERT_EQ(s.messageText->text(), "Welcome to 3D demo");
    // What the screen shows after a presented frame.
    const auto frame = [&] {
        EXPECT_TRUE(driver.presentFrame());
        return testsupport::viewPicture(mainWindow.view());
    };
    const QImage both = frame();
    s.messageText->setText({});
    const QImage titleOnly = frame();
    s.title->setText({});
    const QImage neither = frame();
    ASSERT_FALSE(both.isNull());
    constexpr int kSomeText = 500; // pixels
    EXPECT_GT(differingPixels(both, titleOnly), kSomeText) << "the message is not drawn";
    EXPECT_GT(differingPixels(titleOnly, neither), kSomeText) << "the title is not drawn";
    EXPECT_EQ(differingPixels(neither, frame()), 0) << "frames differ by more than the texts";
    EXPECT_TRUE(driver.errors().isEmpty()) << driver.errors().join('\n').toStdString();
}

TEST(PackageFonts, TheWindowAndItsButtonsDrawInAProportionalSansFace) {
    if (!qgetenv("FONTCONFIG_FILE").contains("package-fonts")) {
        GTEST_SKIP() << "needs FONTCONFIG_FILE naming the package-fonts configuration";
    }
    // Neither designed family is there, and fontconfig's own fallback for
    // them (its generic sans-serif) is Liberation Mono on Debian 12.
    WindowDriver driver(1000, kSeed);
    app::MainWindow& mainWindow = driver.mainWindow();
    std::vector<std::pair<std::string, QFont>> fonts{{"the window", mainWindow.font()}};
    for (const app::ButtonDesign& design : app::kButtons) {
        fonts.emplace_back(design.caption, mainWindow.button(design.button).font());
    }
    for (const auto& [what, font] : fonts) {
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans")) << what;
        EXPECT_FALSE(info.fixedPitch()) << what;
    }
    EXPECT_TRUE(QFontInfo(mainWindow.button(ui::Button::Spin).font()).bold());
}

} // namespace
} // namespace reliability
