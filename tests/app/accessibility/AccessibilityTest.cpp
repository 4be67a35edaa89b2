// What assistive technology reads of the real main window, through Qt's
// accessibility interfaces, with the game stepped frame by frame on a manual
// clock and a fixed seed. Runs on a private accessibility bus
// (with_accessibility_bus.sh), where Qt's AT-SPI bridge is live.
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/accessibility/AccessibleBoard.h"
#include "engine/sound/SoundEmitter.h"
#include "engine/timing/RandomGenerator.h"
#include "engine/timing/TickCounter.h"
#include "game/Game.h"
#include "game/GridDeal.h"
#include "scene/GameScene.h"
#include "tests/support/WinningSeed.h"
#include "ui/BoardDescription.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kFrameMs = 16;

// What a sighted player reads off the board: a 0 in the grid puts the clover
// on a card's Front, and the Backs face the player after an odd number of spins.
ui::ShownCards cardsFor(const game::CardGrid& grid, bool backsShown) {
    ui::ShownCards cards{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const bool clover = (grid[i] == 0) != backsShown;
        cards[i] = clover ? ui::Symbol::Clover : ui::Symbol::Hat;
    }
    return cards;
}

std::string mainSideFor(const game::CardGrid& grid, bool backsShown) {
    return ui::describeMainSide(cardsFor(grid, backsShown));
}

std::string text(const QString& text) {
    return text.toStdString();
}

struct Recorded {
    const QObject* object;
    QAccessible::Event type;
    QAccessible::Role role;
    QString text;               // for ObjectShow the source's name, for an announcement its message
    QAccessible::State changed; // for StateChanged
    int frame;                  // frames stepped before it
};

int framesStepped = 0;

std::vector<Recorded>& recorded() {
    static std::vector<Recorded> events;
    return events;
}

