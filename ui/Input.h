// The player's input in one table: what each key, each of the window's
// buttons and each action of assistive technology asks for.
//
// Nothing here acts: the window looks up what an input means and carries the
// action out (MainWindow::perform). A button is pressed by a click, by Space
// while it has the focus, or by the press action assistive technology offers;
// each ends in the button's click, so its row stands for all of them, and
// assistive technology names the row's key beside the press action. The mouse
// over the view has rules of its own (OrbitDrag.h).
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <Qt>
#include <array>
#include <optional>

namespace ui {

// What the player can ask for.
enum class Action {
    None,
    ExitGame,
    RequestSpin,
    OrbitCamera,     // by kKeyOrbitPitch and kKeyOrbitTurn
    OrbitCameraBack, // by the opposite of OrbitCamera: undoes it
    ReturnCamera,    // to where the game started it
    ToggleFire,
    ToggleSound,
    ToggleReducedMotion,
    ShowHelp,
    ToggleFullScreen,
    ShowStatistics,
};

// The window's buttons.
enum class Button { Exit, Spin, Fire, Sound, Motion, Help, Statistics };

// The ways of asking for one action. The game's key means the same whatever
// modifiers are held with it. The window's command key takes its modifiers
// as pressed, and so does the desktop's own binding of the same standard key,
// read only while a QGuiApplication runs; the keypad's modifier plays no part.
struct Binding {
    Action action;
    std::optional<Button> button;
    Qt::Key gameKey;            // Qt::Key_unknown: none
    QKeyCombination commandKey; // Qt::Key_unknown: none
    QKeySequence::StandardKey desktopKey;
};

// Action, button, game key, command key, the desktop's standard key.
inline constexpr std::array<Binding, 11> kBindings{{
    {Action::ExitGame, Button::Exit, Qt::Key_Escape, Qt::ControlModifier | Qt::Key_Q,
     QKeySequence::Quit},
    {Action::RequestSpin, Button::Spin, Qt::Key_Down, {}, QKeySequence::UnknownKey},
    {Action::OrbitCamera, std::nullopt, Qt::Key_Left, {}, QKeySequence::UnknownKey},
    {Action::OrbitCameraBack, std::nullopt, Qt::Key_Right, {}, QKeySequence::UnknownKey},
    {Action::ReturnCamera, std::nullopt, Qt::Key_Home, {}, QKeySequence::UnknownKey},
    {Action::ToggleFire, Button::Fire, Qt::Key_unknown, {}, QKeySequence::UnknownKey},
    {Action::ToggleSound, Button::Sound, Qt::Key_M, {}, QKeySequence::UnknownKey},
    {Action::ToggleReducedMotion, Button::Motion, Qt::Key_R, {}, QKeySequence::UnknownKey},
    {Action::ShowHelp, Button::Help, Qt::Key_unknown, Qt::Key_F1, QKeySequence::HelpContents},
    {Action::ToggleFullScreen, std::nullopt, Qt::Key_unknown, Qt::Key_F11,
     QKeySequence::FullScreen},
    {Action::ShowStatistics, Button::Statistics, Qt::Key_S, {}, QKeySequence::UnknownKey},
}};

// What a key pressed in the game's window asks for: the window's command
// keys first, then the game's.
Action actionForKey(QKeyCombination pressed);
// What a key asks for among the window's command keys alone, as in the help
// window, where the game's keys mean nothing.
Action commandForKey(QKeyCombination pressed);
Action actionForButton(Button button);
// The key that does what button does: the game's, else the window's command
// key; Qt::Key_unknown where none does.
QKeyCombination shortcutForButton(Button button);

// The orbit a Left-arrow press asks for, in degrees; Right asks for the opposite.
inline constexpr float kKeyOrbitPitch = 10.0f;
inline constexpr float kKeyOrbitTurn = 10.0f;

} // namespace ui
