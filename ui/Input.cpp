#include "ui/Input.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <Qt>
#include <array>

namespace ui {

namespace {

struct WindowKey {
    WindowCommand command;
    QKeyCombination fixed;
    QKeySequence::StandardKey desktops;
};

constexpr std::array<WindowKey, 3> kWindowKeys{{
    {WindowCommand::ShowHelp, QKeyCombination(Qt::Key_F1), QKeySequence::HelpContents},
    {WindowCommand::Quit, QKeyCombination(Qt::ControlModifier, Qt::Key_Q), QKeySequence::Quit},
    {WindowCommand::ToggleFullScreen, QKeyCombination(Qt::Key_F11), QKeySequence::FullScreen},
}};

} // namespace

WindowCommand windowCommandFor(QKeyCombination pressed) {
    // The keypad's own modifier only tells where a key is.
    pressed = QKeyCombination(pressed.keyboardModifiers() & ~Qt::KeypadModifier, pressed.key());
    const QKeySequence asSequence(pressed);
    for (const WindowKey& key : kWindowKeys) {
        if (pressed == key.fixed ||
            (qGuiApp && QKeySequence::keyBindings(key.desktops).contains(asSequence))) {
            return key.command;
        }
    }
    return WindowCommand::None;
}

KeyAction keyActionFor(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Escape:
        return KeyAction::ExitGame;
    case Qt::Key_Left:
        return KeyAction::OrbitCamera;
    case kSpinKey:
        return KeyAction::RequestSpin;
    case kSoundKey:
        return KeyAction::ToggleSound;
    default:
        return KeyAction::None;
    }
}

void MouseTracker::MouseDown(bool leftOrMiddleButton, std::int32_t x, std::int32_t y) {
    if (leftOrMiddleButton) {
        LastMouseX = x;
        LastMouseY = y;
    }
}

std::optional<OrbitRequest> MouseTracker::MouseMove(bool buttonOrModifierHeld, std::int32_t x,
                                                    std::int32_t y) {
    std::optional<OrbitRequest> orbit;
    if (buttonOrModifierHeld) {
        orbit =
            OrbitRequest{static_cast<float>(LastMouseY - y), static_cast<float>(LastMouseX - x)};
    }
    LastMouseX = x;
    LastMouseY = y;
    return orbit;
}

} // namespace ui