void record(QAccessibleEvent* event) {
    QAccessibleInterface* const source = event->accessibleInterface();
    Recorded r{
        event->object(), event->type(), source ? source->role() : QAccessible::NoRole, {}, {},
        framesStepped};
    if (event->type() == QAccessible::ObjectShow && source != nullptr) {
        r.text = source->text(QAccessible::Name);
    } else if (event->type() == QAccessible::StateChanged) {
        r.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        r.text = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
#endif
    recorded().push_back(r);
}

// What a screen reader is given to say: announcements where Qt has them, and
// otherwise the names of notifications as they start showing.
std::vector<std::string> said() {
    std::vector<std::string> said;
    for (const Recorded& r : recorded()) {
        const bool shownNotification =
            r.type == QAccessible::ObjectShow && r.role == QAccessible::Notification;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const bool announced = r.type == QAccessible::Announcement;
#else
        const bool announced = false;
#endif
        if (shownNotification || announced) {
            said.push_back(text(r.text));
        }
    }
    return said;
}

QString name(QAccessibleInterface* iface) {
    return iface->text(QAccessible::Name);
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "Qt's AT-SPI bridge never came up: run under with_accessibility_bus.sh";
        QAccessible::installUpdateHandler(record);
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit()); // settings of its own
    }

    // The window, never shown: only frame() steps the game. Events it raised
    // while being built are left out of recorded().
    void open(std::uint32_t seed = 12345) {
        app::WindowServices services;
        services.ticks = &ticks;
        services.seed = seed;
        services.showError = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
        services.showWarning = [](const QString&) {};
        mainWindow = std::make_unique<app::MainWindow>(services);
        recorded().clear();
    }

    void TearDown() override {
        mainWindow.reset();
        QAccessible::installUpdateHandler(nullptr);
    }

    // One frame: time moves on, the game steps and the accessible words follow.
    void frame() {
        ++framesStepped;
        ticks.advance(kFrameMs);
        mainWindow->onFrame();
    }

    // Frames until done() holds, calling eachFrame after every one.
    void playUntil(
        const std::function<bool()>& done, const std::function<void()>& eachFrame = [] {}) {
        for (int frames = 0; frames < 20000 && !done(); ++frames) {
            frame();
            eachFrame();
        }
        ASSERT_TRUE(done()) << "stuck in state " << mainWindow->game().state();
    }

    QAccessibleInterface* window() const {
        return QAccessible::queryAccessibleInterface(mainWindow.get());
    }
    QAccessibleInterface* board() const {
        return QAccessible::queryAccessibleInterface(&mainWindow->viewWidget());
    }
    QAccessibleInterface* messageLine() const { return board()->child(0); }
    QString description() const { return board()->text(QAccessible::Description); }

    // Presses a button through its accessible action, as a screen reader
    // does, and waits for the click (Qt animates it for a moment) to land.
    static void press(QWidget* button, const std::function<bool()>& landed) {
        QAccessibleInterface* const control = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(control->actionInterface(), nullptr) << name(control).toStdString();
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(QTest::qWaitFor(landed, 5000)) << name(control).toStdString();
    }
    void pressSpin() {
        const game::GameState waiting = mainWindow->game().state();
        press(&mainWindow->button(ui::Button::Spin),
              [&] { return mainWindow->game().state() != waiting; });
    }

    // Shows the window and gives it the keyboard, with the frame loop held
    // still: only frame() steps the game. False where the platform gives the
    // keyboard to no window on its own (a headless Wayland compositor).
    // Shows the window and waits for it to take the keyboard; whether it did.
    // Only a Wayland compositor may refuse (it gives the keyboard on the
    // user's own input), so only there may a case that needs it be skipped.
    bool showAndActivate() {
        mainWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
        mainWindow->activateWindow();
        const bool active = QTest::qWaitFor([&] { return mainWindow->isActiveWindow(); }, 20000);
        mainWindow->frameClock().setEnabled(false);
        return active;
    }
    static bool onWayland() {
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(mainWindow->windowHandle(), key, modifiers);
    }
    const QWidget* focusFrame() const {
        return mainWindow->findChild<QWidget*>(QStringLiteral("focusFrame"));
    }

    int count(const QObject* object, QAccessible::Event type) const {
        return static_cast<int>(std::ranges::count_if(
            recorded(), [&](const Recorded& r) { return r.object == object && r.type == type; }));
    }

    // Plays a game from a seed whose first spin wins winningLines lines
    // (none or two) and checks what is said, the board focused or not;
    // skipped, visibly, where no window takes the keyboard.
    void saysEachSpinsOutcomeOnce(int winningLines, bool focused);

    QTemporaryDir configHome;
    engine::ManualTickCounter ticks{1000};
    std::unique_ptr<app::MainWindow> mainWindow;
};

TEST_F(Accessibility, WindowIsAFrameNamedByItsCaptionOfferingWhatThePlayerUses) {
    open();
    QAccessibleInterface* const w = window();
    EXPECT_EQ(w->role(), QAccessible::Window);
    EXPECT_EQ(name(w), QStringLiteral("3D quorvels - Orvistane"));

    std::vector<const QObject*> children;
    for (int i = 0; i < w->childCount(); ++i) {
        children.push_back(w->child(i)->object());
        EXPECT_EQ(w->indexOfChild(w->child(i)), i);
        EXPECT_EQ(w->child(i)->parent(), w);
    }
    const std::vector<const QObject*> offered{&mainWindow->viewWidget(),
                                              &mainWindow->button(ui::Button::Exit),
                                              &mainWindow->button(ui::Button::Spin),
                                              &mainWindow->button(ui::Button::Fire),
                                              &mainWindow->button(ui::Button::Sound),
                                              &mainWindow->button(ui::Button::Motion),
                                              &mainWindow->button(ui::Button::Help),
                                              &mainWindow->button(ui::Button::Statistics)};
    EXPECT_EQ(children, offered);
    EXPECT_EQ(name(w->child(1)), QStringLiteral("Exit"));
    EXPECT_EQ(name(w->child(2)), QStringLiteral("Spin"));
    EXPECT_EQ(name(w->child(3)), QStringLiteral("Fire"));
    EXPECT_EQ(name(w->child(4)), QStringLiteral("Sound"));
    EXPECT_EQ(name(w->child(5)), QStringLiteral("Reduced motion"));
    EXPECT_EQ(name(w->child(6)), QStringLiteral("Help"));
    EXPECT_EQ(name(w->child(7)), QStringLiteral("Statistics"));
}

