#include "ui/Input.h"

#include <Qt>

namespace ui {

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

QString nextLight1Caption(const QString& caption) {
    return caption == QLatin1String("Light1 OFF") ? QStringLiteral("Light1 ON")
                                                  : QStringLiteral("Light1 OFF");
}

QString nextLight2Caption(const QString& caption) {
    return caption == QLatin1String("Light2 OFF") ? QStringLiteral("Light2 ON")
                                                  : QStringLiteral("Light2 OFF");
}

} // namespace ui
