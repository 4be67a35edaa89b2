// The game state machine, driven step by step on a real scene with a manual
// tick counter, a fixed seed and a recorder in place of the sound output.
#include "game/Game.h"

#include "scene/CardBoard.h"
#include "scene/GameMedia.h"
#include "scene/GameScene.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Value of the manual tick counter when each fixture is built; PauseTest also starts from it as
// its case far from the 32-bit wrap.
constexpr std::uint32_t kStartTicks = 100000;
// stepFrame advances by the fixture's frameMs, which starts at this value; the checks at the pause
// and before the last reel spin use this constant directly, so they assume frameMs was left at 16.
constexpr std::uint32_t kFrameMs = 16; // about 60 frames a second

// The media are loaded on the first call only and then shared by every test in this binary, since
// a function-local static is initialised once.
const scene::GameMedia& media() {
    static const scene::GameMedia media = scene::loadMedia();
    return media;
}

// A seed whose first draw from the prize table gives n winning lines.
std::uint32_t seedForLines(std::uint8_t n) {
    // Linear search upward from seed 1: the result is the smallest seed whose first
    // nextBelow(kPrizeDrawRange) maps to n through prizeForDraw; spinWithLines then asserts that
    // the game's own draw agrees.
    for (std::uint32_t seed = 1; seed < 1000000; ++seed) {
        engine::RandomGenerator random(seed);
        if (game::prizeForDraw(random.nextBelow(game::kPrizeDrawRange)) == n) {
            return seed;
        }
    }
    // ADD_FAILURE is non-fatal, so the caller goes on with seed 0.
    ADD_FAILURE() << "no seed draws " << int{n} << " lines";
    return 0;
}

// Compares by the Euclidean length of the difference, so the tolerance is a distance, not a
// per-component bound.
bool near(const QVector3D& a, const QVector3D& b, float tolerance = 1e-3f) {
    return (a - b).length() <= tolerance;
}

// Everything the game keeps, for checking that a step or a request changed nothing.
game::GameVariables vars(const game::Game& g) {
    // Returns by value, so the snapshot stays fixed while the game goes on; comparisons rely on
    // GameVariables' equality operator.
    return g.variables();
}

// The defaulted comparison is exact, component by component; the celebration test counts any
// change at all as a move, while rotation checks use near() instead.
struct Orientation {
    QVector3D direction;
    QVector3D up;
    bool operator==(const Orientation&) const = default;
};

Orientation orientationOf(const engine::SceneObject& object) {
    return {object.direction(), object.up()};
}

// Keeps the names of the cues the game asks for.
struct CueRecorder final : engine::CuePlayer {
    explicit CueRecorder(std::vector<std::string>& names) : names(names) {}
    void playCue(std::string_view name) override { names.emplace_back(name); }
    std::vector<std::string>& names;
};

class GameTest : public ::testing::Test {
protected:
    // Members are built in declaration order, not initializer order: ticks, random, cues and
    // cueRecorder exist before scene, and scene before hud and game, which are given objects from
    // it. The repaint callback only counts calls. The card board is built before startMainSide,
    // which leaves the game waiting for a main spin.
    GameTest()
        : scene(scene::createGameScene(media())),
          hud(*scene->messageText, *scene->title, ticks, cueRecorder),
          game(*scene, hud, ticks, random, [this] { ++repaints; }) {
        scene::buildCardBoard(*scene);
        game.startMainSide();
    }

    // One frame: time moves on, then the game steps.
    void stepFrame() {
        // Time moves first, so the step sees a tick counter already frameMs later; with frameMs at
        // 0 only explicit advance or set calls move time.
        ticks.advance(frameMs);
        game.stepGame();
    }

    // Steps while the game stays in state; returns the number of steps.
    int stepThrough(game::GameState state) {
        int steps = 0;
        // The 100000 cap ends the loop if the state never changes; the caller then sees the game
        // still in that state.
        while (game.state() == state && steps < 100000) {
            stepFrame();
            ++steps;
        }
        return steps;
    }

    // Starts a main spin whose draw gives n winning lines.
    void spinWithLines(std::uint8_t n) {
        // Reseeding right before the request makes the request's draw start from that seed. The
        // ASSERTs return from this helper only, so the calling test keeps running after a failure.
        random.seed(seedForLines(n));
        game.requestSpin();
        ASSERT_EQ(game.state(), game::GameState::StartMainSpin);
        // The bonus turns are already set by the request itself, before any step.
        ASSERT_EQ(game.bonusTurns(), n);
    }

    // Plays on, taking every bonus spin, until the game waits on the main side.
    void playBackToMainSide() {
        // Bonus spins are requested whenever the game waits for one; after a spin without a win
        // the state is already AwaitMainSpin and this returns at once without a step.
        for (int steps = 0; steps < 100000; ++steps) {
            if (game.state() == game::GameState::AwaitMainSpin) {
                return;
            }
            if (game.state() == game::GameState::AwaitBonusSpin) {
                game.requestSpin();
            }
            stepFrame();
        }
        // FAIL returns from this helper only; the calling test goes on.
        FAIL() << "the game did not come back to the main side";
    }

