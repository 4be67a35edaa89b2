// What assistive technology reads of the real main window, through Qt's
// accessibility interfaces, with the game stepped frame by frame on a manual
// clock and a fixed seed. Runs on a private accessibility bus
// (with_accessibility_bus.sh), where Qt's AT-SPI bridge is live.
#include "app/MainWindow.h"
#include "engine/timing/RandomGenerator.h"
#include "game/Game.h"
#include "game/GridDeal.h"
#include "scene/GameScene.h"
#include "ui/BoardDescription.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kFrameMs = 16;

// Winning lines of the first spin after start-up with seed: the window deals
// a first grid with no winning line, then the spin draws the prize.
int FirstSpinLines(std::uint32_t seed) {
    engine::RandomGenerator random(seed);
    game::DealGrid(0, random);
    return game::PrizeForDraw(random.nextBelow(game::kPrizeDrawRange));
}

std::uint32_t SeedWinning(int lines) {
    for (std::uint32_t seed = 1; seed < 1000000; ++seed) {
        if (FirstSpinLines(seed) == lines) {
            return seed;
        }
    }
    ADD_FAILURE() << "no seed wins " << lines << " lines";
    return 0;
}

// What a sighted player reads off the board: a 0 in the grid puts the clover
// on a card's Front, and the Backs face the player after an odd number of spins.
std::string MainSideFor(const game::CardGrid& grid, bool backsShown) {
    ui::ShownCards cards{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const bool clover = (grid[i] == 0) != backsShown;
        cards[i] = clover ? ui::CardFace::Clover : ui::CardFace::Hat;
    }
    return ui::describeMainSide(cards);
}

struct Recorded {
    const QObject* object;
    QAccessible::Event type;
    QString shownName; // for ObjectShow: the source's name as the event went out
};

std::vector<Recorded>& recorded() {
    static std::vector<Recorded> events;
    return events;
}

void Record(QAccessibleEvent* event) {
    QString name;
    if (event->type() == QAccessible::ObjectShow) {
        name = event->accessibleInterface()->text(QAccessible::Name);
    }
    recorded().push_back({event->object(), event->type(), name});
}

QString Name(QAccessibleInterface* iface) {
    return iface->text(QAccessible::Name);
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "Qt's AT-SPI bridge never came up: run under with_accessibility_bus.sh";
        QAccessible::installUpdateHandler(Record);
    }

    // The window, never shown: only frame() steps the game. Events it raised
    // while being built are left out of recorded().
    void open(std::uint32_t seed = 12345) {
        app::Platform platform;
        platform.ticks = &ticks;
        platform.seed = seed;
        platform.showError = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
        platform.showWarning = [](const QString&) {};
        form = std::make_unique<app::MainWindow>(platform);
        recorded().clear();
    }

    void TearDown() override {
        form.reset();
        QAccessible::installUpdateHandler(nullptr);
    }

    // One frame: time moves on, the game steps and the accessible words follow.
    void frame() {
        ticks.advance(kFrameMs);
        form->onFrame(kFrameMs / 1000.0, 0.0);
    }

    // Frames until done() holds, calling eachFrame after every one.
    void playUntil(
        const std::function<bool()>& done, const std::function<void()>& eachFrame = [] {}) {
        for (int frames = 0; frames < 20000 && !done(); ++frames) {
            frame();
            eachFrame();
        }
        ASSERT_TRUE(done()) << "stuck in state " << form->game().GameState;
    }

    QAccessibleInterface* window() const {
        return QAccessible::queryAccessibleInterface(form.get());
    }
    QAccessibleInterface* board() const {
        return QAccessible::queryAccessibleInterface(form->viewWidget);
    }
    QAccessibleInterface* messageLine() const { return board()->child(0); }
    QString description() const { return board()->text(QAccessible::Description); }

    // Presses a button through its accessible action, as a screen reader
    // does, and waits for the click (Qt animates it for a moment) to land.
    static void press(QWidget* button, const std::function<bool()>& landed) {
        QAccessibleInterface* const control = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(control->actionInterface(), nullptr) << Name(control).toStdString();
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(QTest::qWaitFor(landed, 5000)) << Name(control).toStdString();
    }
    void pressSpin() {
        const std::int32_t waiting = form->game().GameState;
        press(form->spinButton, [&] { return form->game().GameState != waiting; });
    }

    std::vector<QString> shown(const QObject* object) const {
        std::vector<QString> names;
        for (const Recorded& r : recorded()) {
            if (r.object == object && r.type == QAccessible::ObjectShow) {
                names.push_back(r.shownName);
            }
        }
        return names;
    }

    int count(const QObject* object, QAccessible::Event type) const {
        return static_cast<int>(std::ranges::count_if(
            recorded(), [&](const Recorded& r) { return r.object == object && r.type == type; }));
    }

    engine::ManualTickCounter ticks{1000};
    std::unique_ptr<app::MainWindow> form;
};

