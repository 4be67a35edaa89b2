// The game's pace on a simulated frame clock: a whole seeded game played as
// the frame loop plays it, the step clock saying how many steps each frame
// takes, at frame rates from a machine far too slow for the designed pace to
// a 144 Hz display.
//
// Below 60 frames a second the machine presents a frame every 1/rate of a
// second on a 60 Hz display (a compositor's client, not held to the blanks);
// at 60 Hz and above the frames wait for the blanks, the pacing asking for
// each (engine/timing/FramePacing) as the frame driver does. The presentation
// times the loop reads jitter. Each step reads the tick counter at the time
// it stands for, as the window's steps do.
#include "engine/sound/CuePlayer.h"
#include "engine/timing/FramePacing.h"
#include "engine/timing/RandomGenerator.h"
#include "engine/timing/StepClock.h"
#include "engine/timing/TickCounter.h"
#include "game/Game.h"
#include "game/GridDeal.h"
#include "scene/CardBoard.h"
#include "scene/GameMedia.h"
#include "scene/GameScene.h"
#include "tests/support/WinningSeed.h"
#include "ui/Hud.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::StepClock;

constexpr std::uint32_t kStartTicks = 5000;
constexpr double kDrawTime = 0.002; // on a fast display, a frame drawn well within a blank

const scene::GameMedia& media() {
    static const scene::GameMedia loaded = scene::loadMedia();
    return loaded;
}

// What a player sees and hears, in order: each cue, and each change of the message line.
struct Recorder final : engine::CuePlayer {
    void playCue(std::string_view name) override { events.push_back("cue " + std::string(name)); }
    std::vector<std::string> events;
};

// A display and a machine: how fast frames come, and when.
struct Machine {
    double framesPerSecond;
    double jitter;       // of the presentation times the loop reads, either way, in seconds
    bool keepsUp = true; // whether four steps a frame are enough for 60 a second
};

void PrintTo(const Machine& machine, std::ostream* out) {
    *out << machine.framesPerSecond << " frames a second";
}

std::string nameOf(const ::testing::TestParamInfo<Machine>& info) {
    return std::to_string(std::lround(info.param.framesPerSecond)) + "fps";
}

// The frame loop over a whole game, on a simulated clock.
class SimulatedLoop {
public:
    explicit SimulatedLoop(const Machine& machine)
        : m_machine(machine), m_scene(scene::createGameScene(media())),
          m_hud(*m_scene->messageText, *m_scene->title, m_stepTicks, m_recorder),
          m_game(*m_scene, m_hud, m_stepTicks, m_random) {
        m_random.seed(testsupport::seedWinning(2));
        scene::buildCardBoard(*m_scene);
        m_game.startMainSide();
        m_hud.showInfo(ui::Phrase::Welcome, 0, 3000);
        m_lastMessage = m_scene->messageText->text();
        m_recorder.events.push_back("message " + m_lastMessage);
        const double rate = fastDisplay() ? machine.framesPerSecond : 60.0;
        m_pacing.setDisplay(rate, true);
        m_stepClock.setDisplay(rate, true);
    }