    // Steps through a board turn, checking every step; returns the number of steps.
    int turnBoard() {
        // Each step must turn the board by 5 degrees, call the repaint callback once and raise
        // boardTurn by 5, so 36 steps make the 180 degrees the tests expect; the cap of 100 bounds
        // a turn that never ends.
        int steps = 0;
        while (game.state() == game::GameState::BoardTurn && steps < 100) {
            const float before = scene->board->turnAngle();
            const int repaintsBefore = repaints;
            stepFrame();
            ++steps;
            // Always the same way round.
            EXPECT_NEAR(engine::normalizedDegrees(scene->board->turnAngle() - before), 5.0f, 1e-4f);
            EXPECT_EQ(repaints, repaintsBefore + 1);
            EXPECT_EQ(game.variables().boardTurn, 5 * steps);
            EXPECT_EQ(text(), "");
        }
        return steps;
    }

    const std::string& text() const { return scene->messageText->text(); }

    // Snapshot of the nine card pivots, index i matching grid()[i] and cardFace[i].
    std::array<Orientation, 9> cards() const {
        std::array<Orientation, 9> cards;
        for (int i = 0; i < 9; ++i) {
            cards[i] = orientationOf(*scene->cardPivot[i]);
        }
        return cards;
    }

    // The facing of a card face in the board's frame.
    QVector3D facingOnBoard(const engine::SceneObject& face) const {
        // The inverse of the board's absolute matrix times the face's absolute matrix maps face
        // coordinates into board coordinates; mapVector drops translation, so the face's local +Z
        // becomes its normal as seen from the board.
        const QMatrix4x4 toBoard =
            scene->board->absoluteMatrix().inverted() * face.absoluteMatrix();
        return toBoard.mapVector({0.0f, 0.0f, 1.0f}).normalized();
    }

    // The face of card i that looks toward the board's +Z, where the camera is.
    const engine::Plane& visibleFace(int i) const {
        const scene::CardFaces& faces = scene->cardFace[i];
        // A face turned away gives a negative z, so one of front and back is picked even after a
        // half flip; a face seen edge-on, with z of 0, counts as back.
        return facingOnBoard(*faces.front).z() > 0.0f ? *faces.front : *faces.back;
    }

    engine::ManualTickCounter ticks{kStartTicks};
    // Seed 1 only until spinWithLines reseeds; copies of this generator are taken to predict or
    // check later draws.
    engine::RandomGenerator random{1};
    // Read on every stepFrame, so a test may set it to 0 and drive time by hand.
    std::uint32_t frameMs = kFrameMs;
    std::vector<std::string> cues;
    CueRecorder cueRecorder{cues};
    // Raised by the game's repaint callback; the tests expect calls only on board-turn steps.
    int repaints = 0;
    // Owned here and destroyed after game and hud, which are declared later and so destroyed
    // first.
    std::unique_ptr<scene::GameScene> scene;
    ui::Hud hud;
    game::Game game;
};

TEST_F(GameTest, StartsOnTheMainSideWithABoardWithoutWinningLines) {
    EXPECT_EQ(game.side(), game::Side::Main);
    EXPECT_EQ(game.state(), game::GameState::AwaitMainSpin);
    EXPECT_EQ(game.variables().winCount, 0);
    EXPECT_EQ(game.bonusTurns(), 0);
    // Grid value 0 shows clover on the front face, any other value hat.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(scene->cardFace[i].front->material().libMaterialName(),
                  game.grid()[i] == 0 ? "clover" : "hat");
    }
}

// Each round restores a waiting main side with no turns, then compares the game with drawOutcome
// replayed from a fresh generator with the same seed; equal grid, line sums and turns right after
// the request show the whole draw and deal happen inside requestSpin.
TEST_F(GameTest, MainSpinRequestDrawsAndDealsAtOnceInTheDrawOrder) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        game::GameVariables waiting = game.variables();
        waiting.state = game::GameState::AwaitMainSpin;
        waiting.bonusTurns = 0;
        game.restore(waiting);
        random.seed(seed);
        game.requestSpin();
        ASSERT_EQ(game.state(), game::GameState::StartMainSpin);

        engine::RandomGenerator replay(seed);
        const game::Outcome outcome = game::drawOutcome(replay);
        ASSERT_EQ(game.bonusTurns(), outcome.bonusTurns) << "seed " << seed;
        // winCount is expected to equal the bonus turns for every seed tried.
        ASSERT_EQ(game.bonusTurns(), game.variables().winCount) << "seed " << seed;
        ASSERT_EQ(game.grid(), outcome.deal.grid) << "seed " << seed;
        ASSERT_EQ(game.variables().lineSums, outcome.deal.lineSum) << "seed " << seed;
    }
}

