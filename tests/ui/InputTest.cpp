// What the player's keys, buttons and mouse ask for.
#include "ui/Input.h"

#include "ui/OrbitDrag.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using ui::Action;

// The game's keys mean the same with any modifier; the window's commands
// take their modifiers as pressed, so Q alone, or F1 with Shift, is nothing.
TEST(InputTable, EachKeyAsksForItsAction) {
    // Each row pairs a key with its modifiers and the action it must give; the rows cover
    // modifiers that are ignored as well as ones that cancel a command.
    const struct {
        QKeyCombination pressed;
        Action action;
    } cases[] = {
        {Qt::Key_Escape, Action::ExitGame},
        {Qt::ControlModifier | Qt::Key_Escape, Action::ExitGame},
        {Qt::ControlModifier | Qt::Key_Q, Action::ExitGame},
        {Qt::Key_Down, Action::RequestSpin},
        {Qt::KeypadModifier | Qt::Key_Down, Action::RequestSpin},
        {Qt::Key_Left, Action::OrbitCamera},
        {Qt::ShiftModifier | Qt::Key_Left, Action::OrbitCamera},
        {Qt::Key_Right, Action::OrbitCameraBack},
        {Qt::KeypadModifier | Qt::Key_Right, Action::OrbitCameraBack},
        {Qt::Key_Home, Action::ReturnCamera},
        {Qt::Key_M, Action::ToggleSound},
        {Qt::Key_S, Action::ShowStatistics},
        {Qt::ShiftModifier | Qt::Key_S, Action::ShowStatistics},
        {Qt::Key_R, Action::ToggleReducedMotion},
        {Qt::Key_F1, Action::ShowHelp},
        {Qt::Key_F11, Action::ToggleFullScreen},
        {Qt::KeypadModifier | Qt::Key_F11, Action::ToggleFullScreen},
        {Qt::Key_Q, Action::None},
        {Qt::ShiftModifier | Qt::Key_F1, Action::None},
        {Qt::ControlModifier | Qt::Key_W, Action::None},
        {Qt::Key_Up, Action::None},
        {Qt::Key_Space, Action::None},
        {Qt::Key_Return, Action::None},
        {Qt::Key_A, Action::None},
        {Qt::Key_unknown, Action::None},
    };
    for (const auto& c : cases) {
        // On failure, prints key and modifiers together as one combined integer.
        EXPECT_EQ(ui::actionForKey(c.pressed), c.action) << c.pressed.toCombined();
    }
}

// A button does what its key does, and that key is the one assistive
// technology names for it.
TEST(InputTable, EachButtonAsksForItsActionAndNamesItsKey) {
    // Fire has no key, so its shortcut is Key_unknown.
    const struct {
        ui::Button button;
        Action action;
        Qt::Key key;
    } cases[] = {
        {ui::Button::Exit, Action::ExitGame, Qt::Key_Escape},
        {ui::Button::Spin, Action::RequestSpin, Qt::Key_Down},
        {ui::Button::Fire, Action::ToggleFire, Qt::Key_unknown},
        {ui::Button::Sound, Action::ToggleSound, Qt::Key_M},
        {ui::Button::Help, Action::ShowHelp, Qt::Key_F1},
        {ui::Button::Statistics, Action::ShowStatistics, Qt::Key_S},
        {ui::Button::Motion, Action::ToggleReducedMotion, Qt::Key_R},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::actionForButton(c.button), c.action) << static_cast<int>(c.button);
        EXPECT_EQ(ui::shortcutForButton(c.button).key(), c.key) << static_cast<int>(c.button);
        // Pressing the named key gives the same action as the button, except for the keyless Fire,
        // whose Key_unknown gives None.
        EXPECT_EQ(ui::actionForKey(c.key), c.key == Qt::Key_unknown ? Action::None : c.action);
    }
}

