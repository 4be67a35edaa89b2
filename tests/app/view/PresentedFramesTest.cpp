// The view draws each frame only where it changed, over the picture it keeps;
// the frames it presents must be the frames drawn whole, pixel for pixel.
//
// A seeded game is played through every phase in the real main window:
// rest, the main spin, the celebration and the pauses, the board turning
// both ways, two bonus spins, messages coming and going, the fire lit and
// put out, a Left-arrow orbit, a mouse drag and a resize. After a step the
// presented frame is read back; then the view draws the same scene whole,
// which is read back too, and the two must be equal. Stretches
// where the same motion goes on are stepped through several steps a frame,
// and compared now and then.
#include "app/WindowDesign.h"
#include "app/view/ScenePainter.h"
#include "app/view/ViewHost.h"
#include "game/Game.h"
#include "scene/GameScene.h"
#include "tests/support/ViewInput.h"
#include "tests/support/WindowDriver.h"
#include "tests/support/WinningSeed.h"

#include <QCoreApplication>
#include <QDir>
#include <QPaintEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::WindowDriver;

constexpr std::uint32_t kStartTicks = 1000;
constexpr std::uint32_t kStepMs = 17;
constexpr std::uint32_t kBeatMs = 41; // every step a celebration beat
constexpr int kBonusTurns = 2;

class PresentedFrames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.isExposed());
        mainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
        ASSERT_TRUE(driver.presentFrame());
    }

    app::MainWindow& mainWindow() { return driver.mainWindow(); }
    game::Game& game() { return mainWindow().game(); }
    app::ViewHost& view() { return mainWindow().view(); }
    const engine::DamageRegion& lastDamage() { return mainWindow().painter().lastDamage(); }

    // Presents a frame of the steps taken since the last, noting whether it
    // was drawn only in part.
    void present() {
        ASSERT_TRUE(driver.presentFrame());
        ++m_frames;
        const engine::DamageRegion& region = lastDamage();
        m_partFrames += !region.isEmpty() && !region.isWholeView() ? 1 : 0;
    }

    // The frame presented last against the same scene drawn whole.
    void expectPresentedIsWhole(const std::string& what) {
        const QImage presented = view().grabFrame();
        drawWholeView();
        ASSERT_TRUE(lastDamage().isWholeView()) << what << ": drawn whole";
        const QImage whole = view().grabFrame();
        ++m_compared;
        ASSERT_EQ(presented.size(), whole.size()) << what;
        if (presented == whole) {
            return;
        }
        int differing = 0;
        QPoint first;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                if (presented.pixel(x, y) != whole.pixel(x, y) && differing++ == 0) {
                    first = {x, y};
                }
            }
        }
        const QString stem =
            QDir::temp().filePath(QStringLiteral("changed-frame-%1").arg(m_compared));
        presented.save(stem + QStringLiteral("-presented.png"));
        whole.save(stem + QStringLiteral("-whole.png"));
        ADD_FAILURE() << what << ": " << differing << " pixels differ, the first at " << first.x()
                      << "," << first.y() << " (pictures saved as " << stem.toStdString()
                      << "-*.png)";
    }

    // Draws the same scene again over the whole view: where the view is a
    // window of its own, as the window system's repaint when it is uncovered;
    // where it is composed into the main window, which keeps its picture and
    // so is never asked to repaint it, by asking for the whole view.
    void drawWholeView() {
        if (QWindow* window = view().window()) {
            QPaintEvent expose(QRect(QPoint(), window->size()));
            QCoreApplication::sendEvent(window, &expose);
            return;
        }
        const int before = driver.framesPresented();
        view().redrawWholeView();
        ASSERT_TRUE(QTest::qWaitFor([&] { return driver.framesPresented() > before; }, 10000));
    }

    // Steps and compares after every step.
    void stepAndCompare(const std::string& what, int steps, std::uint32_t ms = kStepMs) {
        for (int i = 0; i < steps && !HasFatalFailure(); ++i) {
            driver.step(ms);
            present();
            expectPresentedIsWhole(what + ", step " + std::to_string(i + 1));
        }
    }

    // Steps until done() holds, a frame every stride steps, comparing every
    // compareEvery frames and at the end. oneCycle: the frame's steps in
    // one cycle of the frame clock, as the loop takes them, rather than a
    // cycle each.
    template <class Done>
    void stepUntil(const std::string& what, Done done, int stride, int compareEvery,
                   std::uint32_t ms = kStepMs, bool oneCycle = false) {
        for (int frame = 1; !done() && !HasFatalFailure(); ++frame) {
            ASSERT_LT(frame, 400) << what << " never ended";
            if (oneCycle) {
                driver.step(ms * static_cast<std::uint32_t>(stride), stride);
            }
            for (int i = 0; !oneCycle && i < stride && !done(); ++i) {
                driver.step(ms);
            }
            present();
            if (frame % compareEvery == 0 || done()) {
                expectPresentedIsWhole(what + ", frame " + std::to_string(frame));
            }
        }
    }

    void pressKey(Qt::Key key) { QTest::keyClick(mainWindow().windowHandle(), key); }

    WindowDriver driver{kStartTicks, testsupport::seedWinning(kBonusTurns)};
    int m_frames = 0;
    int m_partFrames = 0;
    int m_compared = 0;
};