TEST_F(GameTest, SpinWithoutWinFlipsTheCardsHalfATurnInEightyOneSteps) {
    const std::array<Orientation, 9> start = cards();
    const QVector3D boardFacing = scene->board->direction();
    spinWithLines(0);

    // Unknown names on every face show when, and how often, the faces are put on.
    const auto markFaces = [this] {
        for (const scene::CardFaces& faces : scene->cardFace) {
            faces.front->material().setLibMaterialName("none yet");
            faces.back->material().setLibMaterialName("none yet");
        }
    };
    markFaces();

    // The first step leaves StartMainSpin and gives every card the same start speed of 40.5.
    stepFrame();
    EXPECT_EQ(game.state(), game::GameState::MainSpin);
    EXPECT_EQ(game.variables().spinSpeed, (std::array<float, 9>{40.5f, 40.5f, 40.5f, 40.5f, 40.5f,
                                                                40.5f, 40.5f, 40.5f, 40.5f}));

    std::array<double, 9> pitched{};
    std::vector<int> facesPutOnAt;
    int steps = 0;
    while (game.state() == game::GameState::MainSpin && steps < 1000) {
        std::array<float, 9> before;
        for (int i = 0; i < 9; ++i) {
            before[i] = scene->cardPivot[i]->pitchAngle();
        }
        game.requestSpin(); // ignored, and not kept for later
        stepFrame();
        ++steps;
        for (int i = 0; i < 9; ++i) {
            pitched[i] += engine::normalizedDegrees(scene->cardPivot[i]->pitchAngle() - before[i]);
        }
        // The sentinel is checked on card 0 only; once it changes, all eighteen faces must carry
        // the dealt symbols, the front the grid's and the back the other one, and the sentinel is
        // put back to catch any second change.
        if (scene->cardFace[0].front->material().libMaterialName() != "none yet") {
            facesPutOnAt.push_back(steps);
            for (int i = 0; i < 9; ++i) {
                const bool clover = game.grid()[i] == 0;
                EXPECT_EQ(scene->cardFace[i].front->material().libMaterialName(),
                          clover ? "clover" : "hat");
                EXPECT_EQ(scene->cardFace[i].back->material().libMaterialName(),
                          clover ? "hat" : "clover");
            }
            markFaces();
        }
        EXPECT_EQ(text(), "") << "step " << steps;
    }
    // 81 steps for a total of -1620 degrees, 20 degrees a step on average; 1620 is four whole
    // turns plus 180, which is why each card ends half turned.
    EXPECT_EQ(steps, 81);
    EXPECT_EQ(game.state(), game::GameState::AwaitMainSpin);
    EXPECT_EQ(game.variables().spinTicks, 81);
    // The faces change exactly once, on the tenth spin step, not at the start of the spin.
    EXPECT_EQ(facesPutOnAt, std::vector<int>{10});

    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(pitched[i], -1620.0, 1e-3) << "card " << i;
        // Half a turn about the card's own side axis: facing and up reversed.
        const Orientation now = orientationOf(*scene->cardPivot[i]);
        EXPECT_TRUE(near(now.direction, -start[i].direction)) << "card " << i;
        EXPECT_TRUE(near(now.up, -start[i].up)) << "card " << i;
    }

    // Thirty idle frames check that the requests ignored during the spin did not start a new spin
    // later.
    for (int i = 0; i < 30; ++i) {
        stepFrame();
    }
    EXPECT_EQ(game.state(), game::GameState::AwaitMainSpin);
    EXPECT_EQ(cues, std::vector<std::string>{"spinStart"});
    EXPECT_EQ(text(), "");
    EXPECT_EQ(repaints, 0);
    // The board's facing compares exactly, since a main spin moves only the cards.
    EXPECT_EQ(scene->board->direction(), boardFacing);
}

// A main spin with n winning lines, all the way to the bonus side.
class WinningSpinTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(WinningSpinTest, CelebratesTurnsTheBoardAndWaitsOnTheBonusSide) {
    const auto n = static_cast<std::uint8_t>(GetParam());
    const std::string won =
        "You won " + std::to_string(n) + (n == 1 ? " bonus turn" : " bonus turns");
    const Orientation boardStart = orientationOf(*scene->board);
    spinWithLines(n);
    std::vector<int> winningLines;
    // Lines are numbered 1 to 8 here, while kLines is indexed from 0.
    for (std::uint8_t k = 1; k <= 8; ++k) {
        if (game.isWinningLine(k)) {
            winningLines.push_back(k);
        }
    }
    ASSERT_EQ(winningLines.size(), std::size_t{n});

    stepFrame();
    EXPECT_EQ(cues, std::vector<std::string>{"spinStart"});
    // 81 steps again, whatever the number of winning lines.
    EXPECT_EQ(stepThrough(game::GameState::MainSpin), 81);