TEST_F(Accessibility, BoardIsNamedDescribedAndHoldsTheMessageLine) {
    open();
    QAccessibleInterface* const b = board();
    EXPECT_EQ(b->role(), QAccessible::Canvas);
    EXPECT_EQ(name(b), QStringLiteral("Board"));
    EXPECT_EQ(description().toStdString(), mainSideFor(mainWindow->game().grid(), false));
    EXPECT_TRUE(b->state().focusable);
    ASSERT_EQ(b->childCount(), app::kQtAnnounces ? 1 : 2) << "the spoken line, where needed";

    QAccessibleInterface* const line = messageLine();
    EXPECT_EQ(line->role(), QAccessible::StaticText) << "said through the board, not on its own";
    EXPECT_EQ(line->parent(), b);
    EXPECT_EQ(b->indexOfChild(line), 0);
    EXPECT_TRUE(name(line).isEmpty()) << "nothing is on the screen before the first frame";
    EXPECT_TRUE(line->state().invisible);

    frame();
    EXPECT_EQ(name(line), QStringLiteral("Welcome to 3D demo"));
    EXPECT_FALSE(line->state().invisible);
    playUntil([&] { return mainWindow->scene().messageText->text().empty(); });
    EXPECT_TRUE(name(line).isEmpty());
    EXPECT_TRUE(line->state().invisible);
}

// A winning spin, the bonus side and the way back, then one more spin: the
// description moves on only once each movement has ended, and says what the
// board then shows.
TEST_F(Accessibility, DescriptionFollowsTheBoardOnceEachMovementEnds) {
    open(testsupport::seedWinning(2));
    const QObject* const view = &mainWindow->viewWidget();
    const game::Game& g = mainWindow->game();
    std::vector<std::string> descriptions{description().toStdString()};
    const auto eachFrame = [&] {
        const std::string now = description().toStdString();
        const bool changed = now != descriptions.back();
        const bool moving =
            g.state() == game::GameState::StartMainSpin || g.state() == game::GameState::MainSpin ||
            g.state() == game::GameState::StartBonusSpin ||
            g.state() == game::GameState::ReelSpin || g.state() >= game::GameState::StartBoardTurn;
        EXPECT_FALSE(changed && moving) << "changed in state " << g.state();
        if (changed) {
            descriptions.push_back(now);
        }
    };
    const std::string start = descriptions.front();

    pressSpin();
    const game::CardGrid won = g.grid();
    for (int spin = 0; spin < 2; ++spin) {
        playUntil([&] { return g.state() == game::GameState::AwaitBonusSpin; }, eachFrame);
        pressSpin();
    }
    playUntil([&] { return g.state() == game::GameState::AwaitMainSpin; }, eachFrame);
    EXPECT_EQ(count(view, QAccessible::DescriptionChanged), 5);

    // One more spin, won or not: the Fronts face the player again.
    pressSpin();
    playUntil(
        [&] {
            return g.state() == game::GameState::AwaitMainSpin ||
                   g.state() == game::GameState::Celebrate;
        },
        eachFrame);

    const std::vector<std::string> expected{
        start,
        mainSideFor(won, true), // after one spin the Backs face the player
        "Bonus side: 2 bonus turns left.",
        "Bonus side: 1 bonus turn left.",
        "Bonus side: no bonus turns left.",
        mainSideFor(won, true),
        mainSideFor(g.grid(), false),
    };
    EXPECT_EQ(descriptions, expected);
}

