// Reduced motion, step by step: the same game as with full motion, draw for
// draw, cue for cue and message for message, with its short animations in
// fixed numbers of steps. Two games run side by side from the same seed on
// real scenes, with manual tick counters and cue recorders.
#include "game/Game.h"

#include "engine/sound/CuePlayer.h"
#include "engine/timing/RandomGenerator.h"
#include "engine/timing/TickCounter.h"
#include "scene/CardBoard.h"
#include "scene/GameMedia.h"
#include "scene/GameScene.h"
#include "ui/Hud.h"

#include <QMatrix4x4>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kFrameMs = 16;

const scene::GameMedia& media() {
    static const scene::GameMedia loaded = scene::loadMedia();
    return loaded;
}

// A seed whose first draw from the prize table gives n winning lines.
std::uint32_t seedForLines(std::uint8_t n) {
    for (std::uint32_t seed = 1; seed < 1000000; ++seed) {
        engine::RandomGenerator random(seed);
        if (game::prizeForDraw(random.nextBelow(game::kPrizeDrawRange)) == n) {
            return seed;
        }
    }
    ADD_FAILURE() << "no seed draws " << int{n} << " lines";
    return 0;
}

bool near(const QVector3D& a, const QVector3D& b) {
    return (a - b).length() <= 2e-3f;
}

// What the player hears and reads, and where the game is, in the order it happens.
struct Event {
    enum Kind { Cue, Message, State } kind;
    std::string what;
    bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Event& event) {
    static constexpr const char* kKinds[] = {"cue", "message", "state"};
    return out << kKinds[event.kind] << " " << event.what;
}

struct CueRecorder final : engine::CuePlayer {
    void playCue(std::string_view name) override {
        events->push_back({Event::Cue, std::string(name)});
    }
    std::vector<Event>* events = nullptr;
};

// One game on its own scene, clock and seed.
struct Session {
    explicit Session(bool reduced) {
        cues.events = &events;
        scene::buildCardBoard(*scene);
        game.setReducedMotion(reduced);
        game.startMainSide();
    }

    void step() {
        const std::string text = scene->messageText->text();
        const game::GameState state = game.state();
        ticks.advance(kFrameMs);
        game.stepGame();
        ++steps;
        if (scene->messageText->text() != text) {
            events.push_back({Event::Message, scene->messageText->text()});
        }
        if (game.state() != state) {
            events.push_back({Event::State, std::to_string(game::stateNumber(game.state()))});
        }
    }

    // Steps while the game stays in state; returns the number of steps.
    int stepThrough(game::GameState state) {
        int taken = 0;
        while (game.state() == state && taken < 100000) {
            step();
            ++taken;
        }
        return taken;
    }

    void spinWithLines(std::uint8_t n) {
        random.seed(seedForLines(n));
        game.requestSpin();
    }

    // Plays on, taking every bonus spin, until the game waits on the main side.
    void playBackToMainSide() {
        do {
            if (game.state() == game::GameState::AwaitBonusSpin) {
                game.requestSpin();
            }
            step();
        } while (game.state() != game::GameState::AwaitMainSpin && steps < 100000);
    }

    // The face of card i that looks toward the board's +Z, where the camera is.
    const std::string& visiblePicture(int i) const {
        const scene::CardFaces& faces = scene->cardFace[i];
        const QMatrix4x4 toBoard =
            scene->board->absoluteMatrix().inverted() * faces.front->absoluteMatrix();
        const bool front = toBoard.mapVector({0.0f, 0.0f, 1.0f}).z() > 0.0f;
        return (front ? faces.front : faces.back)->material().libMaterialName();
    }

    std::vector<int> enlargedCards() const {
        std::vector<int> cells;
        for (int i = 0; i < 9; ++i) {
            if (scene->cardPivot[i]->scale().x() > 1.4f) {
                cells.push_back(i);
            }
        }
        return cells;
    }

    std::vector<Event> events;
    CueRecorder cues;
    engine::ManualTickCounter ticks{100000};
    engine::RandomGenerator random{1};
    int steps = 0;
    std::unique_ptr<scene::GameScene> scene = scene::createGameScene(media());
    ui::Hud hud{*scene->messageText, *scene->title, ticks, cues};
    game::Game game{*scene, hud, ticks, random};
};