    // The last spin step starts the celebration.
    EXPECT_EQ(game.state(), game::GameState::Celebrate);
    // The celebration walks the lines from 1, winning or not, with no swing done yet; the win cue
    // and the 5000 ms message come on the same step.
    EXPECT_EQ(game.variables().celebratedLine, 1);
    EXPECT_EQ(game.variables().lineSwings, 0);
    EXPECT_EQ(cues, (std::vector<std::string>{"spinStart", "lineWon"}));
    EXPECT_EQ(text(), won);
    EXPECT_EQ(hud.infoDuration, 5000);
    EXPECT_EQ(hud.infoStart, ticks.ticks());

    // Each step of the celebration moves the cards of at most one line, by 10
    // degrees about their own up axes: +10 first, then turn about.
    const std::array<Orientation, 9> cardsBefore = cards();
    std::vector<int> swungLines;
    int expectedSign = +1;
    // Tick of the step on which the last winning line was left.
    std::uint32_t lastWinningLineDoneAt = 0;
    while (game.state() == game::GameState::Celebrate) {
        const std::array<Orientation, 9> before = cards();
        const std::int32_t lineBefore = game.variables().celebratedLine;
        stepFrame();
        // A line was left when celebratedLine moved on or the celebration ended on this step; only
        // winning lines update the recorded tick.
        if ((game.variables().celebratedLine != lineBefore ||
             game.state() != game::GameState::Celebrate) &&
            game.isWinningLine(static_cast<std::uint8_t>(lineBefore))) {
            lastWinningLineDoneAt = ticks.ticks();
        }
        const std::array<Orientation, 9> after = cards();
        std::vector<std::uint8_t> moved;
        for (std::uint8_t i = 0; i < 9; ++i) {
            if (!(after[i] == before[i])) {
                moved.push_back(i);
                // The cross product of the old and new facing, projected on the old up axis, is
                // the sine of the signed turn about that axis: about +0.1736 for 10 degrees one
                // way, the negative for the other.
                const float sine = QVector3D::dotProduct(
                    QVector3D::crossProduct(before[i].direction, after[i].direction), before[i].up);
                EXPECT_NEAR(sine, expectedSign * std::sin(10.0 * std::numbers::pi / 180.0), 1e-3)
                    << "card " << int{i};
            }
        }
        // Steps that move nothing, such as waits between beats or lines that did not win, neither
        // flip the expected sign nor count as a swing.
        if (moved.empty()) {
            continue;
        }
        expectedSign = -expectedSign;
        // The moved cards are compared with the line the game reports after the step, sorted
        // because moved is collected in ascending card order.
        std::vector<std::uint8_t> line(game::kLines[game.variables().celebratedLine - 1].begin(),
                                       game::kLines[game.variables().celebratedLine - 1].end());
        std::sort(line.begin(), line.end());
        EXPECT_EQ(moved, line) << "line " << game.variables().celebratedLine;
        swungLines.push_back(game.variables().celebratedLine);
    }
    std::vector<int> expectedSwings;
    for (const int k : winningLines) {
        // Twenty swings per winning line, in line order; an even count of alternating 10-degree
        // swings leaves every card where it began, as checked next.
        expectedSwings.insert(expectedSwings.end(), 20, k);
    }
    EXPECT_EQ(swungLines, expectedSwings);
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(near(cards()[i].direction, cardsBefore[i].direction, 1e-4f)) << i;
        EXPECT_TRUE(near(cards()[i].up, cardsBefore[i].up, 1e-4f)) << i;
    }

    // More than 2000 ms from the last winning line's last beat: lines that
    // did not win leave the stamp alone.
    EXPECT_EQ(game.state(), game::GameState::PauseBeforeBonus);
    // The pause keeps the tick at which the last winning line finished; the exit step is the first
    // more than 2000 ms later, and the step before it was at most 2000 ms later.
    const std::uint32_t stamp = game.variables().stateClock;
    EXPECT_EQ(stamp, lastWinningLineDoneAt);
    stepThrough(game::GameState::PauseBeforeBonus);
    EXPECT_EQ(game.state(), game::GameState::StartBoardTurn);
    EXPECT_GT(ticks.ticks() - stamp, 2000u);
    EXPECT_LE(ticks.ticks() - kFrameMs - stamp, 2000u);

    // The StartBoardTurn step clears the win message, sets boardTurn to 0 and does not repaint
    // yet.
    stepFrame();
    EXPECT_EQ(game.state(), game::GameState::BoardTurn);
    EXPECT_EQ(text(), "");
    EXPECT_EQ(game.variables().boardTurn, 0);
    EXPECT_EQ(repaints, 0);

    EXPECT_EQ(turnBoard(), 36);
    EXPECT_EQ(game.state(), game::GameState::ChangeSide);
    const Orientation board = orientationOf(*scene->board);
    // 180 degrees about the up axis: facing reversed, up unchanged.
    EXPECT_TRUE(near(board.direction, -boardStart.direction));
    EXPECT_TRUE(near(board.up, boardStart.up));

    // ChangeSide takes one step to reach the bonus side.
    stepFrame();
    EXPECT_EQ(game.side(), game::Side::Bonus);
    EXPECT_EQ(game.state(), game::GameState::AwaitBonusSpin);
    // Five idle frames: the game waits without spending turns and keeps showing the count.
    for (int i = 0; i < 5; ++i) {
        stepFrame();
        EXPECT_EQ(game.state(), game::GameState::AwaitBonusSpin);
        EXPECT_EQ(text(), "Bonus turns left:" + std::to_string(n));
    }
    EXPECT_EQ(game.bonusTurns(), n);
    EXPECT_EQ(cues, (std::vector<std::string>{"spinStart", "lineWon"}));
    // 36 repaints, one per board-turn step, none before them.
    EXPECT_EQ(repaints, 36);
}