// Where only the window's commands count (the help window), Esc and the
// game's keys ask for nothing.
TEST(InputTable, TheCommandKeysAlone) {
    // commandForKey answers only the window's own commands, Ctrl+Q and F1, and ignores the game's
    // keys such as Esc, Down and M.
    EXPECT_EQ(ui::commandForKey(Qt::ControlModifier | Qt::Key_Q), Action::ExitGame);
    EXPECT_EQ(ui::commandForKey(Qt::Key_F1), Action::ShowHelp);
    EXPECT_EQ(ui::commandForKey(Qt::Key_Escape), Action::None);
    EXPECT_EQ(ui::commandForKey(Qt::Key_Down), Action::None);
    EXPECT_EQ(ui::commandForKey(Qt::Key_M), Action::None);
}

// One drag, event by event: where it orbits to and which place it keeps.
TEST(OrbitDrag, OrbitsByThePixelsFromTheLastKeptPlace) {
    // Every step is fed in order to one OrbitDrag, so each expected orbit depends on the place the
    // step before kept.
    enum Kind { Press, Move };
    const struct {
        const char* what;
        Kind kind;
        Qt::MouseButtons buttons; // the button pressed, or those held while moving
        Qt::KeyboardModifiers modifiers;
        QPoint at;
        // Empty means the step must give no orbit; otherwise the expected deltas are the vertical
        // pixel move negated, then the horizontal move negated, in Orbit's member order.
        std::optional<ui::Orbit> orbit;
        // The position lastMouse must report after the step.
        QPoint kept;
    } steps[] = {
        {"a plain move keeps its place", Move, Qt::NoButton, {}, {100, 200}, {}, {100, 200}},
        {"a left drag up and right", Move, Qt::LeftButton, {}, {130, 150}, {{50, -30}}, {130, 150}},
        {"a right press keeps nothing", Press, Qt::RightButton, {}, {10, 10}, {}, {130, 150}},
        {"a right drag from the last move",
         Move,
         Qt::RightButton,
         {},
         {120, 150},
         {{0, 10}},
         {120, 150}},
        {"a middle press keeps its place", Press, Qt::MiddleButton, {}, {10, 20}, {}, {10, 20}},
        {"Shift alone drags", Move, Qt::NoButton, Qt::ShiftModifier, {10, 25}, {{-5, 0}}, {10, 25}},
        {"Ctrl alone drags",
         Move,
         Qt::NoButton,
         Qt::ControlModifier,
         {11, 25},
         {{0, -1}},
         {11, 25}},
        {"Alt alone drags", Move, Qt::NoButton, Qt::AltModifier, {11, 24}, {{1, 0}}, {11, 24}},
        {"a left press keeps its place", Press, Qt::LeftButton, {}, {400, 300}, {}, {400, 300}},
    };
    ui::OrbitDrag drag;
    // Before any event, the kept place is the origin.
    EXPECT_EQ(drag.lastMouse(), QPoint(0, 0)) << "from the corner at start";
    for (const auto& s : steps) {
        std::optional<ui::Orbit> orbit;
        if (s.kind == Press) {
            // press takes one button, so the single flag in buttons is converted to a
            // Qt::MouseButton.
            drag.press(static_cast<Qt::MouseButton>(s.buttons.toInt()), s.at);
        } else {
            // Worked example: the left drag from (100, 200) to (130, 150) moves 30 right and 50 up
            // and gives {50, -30}; a plain move gives no orbit but still updates the kept place.
            orbit = drag.move(s.buttons, s.modifiers, s.at);
        }
        ASSERT_EQ(orbit.has_value(), s.orbit.has_value()) << s.what;
        if (orbit) {
            EXPECT_EQ(orbit->pitchDelta, s.orbit->pitchDelta) << s.what;
            EXPECT_EQ(orbit->turnDelta, s.orbit->turnDelta) << s.what;
        }
        // A right press leaves the kept place at the previous (130, 150), while middle and left
        // presses move it to the press point.
        EXPECT_EQ(drag.lastMouse(), s.kept) << s.what;
    }
}

} // namespace