// How many steps each part of a round takes, step by step, from the step that
// enters a state to the step that leaves it.
struct Durations {
    std::vector<int> mainSpin, reelSpins, boardTurns;
};

// Plays a main spin that wins n lines, and every bonus spin, to the main side,
// checking on the way what reduced motion keeps still.
Durations playRound(Session& s, std::uint8_t n) {
    Durations took;
    s.spinWithLines(n);
    s.step();
    const float titleAngle = s.scene->title->turnAngle();
    const bool reduced = s.game.reducedMotion();
    took.mainSpin.push_back(s.stepThrough(game::GameState::MainSpin));
    while (s.game.state() != game::GameState::AwaitMainSpin && s.steps < 100000) {
        if (s.game.state() == game::GameState::AwaitBonusSpin) {
            s.game.requestSpin();
            s.step();
            took.reelSpins.push_back(s.stepThrough(game::GameState::ReelSpin));
        } else if (s.game.state() == game::GameState::BoardTurn) {
            took.boardTurns.push_back(s.stepThrough(game::GameState::BoardTurn));
        } else if (s.game.state() == game::GameState::Celebrate && reduced) {
            const QVector3D facing = s.scene->cardPivot[4]->direction();
            s.step();
            EXPECT_EQ(s.scene->cardPivot[4]->direction(), facing) << "a marked line stays still";
        } else {
            s.step();
        }
    }
    EXPECT_EQ(s.scene->title->turnAngle() == titleAngle, reduced) << "the title stands still";
    EXPECT_FALSE(s.scene->boardVeil->isVisible());
    EXPECT_TRUE(s.enlargedCards().empty());
    return took;
}

class SameGame : public ::testing::TestWithParam<int> {};

TEST_P(SameGame, ReducedMotionPlaysTheSameRoundInShortAnimations) {
    const auto n = static_cast<std::uint8_t>(GetParam());
    Session normal(false);
    Session reduced(true);
    const Durations full = playRound(normal, n);
    const Durations shortened = playRound(reduced, n);

    EXPECT_EQ(reduced.events, normal.events);
    EXPECT_EQ(reduced.random.nextBelow(1u << 30), normal.random.nextBelow(1u << 30))
        << "no draw more, none fewer";
    EXPECT_EQ(reduced.game.bonusTurns(), 0);
    // The board, the cards and the reels end where full motion leaves them.
    EXPECT_TRUE(near(reduced.scene->board->direction(), normal.scene->board->direction()));
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(
            near(reduced.scene->cardPivot[i]->direction(), normal.scene->cardPivot[i]->direction()))
            << "card " << i;
        EXPECT_TRUE(near(reduced.scene->cardPivot[i]->up(), normal.scene->cardPivot[i]->up()));
        EXPECT_EQ(reduced.visiblePicture(i), normal.visiblePicture(i)) << "card " << i;
        EXPECT_TRUE(near(reduced.scene->reels[i]->direction(), normal.scene->reels[i]->direction()))
            << "reel " << i + 1;
    }

    EXPECT_EQ(full.mainSpin, std::vector<int>{81});
    EXPECT_EQ(shortened.mainSpin, std::vector<int>{12});
    EXPECT_EQ(shortened.reelSpins, std::vector<int>(n, 2));
    EXPECT_EQ(shortened.boardTurns, std::vector<int>(n > 0 ? 2 : 0, 18));
    EXPECT_EQ(full.boardTurns, std::vector<int>(n > 0 ? 2 : 0, 36));
}

INSTANTIATE_TEST_SUITE_P(WonLines, SameGame, ::testing::Values(0, 1, 3, 8));