// Each count needs a seed below one million in seedForLines, or spinWithLines fails.
INSTANTIATE_TEST_SUITE_P(EveryDrawnCount, WinningSpinTest, ::testing::Values(1, 2, 3, 4, 5, 6, 8));

TEST_F(GameTest, WinMessageStillShowingIsClearedWhenTheBoardTurnStarts) {
    spinWithLines(1);
    for (int steps = 0; game.state() != game::GameState::StartBoardTurn && steps < 10000; ++steps) {
        stepFrame();
    }
    // About a second of celebration and two of pause: within its 5000 ms.
    EXPECT_EQ(text(), "You won 1 bonus turn");
    // The first step in StartBoardTurn is the one that clears it.
    stepFrame();
    EXPECT_EQ(text(), "");
}

// Timed waits with time moved by hand, starting at several points of the tick
// counter, two of which make it wrap during a wait.
class PauseTest : public GameTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(PauseTest, BeatsComeAfterMoreThan40MsAndTheTurnAfterMoreThan2000Ms) {
    // With frameMs at 0, stepFrame moves no time, so every tick comes from the explicit advance
    // and set calls below; the spin runs through its steps with no time passing.
    frameMs = 0;
    ticks.set(GetParam());
    spinWithLines(1);
    stepThrough(game::GameState::StartMainSpin);
    stepThrough(game::GameState::MainSpin);
    ASSERT_EQ(game.state(), game::GameState::Celebrate);
    // First winning line by number; with one winning line it is the only one.
    std::uint8_t winningLine = 1;
    while (!game.isWinningLine(winningLine)) {
        ++winningLine;
    }

    int timedBeats = 0;
    while (game.state() == game::GameState::Celebrate) {
        // Snapshot of the game variables and all card orientations; any difference counts as a
        // beat.
        const auto before = std::tuple(vars(game), cards());
        stepFrame();
        if (std::tuple(vars(game), cards()) != before) {
            continue; // due already: a stale stamp, or a line that passes at once
        }
        // After a step that changed nothing, 40 ms more must still change nothing and 41 ms must,
        // so a beat needs strictly more than 40 ms since the last stamp.
        ticks.advance(40);
        stepFrame();
        ASSERT_EQ(std::tuple(vars(game), cards()), before) << "a beat after only 40 ms";
        ticks.advance(1);
        stepFrame();
        ASSERT_NE(std::tuple(vars(game), cards()), before) << "no beat after 41 ms";
        ++timedBeats;
    }
    // The stamp left by the last spin is long past, so the first beat comes at
    // once; the line after the winning one waits for one beat, and the lines
    // after that pass at once.
    EXPECT_EQ(timedBeats, winningLine < 8 ? 21 : 20) << "winning line " << int{winningLine};

    ASSERT_EQ(game.state(), game::GameState::PauseBeforeBonus);
    const std::uint32_t stamp = game.variables().stateClock;
    // stamp + 2000 is uint32_t arithmetic and wraps modulo 2^32 like the counter.
    ticks.set(stamp + 2000);
    stepFrame();
    EXPECT_EQ(game.state(), game::GameState::PauseBeforeBonus);
    ticks.set(stamp + 2001);
    stepFrame();
    EXPECT_EQ(game.state(), game::GameState::StartBoardTurn);
    // Only the two cases near the top of the range; a tick below the start value shows the counter
    // wrapped.
    if (GetParam() > 0xF0000000u) {
        EXPECT_LT(ticks.ticks(), GetParam()) << "the counter was meant to wrap";
    }
}

// From 0xFFFFFFFF - 299 the counter wraps 300 ms later, inside the at most 21 × 41 = 861 ms of
// timed beats; from 0xFFFFFFFF - 1499 the beats end about 640 ms before the wrap, which then falls
// inside the 2000 ms pause.
INSTANTIATE_TEST_SUITE_P(AcrossTheCounter, PauseTest,
                         ::testing::Values(kStartTicks,
                                           0xFFFFFFFFu - 299u,    // wraps during the beats
                                           0xFFFFFFFFu - 1499u)); // during the 2000 ms pause