TEST_F(PresentedFrames, AreTheFramesDrawnWholeThroughAWholeGame) {
    // At rest: the title turns under the welcome message, which then expires.
    stepAndCompare("at rest", 3);
    stepAndCompare("the welcome message expired", 1, 3000);
    ASSERT_TRUE(game().state() == game::GameState::AwaitMainSpin);

    pressKey(Qt::Key_Down);
    ASSERT_EQ(game().state(), game::GameState::StartMainSpin);
    ASSERT_EQ(game().bonusTurns(), kBonusTurns);
    stepAndCompare("main spin", 12); // the new faces go on at its tenth step
    stepUntil(
        "main spin", [&] { return game().state() != game::GameState::MainSpin; }, 1, 10);
    ASSERT_EQ(game().state(), game::GameState::Celebrate);

    stepAndCompare("celebration", 6, kBeatMs);
    stepUntil(
        "celebration", [&] { return game().state() != game::GameState::Celebrate; }, 2, 4, kBeatMs);
    ASSERT_EQ(game().state(), game::GameState::PauseBeforeBonus);
    stepAndCompare("pause before the board turns", 2);
    stepAndCompare("the board starts turning", 1, 2001);

    stepUntil(
        "board turn", [&] { return game().state() == game::GameState::AwaitBonusSpin; }, 1, 3);
    stepAndCompare("bonus side at rest", 2);

    mainWindow().perform(ui::Action::ToggleFire);
    stepAndCompare("the fire lit", 8);
    pressKey(Qt::Key_Down);
    ASSERT_EQ(game().state(), game::GameState::StartBonusSpin);
    stepAndCompare("first bonus spin, the fire burning", 8);
    stepUntil(
        "first bonus spin", [&] { return game().state() != game::GameState::ReelSpin; }, 4, 8);
    ASSERT_EQ(game().state(), game::GameState::AwaitBonusSpin);

    mainWindow().perform(ui::Action::ToggleFire);
    pressKey(Qt::Key_Down);
    stepAndCompare("second bonus spin, the fire put out", 8);
    stepUntil(
        "second bonus spin", [&] { return game().state() != game::GameState::ReelSpin; }, 4, 8);
    ASSERT_EQ(game().state(), game::GameState::PauseBeforeMain);
    ASSERT_TRUE(mainWindow().scene().fire.particles().empty()) << "the flames died out";
    ASSERT_EQ(mainWindow().scene().messageText->text(), "Back to main game...");
    stepAndCompare("pause before the board turns back", 2);
    stepAndCompare("the board starts turning back, its message cleared", 1, 2001);
    stepUntil(
        "board turn back", [&] { return game().state() == game::GameState::AwaitMainSpin; }, 1, 3);
    stepAndCompare("back on the main side", 2);

    pressKey(Qt::Key_Left);
    stepAndCompare("after a Left-arrow orbit", 2);
    using testsupport::viewMouse;
    viewMouse(view(), QTest::MousePress, Qt::LeftButton, {}, QPoint(400, 300));
    viewMouse(view(), QTest::MouseMove, Qt::NoButton, {}, QPoint(430, 320));
    viewMouse(view(), QTest::MouseRelease, Qt::LeftButton, {}, QPoint(430, 320));
    stepAndCompare("after a mouse drag", 2);
    mainWindow().resize(1100, 860);
    // The view takes what the column of controls leaves of the window.
    const QSize resized(app::columnLeft(QSize(1100, 860)) - app::kColumnGap, 860);
    ASSERT_TRUE(QTest::qWaitFor([&] { return testsupport::viewSize(view()) == resized; }, 5000));
    stepAndCompare("after a resize", 3);

    // Nearly every frame of the game was drawn in part: the comparisons
    // above were of frames drawn only where they changed.
    EXPECT_GT(m_partFrames, m_frames * 3 / 4) << m_partFrames << " of " << m_frames;
}

// A machine that draws fewer frames than the game takes steps shows frames
// of several steps, taken in one cycle as the loop takes them: each such
// frame, drawn where the steps changed it, is the frame drawn whole. A main
// spin's quick start (its faces put on at its tenth step), its slow end, the
// celebration and the board's turn, in frames of 2, 3 and 4 steps.
class FramesOfSeveralSteps : public PresentedFrames, public ::testing::WithParamInterface<int> {};

TEST_P(FramesOfSeveralSteps, AreTheFramesDrawnWhole) {
    const int steps = GetParam();
    const auto inState = [&](game::GameState state) {
        return [this, state] { return game().state() != state; };
    };
    stepAndCompare("the welcome message expired", 1, 3000);
    pressKey(Qt::Key_Down);
    ASSERT_EQ(game().state(), game::GameState::StartMainSpin);
    stepUntil(
        "main spin's start", [&] { return game().variables().spinTicks >= 12; }, steps, 1, kStepMs,
        true);
    stepUntil("main spin", inState(game::GameState::MainSpin), steps, 2, kStepMs, true);
    ASSERT_EQ(game().state(), game::GameState::Celebrate);
    stepUntil("celebration", inState(game::GameState::Celebrate), steps, 2, kBeatMs, true);
    ASSERT_EQ(game().state(), game::GameState::PauseBeforeBonus);
    stepAndCompare("the board starts turning", 1, 2001);
    stepUntil("board turn", inState(game::GameState::BoardTurn), steps, 1, kStepMs, true);
    EXPECT_GT(m_partFrames, m_frames / 2) << m_partFrames << " of " << m_frames;
}

INSTANTIATE_TEST_SUITE_P(StepsAFrame, FramesOfSeveralSteps, ::testing::Values(2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Steps";
                         });

} // namespace