TEST_F(Accessibility, WindowIsAFrameNamedByItsCaptionOfferingWhatThePlayerUses) {
    open();
    QAccessibleInterface* const w = window();
    EXPECT_EQ(w->role(), QAccessible::Window);
    EXPECT_EQ(Name(w), QStringLiteral("3D quorvels - Orvistane"));

    std::vector<const QObject*> children;
    for (int i = 0; i < w->childCount(); ++i) {
        children.push_back(w->child(i)->object());
        EXPECT_EQ(w->indexOfChild(w->child(i)), i);
        EXPECT_EQ(w->child(i)->parent(), w);
    }
    const std::vector<const QObject*> offered{form->viewWidget, form->exitButton, form->spinButton,
                                              form->fireButton};
    EXPECT_EQ(children, offered);
    EXPECT_EQ(Name(w->child(1)), QStringLiteral("Exit"));
    EXPECT_EQ(Name(w->child(2)), QStringLiteral("Spin"));
    EXPECT_EQ(Name(w->child(3)), QStringLiteral("Toggle fire"));
}

TEST_F(Accessibility, LeftoversOfTheDesignCannotBeReadOrPressed) {
    open();
    const QString light1Caption = form->light1Button->text();
    for (QWidget* const widget : std::initializer_list<QWidget*>{
             form->designLabel, form->light1Button, form->light2Button, form->turnButton}) {
        QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(iface, nullptr);
        const std::string what = widget->metaObject()->className();
        EXPECT_EQ(window()->indexOfChild(iface), -1) << what;
        EXPECT_EQ(iface->actionInterface(), nullptr) << what;
        EXPECT_TRUE(Name(iface).isEmpty()) << what;
        EXPECT_TRUE(iface->state().invisible) << what;
        EXPECT_TRUE(iface->state().disabled) << what;
    }
    EXPECT_EQ(form->light1Button->text(), light1Caption);
    EXPECT_EQ(form->designLabel->parent(), form.get()) << "still in the window";

    // The buttons the player uses still press.
    pressSpin();
    EXPECT_EQ(form->game().GameState, game::kStateStartMainSpin);
    press(form->fireButton, [&] { return form->FireOn; });
}

TEST_F(Accessibility, BoardIsNamedDescribedAndHoldsTheMessageLine) {
    open();
    QAccessibleInterface* const b = board();
    EXPECT_EQ(b->role(), QAccessible::Canvas);
    EXPECT_EQ(Name(b), QStringLiteral("Board"));
    EXPECT_EQ(description().toStdString(), MainSideFor(form->game().Grid, false));
    ASSERT_EQ(b->childCount(), 1);

    QAccessibleInterface* const line = messageLine();
    EXPECT_EQ(line->role(), QAccessible::Notification);
    EXPECT_EQ(line->parent(), b);
    EXPECT_EQ(b->indexOfChild(line), 0);
    EXPECT_TRUE(Name(line).isEmpty()) << "nothing is on the screen before the first frame";
    EXPECT_TRUE(line->state().invisible);

    frame();
    EXPECT_EQ(Name(line), QStringLiteral("Welcome to 3D demo"));
    EXPECT_FALSE(line->state().invisible);
    playUntil([&] { return form->scene().messageText->text().empty(); });
    EXPECT_TRUE(Name(line).isEmpty());
    EXPECT_TRUE(line->state().invisible);
}