// Bonus spins after a main spin with n winning lines, and the way back.
class BonusSpinTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(BonusSpinTest, EachSpinSpendsATurnAndTheLastTurnsTheBoardBack) {
    const auto n = static_cast<std::uint8_t>(GetParam());
    const Orientation boardStart = orientationOf(*scene->board);
    spinWithLines(n);
    // Walks through the main spin, celebration, pause and board turn to the bonus side.
    for (int steps = 0; game.state() != game::GameState::AwaitBonusSpin && steps < 10000; ++steps) {
        stepFrame();
    }
    ASSERT_EQ(game.state(), game::GameState::AwaitBonusSpin);
    ASSERT_EQ(game.side(), game::Side::Bonus);
    const int repaintsToBonusSide = repaints;

    for (int spin = 1; spin <= n; ++spin) {
        const int left = n - spin;
        // A step before the request shows the count not yet spent.
        stepFrame();
        EXPECT_EQ(text(), "Bonus turns left:" + std::to_string(left + 1));
        game.requestSpin();
        EXPECT_EQ(game.state(), game::GameState::StartBonusSpin);
        EXPECT_EQ(game.bonusTurns(), left + 1) << "spent by the step, not the request";

        // The reels' speeds are drawn in reel order, 30 plus 0 to 19 each.
        engine::RandomGenerator replay = random;
        std::array<float, 9> drawn;
        for (float& speed : drawn) {
            speed = static_cast<float>(30 + replay.nextBelow(20));
        }
        // The StartBonusSpin step draws the speeds, plays the reel cue, spends one turn and shows
        // the new count with an info duration of 0.
        stepFrame();
        EXPECT_EQ(game.variables().spinSpeed, drawn);
        EXPECT_EQ(cues.back(), "reelSpin");
        EXPECT_EQ(game.bonusTurns(), left);
        EXPECT_EQ(text(), "Bonus turns left:" + std::to_string(left));
        EXPECT_EQ(hud.infoDuration, 0);
        EXPECT_EQ(game.state(), game::GameState::ReelSpin);
        const float top = *std::max_element(drawn.begin(), drawn.end());

        // Only before the last spin: the tick is set back so that after 5·top + 1 frames of 16 ms
        // it reaches 0xFFFFFFFF - 999, where the pause before the main side is stamped; e.g. top
        // 49 gives 246 frames, 3936 ms.
        if (left == 0) {
            // Let the pause after the last spin run across a wrap of the counter.
            ticks.set(0xFFFFFFFFu - 999u - kFrameMs * static_cast<std::uint32_t>(5 * top + 1));
        }
        int reelSteps = 0;
        while (game.state() == game::GameState::ReelSpin && reelSteps < 1000) {
            std::array<float, 9> angles;
            for (int i = 0; i < 9; ++i) {
                angles[i] = scene->reels[i]->turnAngle();
            }
            stepFrame();
            ++reelSteps;
            for (int i = 0; i < 9; ++i) {
                // Each step a reel must turn by the speed stored after that step.
                EXPECT_NEAR(engine::normalizedDegrees(scene->reels[i]->turnAngle() - angles[i]),
                            game.variables().spinSpeed[i], 1e-3f)
                    << "reel" << i + 1;
            }
            if (game.state() == game::GameState::ReelSpin) {
                EXPECT_EQ(text(), "") << "while the reels spin";
            }
        }
        // The fastest reel stops last, after 5·top + 1 steps, the count ReelStartingAtS checks for
        // a single speed; e.g. top 45 gives 226 steps.
        EXPECT_EQ(reelSteps, static_cast<int>(5 * top + 1));
        EXPECT_EQ(game.variables().spinSpeed, (std::array<float, 9>{}));
        EXPECT_EQ(game.state(),
                  left > 0 ? game::GameState::AwaitBonusSpin : game::GameState::PauseBeforeMain);
    }
    // spinStart and lineWon from the main spin plus one reelSpin per bonus spin.
    EXPECT_EQ(cues.size(), 2u + n);
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "reelSpin"), n);

    EXPECT_EQ(text(), "Back to main game...");
    EXPECT_EQ(hud.infoDuration, 2000);
    const std::uint32_t stamp = game.variables().stateClock;
    EXPECT_EQ(stamp, ticks.ticks());
    EXPECT_EQ(stamp, 0xFFFFFFFFu - 999u);
    ticks.set(stamp + 2000);
    // stepGame without stepFrame keeps the tick exactly where it was set; 2000 ms after the stamp
    // is not yet enough, 2001 is, and with the stamp at 0xFFFFFFFF - 999 both ticks lie past the
    // wrap.
    game.stepGame();
    EXPECT_EQ(game.state(), game::GameState::PauseBeforeMain);
    EXPECT_EQ(text(), "Back to main game...");
    ticks.set(stamp + 2001);
    game.stepGame();
    EXPECT_EQ(game.state(), game::GameState::StartBoardTurn);
    EXPECT_EQ(text(), "");

    stepFrame();
    EXPECT_EQ(game.state(), game::GameState::BoardTurn);
    EXPECT_EQ(turnBoard(), 36);
    // Only the 36 board-turn steps repainted since reaching the bonus side.
    EXPECT_EQ(repaints, repaintsToBonusSide + 36);
    EXPECT_EQ(game.state(), game::GameState::ChangeSide);
    stepFrame();
    EXPECT_EQ(game.side(), game::Side::Main);
    EXPECT_EQ(game.state(), game::GameState::AwaitMainSpin);
    EXPECT_EQ(game.bonusTurns(), 0);
    // A whole turn, the same way round both times.
    const Orientation board = orientationOf(*scene->board);
    EXPECT_TRUE(near(board.direction, boardStart.direction));
    EXPECT_TRUE(near(board.up, boardStart.up));
}