// What is said to the player through a whole game: each spin's outcome once,
// at the step the cards or the reels stop, in one utterance with the
// message that comes with it; never a one-frame count, never an empty line.
// With the board focused its changes are said as well, once: Qt 6.4 says them
// here, with Qt 6.8 the screen reader reads the changed description itself.
void Accessibility::saysEachSpinsOutcomeOnce(int winningLines, bool focused) {
    SCOPED_TRACE(testing::Message() << winningLines << " lines, focused " << focused);
    open(testsupport::seedWinning(winningLines));
    if (focused) {
        if (!showAndActivate()) {
            ASSERT_TRUE(onWayland()) << "the window never took the keyboard";
            GTEST_SKIP() << "the Wayland compositor gave the window no keyboard";
        }
        mainWindow->viewWidget().setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(mainWindow->viewWidget().hasFocus());
    }
    const game::Game& g = mainWindow->game();
    int cardsStopped = -1;
    const auto eachFrame = [&] {
        if (cardsStopped < 0 && g.variables().spinTicks == 81) {
            cardsStopped = framesStepped;
        }
    };
    pressSpin();
    playUntil(
        [&] {
            return g.state() == game::GameState::AwaitMainSpin ||
                   g.state() == game::GameState::Celebrate;
        },
        eachFrame);
    const game::CardGrid dealt = g.grid();
    const std::string faces = mainSideFor(dealt, true);
    const std::string lines = ui::describeWinningLines(cardsFor(dealt, true));
    const std::string readHere = focused && app::kQtAnnounces ? "" : faces + " ";
    std::vector<std::string> expected{"Welcome to 3D demo"};
    if (winningLines == 0) {
        expected.push_back(readHere + "No winning line.");
        frame();
    } else {
        expected.push_back(readHere + lines + " You won 2 bonus turns");
        for (int spin = 0; spin < 2; ++spin) {
            playUntil([&] { return g.state() == game::GameState::AwaitBonusSpin; });
            frame(); // the count shows, and holds
            frame();
            pressSpin();
        }
        playUntil([&] { return g.state() == game::GameState::AwaitMainSpin; });
        frame();
        const bool readerHearsBoard = focused && app::kQtAnnounces;
        expected.insert(expected.end(),
                        {"Bonus turns left: 2", "Bonus turns left: 1",
                         readerHearsBoard ? "Back to main game..."
                                          : "No bonus turns left. Back to main game...",
                         focused && !app::kQtAnnounces ? faces + " Ready." : "Ready."});
    }
    EXPECT_EQ(said(), expected);

    // The outcome went out at the step the cards stopped.
    const auto outcome = std::ranges::find_if(
        recorded(), [&](const Recorded& r) { return text(r.text) == expected[1]; });
    ASSERT_NE(outcome, recorded().end());
    EXPECT_EQ(outcome->frame, cardsStopped);
    mainWindow.reset();
}

TEST_F(Accessibility, EachSpinsOutcomeIsSaidOnceAsItEnds) {
    for (const int lines : {0, 2}) {
        saysEachSpinsOutcomeOnce(lines, false);
    }
}

TEST_F(Accessibility, EachSpinsOutcomeIsSaidOnceAsItEndsWithTheBoardFocused) {
    for (const int lines : {0, 2}) {
        saysEachSpinsOutcomeOnce(lines, true);
        if (IsSkipped()) {
            return;
        }
    }
}

// The lines said to have won are the game's winning lines, by the names a
// sighted player would give them.
TEST_F(Accessibility, WinningLinesAreTheGamesWinningLines) {
    // The game's lines 1 to 8 (game::kLines), as a player calls them.
    const std::array<std::string, 8> names{"top row",
                                           "middle row",
                                           "bottom row",
                                           "left column",
                                           "centre column",
                                           "right column",
                                           "diagonal from top left",
                                           "diagonal from top right"};
    for (const int lines : {1, 3, 4}) {
        SCOPED_TRACE(lines);
        open(testsupport::seedWinning(lines));
        pressSpin();
        playUntil([&] { return mainWindow->game().state() == game::GameState::Celebrate; });
        frame();
        ASSERT_FALSE(said().empty());
        const std::string outcome = said().back();
        std::vector<std::string> won;
        std::vector<std::string> named;
        for (std::uint8_t k = 1; k <= 8; ++k) {
            if (mainWindow->game().isWinningLine(k)) {
                won.push_back(names[k - 1]);
            }
            if (outcome.find(names[k - 1]) != std::string::npos) {
                named.push_back(names[k - 1]);
            }
        }
        EXPECT_EQ(named, won) << outcome;
        EXPECT_TRUE(outcome.ends_with("You won " + std::to_string(lines) +
                                      (lines == 1 ? " bonus turn" : " bonus turns")))
            << outcome;
        mainWindow.reset();
    }
}