TEST(ReducedMotion, CardsTakeTheirNewFacesEdgeOnInOneShortHalfTurn) {
    Session s(true);
    std::array<QVector3D, 9> start;
    for (int i = 0; i < 9; ++i) {
        start[i] = s.scene->cardPivot[i]->direction();
    }
    s.spinWithLines(0);
    s.step();
    for (const scene::CardFaces& faces : s.scene->cardFace) {
        faces.front->material().setLibMaterialName("none yet");
    }
    std::vector<int> facesPutOnAt;
    for (int step = 1; s.game.state() == game::GameState::MainSpin && step <= 20; ++step) {
        std::array<float, 9> before;
        for (int i = 0; i < 9; ++i) {
            before[i] = s.scene->cardPivot[i]->pitchAngle();
        }
        s.step();
        for (int i = 0; i < 9; ++i) {
            EXPECT_NEAR(engine::normalizedDegrees(s.scene->cardPivot[i]->pitchAngle() - before[i]),
                        -15.0f, 1e-3f)
                << "card " << i << " step " << step;
        }
        if (s.scene->cardFace[0].front->material().libMaterialName() != "none yet") {
            facesPutOnAt.push_back(step);
            s.scene->cardFace[0].front->material().setLibMaterialName("none yet");
        }
    }
    EXPECT_EQ(facesPutOnAt, std::vector<int>{6});
    EXPECT_EQ(s.game.state(), game::GameState::AwaitMainSpin);
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(near(s.scene->cardPivot[i]->direction(), -start[i])) << "card " << i;
    }
}

TEST(ReducedMotion, WinningLinesAreMarkedInTurnForTheirBeats) {
    Session s(true);
    s.spinWithLines(3);
    while (s.game.state() != game::GameState::Celebrate) {
        s.step();
    }
    std::vector<int> markedLines;
    while (s.game.state() == game::GameState::Celebrate) {
        s.step();
        const game::GameVariables& v = s.game.variables();
        const bool marking =
            s.game.state() == game::GameState::Celebrate && v.lineSwings >= 1 && v.lineSwings < 21;
        std::vector<int> expected;
        if (marking) {
            expected.assign(game::kLines[v.celebratedLine - 1].begin(),
                            game::kLines[v.celebratedLine - 1].end());
            std::ranges::sort(expected);
            if (markedLines.empty() || markedLines.back() != v.celebratedLine) {
                markedLines.push_back(v.celebratedLine);
            }
        }
        EXPECT_EQ(s.enlargedCards(), expected)
            << "line " << v.celebratedLine << " beat " << v.lineSwings;
    }
    std::vector<int> winning;
    for (std::uint8_t k = 1; k <= 8; ++k) {
        if (s.game.isWinningLine(k)) {
            winning.push_back(k);
        }
    }
    EXPECT_EQ(markedLines, winning);
}

// The veil covers the board in 9 steps, the board takes its other side at
// once while covered, and the veil lifts in 9 more.
TEST(ReducedMotion, BoardChangesSidesBehindTheVeil) {
    Session s(true);
    s.spinWithLines(1);
    while (s.game.state() != game::GameState::BoardTurn) {
        s.step();
    }
    const QVector3D facing = s.scene->board->direction();
    std::vector<float> opacity;
    std::vector<int> turnedAt;
    while (s.game.state() == game::GameState::BoardTurn) {
        const QVector3D before = s.scene->board->direction();
        s.step();
        const engine::Plane& veil = *s.scene->boardVeil;
        opacity.push_back(veil.isVisible() ? veil.material().effective().diffuse.w() : 0.0f);
        if (!near(s.scene->board->direction(), before)) {
            turnedAt.push_back(static_cast<int>(opacity.size()));
        }
    }
    std::vector<float> expected;
    for (const int covered : {1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}) {
        expected.push_back(static_cast<float>(covered) / 9.0f);
    }
    EXPECT_EQ(opacity, expected);
    EXPECT_EQ(turnedAt, std::vector<int>{9});
    EXPECT_TRUE(near(s.scene->board->direction(), -facing));
    EXPECT_EQ(s.game.variables().boardTurn, 180);
}

// Switching during a spin: the spin finishes as it began; the title stops at once.
TEST(ReducedMotion, AnAnimationUnderWayFinishesInTheMotionItBegan) {
    for (const bool reducedAtStart : {false, true}) {
        SCOPED_TRACE(reducedAtStart ? "switched off" : "switched on");
        Session s(reducedAtStart);
        s.spinWithLines(0);
        s.step();
        s.step();
        s.game.setReducedMotion(!reducedAtStart);
        const float title = s.scene->title->turnAngle();
        const int left = s.stepThrough(game::GameState::MainSpin);
        EXPECT_EQ(left, reducedAtStart ? 11 : 80);
        EXPECT_EQ(s.scene->title->turnAngle() == title, !reducedAtStart);
        s.spinWithLines(0);
        s.step();
        EXPECT_EQ(s.stepThrough(game::GameState::MainSpin), reducedAtStart ? 81 : 12);
    }
}

} // namespace