INSTANTIATE_TEST_SUITE_P(WonTurns, BonusSpinTest, ::testing::Values(1, 3, 8));

// s covers 30 to 49, the range of drawn bonus speeds.
TEST_F(GameTest, ReelStartingAtSStopsAfterFiveSPlusOneSteps) {
    for (int s = 30; s <= 49; ++s) {
        // Restored straight into ReelSpin on the bonus side with every reel at speed s; only the
        // reel at index 4 is watched.
        game::GameVariables spinning = game.variables();
        spinning.side = game::Side::Bonus;
        spinning.state = game::GameState::ReelSpin;
        spinning.bonusTurns = 1;
        spinning.spinSpeed.fill(static_cast<float>(s));
        game.restore(spinning);
        double turned = 0.0;
        int steps = 0;
        while (game.state() == game::GameState::ReelSpin && steps < 1000) {
            const float before = scene->reels[4]->turnAngle();
            stepFrame();
            ++steps;
            turned += engine::normalizedDegrees(scene->reels[4]->turnAngle() - before);
            if (steps == 5 * s) {
                // Just short of 0.2 left before this step: a hair below 0 now.
                EXPECT_LT(game.variables().spinSpeed[4], 0.0f) << "s = " << s;
                EXPECT_GT(game.variables().spinSpeed[4], -0.001f) << "s = " << s;
            }
        }
        // One step more than the 5s steps of 0.2 that bring s down to zero.
        EXPECT_EQ(steps, 5 * s + 1) << "s = " << s;
        EXPECT_EQ(game.state(), game::GameState::AwaitBonusSpin);
        // The expected total is the sum of s - 0.2k for k from 1 to 5s, which is s(5s - 1)/2: for
        // s = 30, 30 · 149 / 2 = 2235 degrees; the last, near-zero step adds nothing measurable.
        EXPECT_NEAR(turned, s * (5.0 * s - 1) / 2, 0.05) << "s = " << s;
    }
}

TEST_F(GameTest, CardsShowTheirBackFacesAfterAnOddNumberOfMainSpins) {
    // Two spins with a win and two without, so the flip is checked both with and without a bonus
    // round in between.
    const std::uint8_t linesPerSpin[] = {0, 3, 1, 0};
    for (int spin = 1; spin <= 4; ++spin) {
        spinWithLines(linesPerSpin[spin - 1]);
        stepThrough(game::GameState::StartMainSpin);
        stepThrough(game::GameState::MainSpin);
        const bool odd = spin % 2 == 1;
        for (int i = 0; i < 9; ++i) {
            const scene::CardFaces& faces = scene->cardFace[i];
            // Each main spin flips the cards half a turn, so odd spins leave the back faces toward
            // the camera; the 0.8 bound asks the face to look nearly straight along +Z.
            EXPECT_EQ(&visibleFace(i), odd ? faces.back : faces.front) << "spin " << spin;
            EXPECT_GT(facingOnBoard(visibleFace(i)).z(), 0.8f);
            // The back carries the other symbol, so after an odd spin a card shows clover where
            // its grid value is not 0.
            const bool clover = (game.grid()[i] == 0) != odd;
            EXPECT_EQ(visibleFace(i).material().libMaterialName(), clover ? "clover" : "hat");
        }
        // What the player sees must agree with the game: a line looks uniform exactly when it is a
        // winning line.
        for (std::uint8_t k = 1; k <= 8; ++k) {
            const game::Line& line = game::kLines[k - 1];
            const std::string& first = visibleFace(line[0]).material().libMaterialName();
            const bool looksUniform = visibleFace(line[1]).material().libMaterialName() == first &&
                                      visibleFace(line[2]).material().libMaterialName() == first;
            EXPECT_EQ(looksUniform, game.isWinningLine(k)) << "spin " << spin << " line " << int{k};
        }
        // Back on the main side before the next spin; after a spin without lines this returns at
        // once.
        playBackToMainSide();
    }
}