    // Presents the next frame and takes its steps; stall: seconds the frame comes late.
    void frame(double stall = 0.0) {
        double shown = 0.0;
        if (fastDisplay()) {
            const double rate = m_machine.framesPerSecond;
            const double blank = std::floor((m_askAt + kDrawTime + stall) * rate + 1e-9) + 1.0;
            shown = blank / rate;
        } else {
            m_presented += 1.0 / m_machine.framesPerSecond + stall;
            shown = m_presented;
        }
        const double now = shown + m_jitter(m_noise) * m_machine.jitter;
        m_frameTimes.push_back(now);
        const int steps = m_stepClock.stepsDue(now);
        m_stepsPerFrame.push_back(steps);
        m_ticks.set(kStartTicks + static_cast<std::uint32_t>(std::lround(now * 1000.0)));
        for (int i = 0; i < steps; ++i) {
            const double lag = (steps - 1 - i) * StepClock::kStepPeriod;
            m_stepTicks.setLag(static_cast<std::uint32_t>(std::lround(lag * 1000.0)));
            const bool spinning = m_game.state() == game::GameState::MainSpin;
            m_game.stepGame();
            m_stepTicks.setLag(0);
            const long long step = m_stepClock.stepsTaken() - steps + 1 + i;
            m_stepTimes.push_back(m_stepClock.timeOfStep(step));
            if (m_game.state() == game::GameState::MainSpin && !spinning) {
                m_spinFirstStep = step;
                m_spinStartTime = m_stepTimes.back();
            } else if (spinning && m_game.state() != game::GameState::MainSpin) {
                m_spinSteps = step - m_spinFirstStep;
                m_spinSeconds = m_stepTimes.back() - m_spinStartTime;
            }
            const std::string& message = m_scene->messageText->text();
            if (message != m_lastMessage) {
                m_lastMessage = message;
                m_recorder.events.push_back("message " + message);
            }
        }
        m_askAt = m_pacing.nextFrameAt(now);
    }

    // Plays a whole game: a spin that wins two bonus turns, both bonus
    // spins, back to the main side. The player asks for each spin half a
    // second after the game has come to wait for it, between frames, as
    // input comes.
    void playWholeGame() {
        constexpr double kReaction = 0.5;
        double waitingSince = -1.0;
        bool onBonusSide = false;
        for (int frames = 0; frames < 10000; ++frames) {
            frame();
            const game::GameState state = m_game.state();
            const bool waiting =
                state == game::GameState::AwaitMainSpin || state == game::GameState::AwaitBonusSpin;
            onBonusSide = onBonusSide || state == game::GameState::AwaitBonusSpin;
            if (onBonusSide && state == game::GameState::AwaitMainSpin) {
                return;
            }
            if (!waiting) {
                waitingSince = -1.0;
            } else if (waitingSince < 0.0) {
                waitingSince = m_frameTimes.back();
            } else if (m_frameTimes.back() - waitingSince >= kReaction + 3.0 * !m_spun) {
                m_spun = true;
                m_game.requestSpin();
            }
        }
        FAIL() << "the game did not come back to the main side";
    }

    bool fastDisplay() const { return m_machine.framesPerSecond >= 60.0; }
    game::Game& game() { return m_game; }
    const std::vector<std::string>& events() const { return m_recorder.events; }
    const std::vector<double>& frameTimes() const { return m_frameTimes; }
    const std::vector<double>& stepTimes() const { return m_stepTimes; }
    const std::vector<int>& stepsPerFrame() const { return m_stepsPerFrame; }
    long long spinSteps() const { return m_spinSteps; }
    double spinSeconds() const { return m_spinSeconds; }

private:
    Machine m_machine;
    engine::ManualTickCounter m_ticks{kStartTicks};
    engine::StepTickCounter m_stepTicks{m_ticks};
    engine::RandomGenerator m_random;
    Recorder m_recorder;
    std::unique_ptr<scene::GameScene> m_scene;
    ui::Hud m_hud;
    game::Game m_game;
    engine::FramePacing m_pacing;
    StepClock m_stepClock;
    std::mt19937 m_noise{7};
    std::uniform_real_distribution<double> m_jitter{-1.0, 1.0};
    double m_askAt = 0.0;
    double m_presented = 0.0;
    bool m_spun = false; // the first spin waits for the welcome to go
    std::string m_lastMessage;
    std::vector<double> m_frameTimes;
    std::vector<double> m_stepTimes;
    std::vector<int> m_stepsPerFrame;
    long long m_spinFirstStep = 0;
    double m_spinStartTime = 0.0;
    long long m_spinSteps = 0;
    double m_spinSeconds = 0.0;
};

