// The player's keys, mouse and caption buttons, turned into plain decisions.
//
// Nothing here acts: the window asks what a key or a mouse event means and
// carries it out (a spin request, an orbit of the camera, closing the game,
// the help, full screen).
// Keeping the rules apart from the widgets lets them be read and tested alone.
#pragma once

#include <QKeyCombination>
#include <QString>
#include <Qt>
#include <cstdint>
#include <optional>

namespace ui {

enum class KeyAction { None, ExitGame, OrbitCamera, RequestSpin, ToggleSound };

// What a key press asks for; modifiers play no part. Takes a Qt::Key value.
KeyAction keyActionFor(int qtKey);

// The window's own commands, on the desktop's standard keys: F1 (and the
// desktop's help key) shows the help, Ctrl+Q (and its quit key) ends the
// game as Esc does, F11 (and its full-screen key) toggles full screen. Unlike
// the game's keys these take their modifiers as pressed. The desktop's keys
// (QKeySequence::HelpContents, Quit, FullScreen) are read only while a
// QGuiApplication runs; the fixed ones always hold.
enum class WindowCommand { None, ShowHelp, Quit, ToggleFullScreen };

WindowCommand windowCommandFor(QKeyCombination pressed);

// The key that asks for a spin, as "Spin" does.
inline constexpr Qt::Key kSpinKey = Qt::Key_Down;
// The key that switches the sound on and off, as "Sound" does.
inline constexpr Qt::Key kSoundKey = Qt::Key_M;

// The orbit a Left-arrow press asks for, in degrees.
constexpr float kKeyOrbitPitch = 10.0f;
constexpr float kKeyOrbitTurn = 10.0f;

struct OrbitRequest {
    float pitchDelta;
    float turnDelta;
};

// Pointer tracking over the 3D view, in the view's pixels (Y grows downwards).
class MouseTracker {
public:
    // The left or the middle button keeps the position; the right one does not.
    void MouseDown(bool leftOrMiddleButton, std::int32_t x, std::int32_t y);
    // With any button or Shift/Ctrl/Alt held, asks to orbit by the pixel
    // differences taken as degrees; always keeps the new position.
    std::optional<OrbitRequest> MouseMove(bool buttonOrModifierHeld, std::int32_t x,
                                          std::int32_t y);

    std::int32_t LastMouseX = 0;
    std::int32_t LastMouseY = 0;
};

} // namespace ui