// A winning spin, the bonus side and the way back, then one more spin: the
// description moves on only once each movement has ended, and says what the
// board then shows.
TEST_F(Accessibility, DescriptionFollowsTheBoardOnceEachMovementEnds) {
    open(SeedWinning(2));
    const QObject* const view = form->viewWidget;
    const game::Game& g = form->game();
    std::vector<std::string> descriptions{description().toStdString()};
    const auto eachFrame = [&] {
        const std::string now = description().toStdString();
        const bool changed = now != descriptions.back();
        const bool moving =
            g.GameState == game::kStateStartMainSpin || g.GameState == game::kStateMainSpin ||
            g.GameState == game::kStateStartBonusSpin || g.GameState == game::kStateReelSpin ||
            g.GameState >= game::kStateStartBoardTurn;
        EXPECT_FALSE(changed && moving) << "changed in state " << g.GameState;
        if (changed) {
            descriptions.push_back(now);
        }
    };
    const std::string start = descriptions.front();

    pressSpin();
    const game::CardGrid won = g.Grid;
    for (int spin = 0; spin < 2; ++spin) {
        playUntil([&] { return g.GameState == game::kStateAwaitBonusSpin; }, eachFrame);
        pressSpin();
    }
    playUntil([&] { return g.GameState == game::kStateAwaitMainSpin; }, eachFrame);
    EXPECT_EQ(count(view, QAccessible::DescriptionChanged), 5);

    // One more spin, won or not: the Fronts face the player again.
    pressSpin();
    playUntil(
        [&] {
            return g.GameState == game::kStateAwaitMainSpin || g.GameState == game::kStateCelebrate;
        },
        eachFrame);

    const std::vector<std::string> expected{
        start,
        MainSideFor(won, true), // after one spin the Backs face the player
        "Bonus side: 2 bonus turns left.",
        "Bonus side: 1 bonus turn left.",
        "Bonus side: no bonus turns left.",
        MainSideFor(won, true),
        MainSideFor(g.Grid, false),
    };
    EXPECT_EQ(descriptions, expected);
}

TEST_F(Accessibility, EachNewMessageIsAnnouncedOnceAndTheEmptyLineNever) {
    open(SeedWinning(2));
    const QObject* const line = messageLine()->object();
    const game::Game& g = form->game();
    pressSpin();
    for (int spin = 0; spin < 2; ++spin) {
        playUntil([&] { return g.GameState == game::kStateAwaitBonusSpin; });
        for (int i = 0; i < 30; ++i) {
            frame(); // the bonus count is written again at every step
        }
        pressSpin();
    }
    playUntil([&] { return g.GameState == game::kStateAwaitMainSpin; });

    // The count written as a bonus spin starts holds one frame (the reels
    // clear it) and is not spoken; it is again once the reels have stopped.
    const std::vector<QString> expected{
        QStringLiteral("Welcome to 3D demo"),   QStringLiteral("You won 2 bonus turns"),
        QStringLiteral("Bonus turns left:2"),   QStringLiteral("Bonus turns left:1"),
        QStringLiteral("Back to main game..."),
    };
    EXPECT_EQ(shown(line), expected);
    // Each spoken message goes, replaced or cleared; its going is not spoken.
    EXPECT_EQ(count(line, QAccessible::ObjectHide), 5);
    // The name follows the screen: the five, the two one-frame counts, and
    // four clearings.
    EXPECT_EQ(count(line, QAccessible::NameChanged), 5 + 2 + 4);
    EXPECT_TRUE(Name(messageLine()).isEmpty());
}

} // namespace
