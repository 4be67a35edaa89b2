// The message line's timing and the title's spin.
#include "ui/Hud.h"

#include "engine/core/SceneObjects.h"
#include "engine/timing/TickCounter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Keeps every cue name in order, so a test can compare the whole sequence.
struct CueRecorder final : engine::CuePlayer {
    void playCue(std::string_view name) override { names.emplace_back(name); }
    std::vector<std::string> names;
};

// The counter starts at 5000, and the Hud writes into the two texts and the recorder declared
// above it.
struct HudFixture : ::testing::Test {
    engine::SpaceText messageText{"messageText"};
    engine::SpaceText title{"title"};
    engine::ManualTickCounter ticks{5000};
    CueRecorder cues;
    ui::Hud hud{messageText, title, ticks, cues};
};

TEST_F(HudFixture, TimedMessageStaysUntilMoreThanItsDurationHasPassed) {
    struct Case {
        std::uint32_t start;
        std::int32_t duration;
        std::uint32_t later;
        bool shown;
    };
    // A message shows while elapsed time is at most its duration and goes at duration plus one;
    // from 0xFFFFFFFF, 5000 ms on the counter reads 4999, yet the elapsed 5000 still keeps the
    // message.
    const Case cases[] = {
        {5000, 3000, 3000, true},
        {5000, 3000, 3001, false},
        {5000, 1, 1, true},
        {5000, 1, 2, false},
        // The counter wraps between setting and testing: elapsed time is unchanged.
        {0xFFFFF000u, 3000, 3000, true},
        {0xFFFFF000u, 3000, 3001, false},
        {0xFFFFFFFFu, 5000, 5000, true},
    };
    for (const Case& c : cases) {
        ticks.set(c.start);
        hud.showInfo("Welcome to 3D demo", c.duration);
        EXPECT_EQ(hud.infoStart, c.start);
        ticks.advance(c.later);
        hud.update();
        EXPECT_EQ(!messageText.text().empty(), c.shown)
            << "start " << c.start << " duration " << c.duration << " after " << c.later;
        // Clearing a timed message also resets its duration to 0.
        EXPECT_EQ(hud.infoDuration, c.shown ? c.duration : 0);
    }
}

// A duration of zero or less leaves the start stamp at 5000 from the first call and stores
// duration 0.
TEST_F(HudFixture, UntimedMessageGoesAtTheNextTickAndKeepsTheStartStamp) {
    hud.showInfo("Welcome to 3D demo", 3000);
    ticks.advance(10);
    for (const std::int32_t duration : {0, -1, -5000}) {
        hud.showInfo("Bonus turns left:2", duration);
        EXPECT_EQ(hud.infoStart, 5000u) << duration;
        EXPECT_EQ(hud.infoDuration, 0) << duration;
        hud.update();
        EXPECT_EQ(messageText.text(), "") << duration;
    }
    // While the counter has not moved since the stamp, it stays one more step.
    ticks.set(7000);
    // Stamps the start at 7000, the counter's current value, so the untimed message below survives
    // an update at that same tick.
    hud.showInfo("x", 1);
    hud.showInfo("Bonus turns left:1", 0);
    hud.update();
    EXPECT_EQ(messageText.text(), "Bonus turns left:1");
}

TEST_F(HudFixture, EmptyTextWithOneClearsAtOnceAndStaysClear) {
    hud.showInfo("You won 3 bonus turns", 5000);
    // A duration of 1 with empty text clears the line at once, without waiting for update.
    hud.showInfo("", 1);
    EXPECT_EQ(messageText.text(), "");
    const auto revision = messageText.revision();
    ticks.advance(2);
    hud.update();
    hud.update();
    // An unchanged revision shows the updates did not write the already empty line again.
    EXPECT_EQ(messageText.revision(), revision) << "clearing an empty line changes nothing";
}

TEST_F(HudFixture, TitleTurnsOneDegreePerStepForever) {
    // Tilts the title's up and direction 0.349066 rad about the x axis, keeping them unit length
    // and at right angles, as the angle checks below need.
    title.setUp({0.0f, std::cos(0.349066f), std::sin(0.349066f)});
    title.setDirection({0.0f, -std::sin(0.349066f), std::cos(0.349066f)});
    title.setRecordedAngles(30.0f, -20.0f, 0.0f);
    QVector3D previous = title.direction();
    for (int step = 0; step < 1000; ++step) {
        hud.update();
        // The signed angle about the title's own up axis, right-handed.
        const QVector3D now = title.direction();
        // For unit vectors, the cross product projected on up gives the sine of the turn and the
        // dot product its cosine, so atan2 yields a signed angle in degrees.
        const double sine =
            QVector3D::dotProduct(QVector3D::crossProduct(previous, now), title.up());
        const double cosine = QVector3D::dotProduct(previous, now);
        ASSERT_NEAR(std::atan2(sine, cosine) * 180.0 / 3.14159265358979, 1.0, 1e-3)
            << "step " << step;
        previous = title.direction();
        // The turn angle must wrap and stay within plus or minus 180 over 1000 one-degree steps.
        ASSERT_LE(std::abs(title.turnAngle()), 180.0f);
    }
}

// playSoundCue forwards each name unchanged and in call order.
TEST_F(HudFixture, CuesGoToThePlayerByName) {
    hud.playSoundCue("spinStart");
    hud.playSoundCue("lineWon");
    EXPECT_EQ(cues.names, (std::vector<std::string>{"spinStart", "lineWon"}));
}

} // namespace