// From the first button, Tab goes round the buttons to the board and back;
// each stop is told to assistive technology, and the board shows its frame
// only while it has the focus.
TEST_F(Accessibility, TabReachesTheBoardAfterTheButtons) {
    open();
    if (!showAndActivate()) {
        ASSERT_TRUE(onWayland()) << "the window never took the keyboard";
        GTEST_SKIP() << "the Wayland compositor gave the window no keyboard";
    }
    ASSERT_EQ(QApplication::focusWidget(), &mainWindow->button(ui::Button::Exit))
        << "as it always was";
    recorded().clear();

    const std::vector<const QObject*> round{&mainWindow->button(ui::Button::Spin),
                                            &mainWindow->button(ui::Button::Fire),
                                            &mainWindow->button(ui::Button::Sound),
                                            &mainWindow->button(ui::Button::Motion),
                                            &mainWindow->button(ui::Button::Help),
                                            &mainWindow->button(ui::Button::Statistics),
                                            &mainWindow->viewWidget(),
                                            &mainWindow->button(ui::Button::Exit)};
    std::vector<const QObject*> reached;
    for (std::size_t i = 0; i < round.size(); ++i) {
        pressKey(Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
        const bool onBoard = QApplication::focusWidget() == &mainWindow->viewWidget();
        EXPECT_EQ(focusFrame()->isVisible(), onBoard) << i;
        EXPECT_EQ(board()->state().focused, onBoard) << i;
    }
    EXPECT_EQ(reached, round);
    std::vector<const QObject*> told;
    for (const Recorded& r : recorded()) {
        if (r.type == QAccessible::Focus) {
            told.push_back(r.object);
        }
    }
    EXPECT_EQ(told, round);

    pressKey(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &mainWindow->viewWidget());
    EXPECT_TRUE(focusFrame()->isVisible());
    EXPECT_EQ(focusFrame()->geometry(), mainWindow->viewWidget().geometry());
    EXPECT_FALSE(focusFrame()->mask().contains(focusFrame()->rect().center()))
        << "the board shows through the frame";

    // A click on the view orbits the camera and leaves the focus where it was.
    mainWindow->button(ui::Button::Spin).setFocus();
    QTest::mouseClick(&mainWindow->viewWidget(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &mainWindow->button(ui::Button::Spin));
}

// The push buttons name the keys that do the same: Spin the Down arrow,
// Help F1; AT-SPI reads "mnemonic;full path;accelerator".
TEST_F(Accessibility, PushButtonsNameTheirKeys) {
    open();
    const struct {
        ui::Button button;
        const char* name;
        const char* key;
    } cases[] = {{ui::Button::Spin, "Spin", "Down"}, {ui::Button::Help, "Help", "F1"}};
    for (const auto& c : cases) {
        QAccessibleInterface* const button =
            QAccessible::queryAccessibleInterface(&mainWindow->button(c.button));
        EXPECT_EQ(name(button), QLatin1String(c.name));
        EXPECT_EQ(button->role(), QAccessible::Button) << c.name;
        EXPECT_EQ(button->text(QAccessible::Accelerator), QLatin1String(c.key));
        ASSERT_NE(button->actionInterface(), nullptr) << c.name;
        EXPECT_EQ(button->actionInterface()
                      ->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                      .join(u';'),
                  QStringLiteral(";;") + QLatin1String(c.key));
    }
    press(&mainWindow->button(ui::Button::Help),
          [&] { return mainWindow->helpWindow() && mainWindow->helpWindow()->isVisible(); });
}

TEST_F(Accessibility, FireIsACheckBoxCheckedWhileTheFireBurns) {
    open();
    QAccessibleInterface* const fire =
        QAccessible::queryAccessibleInterface(&mainWindow->button(ui::Button::Fire));
    EXPECT_EQ(name(fire), QStringLiteral("Fire"));
    EXPECT_EQ(fire->role(), QAccessible::CheckBox);
    EXPECT_TRUE(fire->state().checkable);
    EXPECT_FALSE(fire->state().checked);
    for (const bool burning : {true, false, true}) {
        press(&mainWindow->button(ui::Button::Fire),
              [&] { return mainWindow->fireOn() == burning; });
        EXPECT_EQ(fire->state().checked, burning);
    }
    const auto toggles = std::ranges::count_if(recorded(), [&](const Recorded& r) {
        return r.object == &mainWindow->button(ui::Button::Fire) &&
               r.type == QAccessible::StateChanged && r.changed.checked;
    });
    EXPECT_EQ(toggles, 3);
}

// "Sound" is a check box, checked while the cues play, that names its key.
// The sound and reduced motion switches: check boxes that name their keys,
// checked while on, telling each change.
TEST_F(Accessibility, SwitchesAreCheckBoxesCheckedWhileOn) {
    struct Case {
        ui::Button button;
        const char* name;
        const char* keys;
        std::function<bool()> on;
        bool onAtStart;
    };
    const Case cases[] = {
        {ui::Button::Sound, "Sound", ";;M", [&] { return mainWindow->settings().soundOn(); }, true},
        {ui::Button::Motion, "Reduced motion", ";;R",
         [&] { return mainWindow->game().reducedMotion(); }, false},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton& button = mainWindow->button(c.button);
        QAccessibleInterface* const control = QAccessible::queryAccessibleInterface(&button);
        EXPECT_EQ(name(control), QString::fromUtf8(c.name));
        EXPECT_EQ(control->role(), QAccessible::CheckBox);
        EXPECT_TRUE(control->state().checkable);
        EXPECT_EQ(control->state().checked, c.onAtStart) << "the default";
        EXPECT_EQ(control->actionInterface()
                      ->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                      .join(u';'),
                  QString::fromUtf8(c.keys));
        for (const bool on : {!c.onAtStart, c.onAtStart, !c.onAtStart}) {
            press(&button, [&] { return c.on() == on; });
            EXPECT_EQ(control->state().checked, on);
        }
        const auto toggles = std::ranges::count_if(recorded(), [&](const Recorded& r) {
            return r.object == &button && r.type == QAccessible::StateChanged && r.changed.checked;
        });
        EXPECT_EQ(toggles, 3);
    }
}

// Reduced motion plays the same game as full motion from the same seed: the
// same words said, the same cues in the same order, in fewer frames.
TEST_F(Accessibility, ReducedMotionSaysAndSoundsTheSameAsFullMotion) {
    struct Played {
        std::vector<std::string> said;
        std::vector<std::string> cues;
        int frames = 0;
    };
    const auto play = [&](bool reduced) {
        Played played;
        open(testsupport::seedWinning(2));
        if (reduced) {
            press(&mainWindow->button(ui::Button::Motion),
                  [&] { return mainWindow->game().reducedMotion(); });
        }
        const game::Game& g = mainWindow->game();
        EXPECT_EQ(g.reducedMotion(), reduced);
        const int start = framesStepped;
        pressSpin();
        playUntil([&] { return g.state() == game::GameState::AwaitBonusSpin; });
        for (int spin = 0; spin < 2; ++spin) {
            frame();
            pressSpin();
            playUntil([&] {
                return g.state() == game::GameState::AwaitBonusSpin ||
                       g.state() == game::GameState::AwaitMainSpin;
            });
        }
        frame();
        played.frames = framesStepped - start;
        played.said = said();
        // The frames here do not update the sound manager, which would
        // release the cues' emitters: they stay on the title, in order.
        for (const auto& behaviour : mainWindow->scene().title->behaviours()) {
            if (const auto* emitter = dynamic_cast<const engine::SoundEmitter*>(behaviour.get())) {
                played.cues.push_back(emitter->source().soundName);
            }
        }
        mainWindow.reset();
        return played;
    };
    const Played full = play(false);
    const Played reduced = play(true);
    EXPECT_EQ(full.cues,
              (std::vector<std::string>{"spinStart", "lineWon", "reelSpin", "reelSpin"}));
    EXPECT_EQ(reduced.cues, full.cues);
    EXPECT_GE(full.said.size(), 4u);
    EXPECT_EQ(reduced.said, full.said);
    EXPECT_LT(reduced.frames, full.frames);
}

} // namespace
