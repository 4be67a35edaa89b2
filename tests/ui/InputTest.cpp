// What keys and mouse moves ask for.
#include "ui/Input.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyActions, OnlyEscLeftDownAndMMeanAnything) {
    EXPECT_EQ(ui::keyActionFor(Qt::Key_Escape), ui::KeyAction::ExitGame);
    EXPECT_EQ(ui::keyActionFor(Qt::Key_Left), ui::KeyAction::OrbitCamera);
    EXPECT_EQ(ui::keyActionFor(Qt::Key_Down), ui::KeyAction::RequestSpin);
    EXPECT_EQ(ui::keyActionFor(Qt::Key_M), ui::KeyAction::ToggleSound);
    for (const int key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return, Qt::Key_A}) {
        EXPECT_EQ(ui::keyActionFor(key), ui::KeyAction::None) << key;
    }
}

// The window's commands take their modifiers: Q alone, or F1 with Shift, is
// no command.
TEST(KeyActions, WindowCommandsAreF1CtrlQAndF11AsPressed) {
    const struct {
        QKeyCombination pressed;
        ui::WindowCommand command;
    } cases[] = {
        {QKeyCombination(Qt::Key_F1), ui::WindowCommand::ShowHelp},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_Q), ui::WindowCommand::Quit},
        {QKeyCombination(Qt::Key_F11), ui::WindowCommand::ToggleFullScreen},
        {QKeyCombination(Qt::KeypadModifier, Qt::Key_F11), ui::WindowCommand::ToggleFullScreen},
        {QKeyCombination(Qt::Key_Q), ui::WindowCommand::None},
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_F1), ui::WindowCommand::None},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_W), ui::WindowCommand::None},
        {QKeyCombination(Qt::Key_Escape), ui::WindowCommand::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::windowCommandFor(c.pressed), c.command) << c.pressed.toCombined();
    }
}

TEST(MouseTracking, DragsOrbitByPixelDifferencesAndEveryMoveKeepsThePlace) {
    ui::MouseTracker mouse;
    EXPECT_FALSE(mouse.MouseMove(false, 100, 200)) << "a plain move does not orbit";
    EXPECT_EQ(mouse.LastMouseX, 100);
    EXPECT_EQ(mouse.LastMouseY, 200);

    const auto orbit = mouse.MouseMove(true, 130, 150); // right and up
    ASSERT_TRUE(orbit);
    EXPECT_EQ(orbit->pitchDelta, 50.0f) << "dragging up lowers the camera";
    EXPECT_EQ(orbit->turnDelta, -30.0f) << "dragging right turns clockwise";

    mouse.MouseDown(false, 10, 10); // the right button keeps nothing
    EXPECT_EQ(mouse.LastMouseX, 130);
    mouse.MouseDown(true, 10, 20);
    EXPECT_EQ(mouse.LastMouseX, 10);
    EXPECT_EQ(mouse.LastMouseY, 20);
}

} // namespace