// The fewest and the most steps that fell due in any second wholly in the
// run from its first step on, after the one that starts the second.
std::pair<int, int> stepsPerSecondRange(const std::vector<double>& stepTimes,
                                        std::size_t from = 0) {
    int fewest = 1 << 30;
    int most = 0;
    for (std::size_t first = from; first < stepTimes.size(); ++first) {
        const auto end = std::upper_bound(stepTimes.begin() + static_cast<long>(first),
                                          stepTimes.end(), stepTimes[first] + 1.0);
        if (end == stepTimes.end()) {
            break;
        }
        const int steps = static_cast<int>(end - stepTimes.begin() - static_cast<long>(first)) - 1;
        fewest = std::min(fewest, steps);
        most = std::max(most, steps);
    }
    return {fewest, most};
}

class GamePace : public ::testing::TestWithParam<Machine> {};

// Sixty steps in every second where four a frame are enough, a spin of 81
// steps in 1.35 s, no frame over the bound; and the cues and messages of the
// whole game exactly those of one step a frame at 60 Hz, once each, in order.
TEST_P(GamePace, KeepsTheDesignedPaceAndEveryEffectOfAWholeGame) {
    const Machine& machine = GetParam();
    SimulatedLoop reference({60.0, 0.0});
    reference.playWholeGame();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const std::vector<int>& referenceSteps = reference.stepsPerFrame();
    ASSERT_TRUE(std::all_of(referenceSteps.begin() + 1, referenceSteps.end(),
                            [](int steps) { return steps == 1; }));

    SimulatedLoop loop(machine);
    loop.playWholeGame();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    const std::vector<int>& steps = loop.stepsPerFrame();
    EXPECT_LE(*std::max_element(steps.begin(), steps.end()), StepClock::kMostStepsPerFrame);
    const auto [fewest, most] = stepsPerSecondRange(loop.stepTimes());
    const double designed =
        machine.keepsUp ? 60.0 : StepClock::kMostStepsPerFrame * machine.framesPerSecond;
    EXPECT_GE(fewest, designed - 1.0);
    EXPECT_LE(most, designed + 1.0);

    EXPECT_EQ(loop.spinSteps(), 81);
    if (machine.keepsUp) {
        EXPECT_NEAR(loop.spinSeconds(), 1.35, 1.35 * 0.03);
    } else {
        EXPECT_GT(loop.spinSeconds(), 1.35 * 1.1) << "slower, not jumping";
    }
    EXPECT_EQ(loop.events(), reference.events());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, GamePace,
                         ::testing::Values(Machine{12.0, 0.002, false}, Machine{15.0, 0.002},
                                           Machine{20.0, 0.002}, Machine{24.0, 0.002},
                                           Machine{30.0, 0.002}, Machine{45.0, 0.002},
                                           Machine{59.0, 0.002}, Machine{60.0, 0.003},
                                           Machine{75.0, 0.001}, Machine{144.0, 0.001}),
                         nameOf);

// A frame that comes 2 s late (a window dragged, a machine resumed) takes no
// more steps than the bound: the time lost is not made up, and the pace goes
// on after it.
TEST_P(GamePace, AStallOfTwoSecondsIsNotMadeUpInABurst) {
    const Machine& machine = GetParam();
    SimulatedLoop loop(machine);
    for (int i = 0; i < machine.framesPerSecond; ++i) {
        loop.frame();
    }
    const std::size_t stalledFrame = loop.stepsPerFrame().size();
    const std::size_t stepsBefore = loop.stepTimes().size();
    loop.frame(2.0);
    for (int i = 0; i < 2 * machine.framesPerSecond; ++i) {
        loop.frame();
    }
    EXPECT_LE(loop.stepsPerFrame()[stalledFrame], StepClock::kMostStepsPerFrame)
        << "the frame after the stall";
    const std::vector<double>& times = loop.stepTimes();
    EXPECT_GT(times[stepsBefore] - times[stepsBefore - 1], 1.9) << "the time lost";
    const auto [fewest, most] = stepsPerSecondRange(times, stepsBefore);
    const double designed =
        machine.keepsUp ? 60.0 : StepClock::kMostStepsPerFrame * machine.framesPerSecond;
    EXPECT_GE(fewest, designed - 1.0) << "after the stall";
    EXPECT_LE(most, designed + 1.0) << "after the stall";
}

} // namespace