TEST_F(GameTest, SpinRequestsAreHonouredOnlyWhereTheGameWaitsForThem) {
    using enum game::GameState;
    const game::GameState states[] = {NotStarted, AwaitMainSpin,    StartMainSpin,  MainSpin,
                                      Celebrate,  PauseBeforeBonus, AwaitBonusSpin, StartBonusSpin,
                                      ReelSpin,   PauseBeforeMain,  StartBoardTurn, BoardTurn,
                                      ChangeSide};
    // Every listed state, on both sides, with zero and three turns: 52 combinations, each set by
    // restore from the current variables.
    for (const game::Side side : {game::Side::Main, game::Side::Bonus}) {
        for (const game::GameState state : states) {
            for (const std::uint8_t turns : {0, 3}) {
                game::GameVariables set = game.variables();
                set.side = side;
                set.state = state;
                set.bonusTurns = turns;
                game.restore(set);
                const auto before = vars(game);
                // A copy taken before the request; if the request draws nothing, both generators
                // give the same next value.
                engine::RandomGenerator untouched = random;

                game.requestSpin();

                // Only two combinations are accepted: waiting on the main side with no turns left,
                // or waiting on the bonus side with turns left.
                const bool mainSpin =
                    side == game::Side::Main && state == AwaitMainSpin && turns == 0;
                const bool bonusSpin =
                    side == game::Side::Bonus && state == AwaitBonusSpin && turns > 0;
                const std::string where = "side " + std::to_string(static_cast<int>(side)) +
                                          " state " + std::to_string(game::stateNumber(state)) +
                                          " turns " + std::to_string(turns);
                if (mainSpin || bonusSpin) {
                    EXPECT_EQ(game.state(), mainSpin ? StartMainSpin : StartBonusSpin) << where;
                    // An accepted main spin sets the turns from the new draw's winCount; a bonus
                    // request keeps them, since the step spends them.
                    EXPECT_EQ(game.bonusTurns(), mainSpin ? game.variables().winCount : turns)
                        << where;
                    // An accepted request has drawn from random, so the untouched check does not
                    // apply; the next round restores over the new state anyway.
                    continue;
                }
                EXPECT_EQ(vars(game), before) << where;
                EXPECT_EQ(random.nextBelow(1 << 30), untouched.nextBelow(1 << 30)) << where;
            }
        }
    }
}

TEST_F(GameTest, RequestsDuringARoundAreNotKeptForLater) {
    // Ask at every step where asking is refused, through a whole round with a win.
    spinWithLines(2);
    int refused = 0;
    // The loop ends on the first return to AwaitMainSpin after at least one refused request;
    // refused > 0 keeps it from ending before the round has stepped at all.
    for (int steps = 0;
         steps < 100000 && !(game.state() == game::GameState::AwaitMainSpin && refused > 0);
         ++steps) {
        // Bonus spins are needed to finish the round, so those requests are made without checks.
        if (game.state() == game::GameState::AwaitBonusSpin) {
            game.requestSpin();
        } else {
            const auto before = vars(game);
            game.requestSpin();
            ASSERT_EQ(vars(game), before) << "state " << game.state();
            ++refused;
        }
        stepFrame();
    }
    ASSERT_EQ(game.state(), game::GameState::AwaitMainSpin);
    const std::size_t cuesOfTheRound = cues.size();
    // A hundred idle frames must start nothing new.
    for (int i = 0; i < 100; ++i) {
        stepFrame();
    }
    EXPECT_EQ(game.state(), game::GameState::AwaitMainSpin);
    EXPECT_EQ(cues.size(), cuesOfTheRound);
    // Two winning lines give exactly two bonus spins, hence two reel cues.
    EXPECT_EQ(cues, (std::vector<std::string>{"spinStart", "lineWon", "reelSpin", "reelSpin"}));
}

TEST_F(GameTest, BeforeTheStartAStepOnlyTurnsTheTitleAndExpiresTheMessage) {
    // Shown at kStartTicks with a 100 ms lifetime.
    hud.showInfo("hello", 100);
    for (int step = 0; step < 6; ++step) {
        game::GameVariables notStarted = game.variables();
        notStarted.state = game::GameState::NotStarted;
        // Restored to NotStarted before every step, so a step that left the state would show up in
        // the comparison rather than carry on.
        game.restore(notStarted);
        const auto before = std::tuple(vars(game), cards(), orientationOf(*scene->board));
        const float title = scene->title->turnAngle();
        stepFrame();
        EXPECT_EQ(std::tuple(vars(game), cards(), orientationOf(*scene->board)), before)
            << "step " << step;
        // The title turns 1 degree a step while nothing else changes.
        EXPECT_NEAR(engine::normalizedDegrees(scene->title->turnAngle() - title), 1.0f, 1e-4f);
    }
    EXPECT_EQ(text(), "hello") << "96 ms after it was shown";
    // Six frames took 96 ms; 5 ms more makes 101, beyond the 100 ms lifetime, and stepGame alone
    // adds no time.
    ticks.advance(5);
    game.stepGame();
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(cues.empty());
}

} // namespace
