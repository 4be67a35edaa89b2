/*
 * Turns mouse moves over the view into camera orbits. Both press and move record the pointer's
 * place, and a move made with a button or modifier held returns its offset from the last recorded
 * place.
 */
#include "ui/OrbitDrag.h"

namespace ui {

void OrbitDrag::press(Qt::MouseButton button, QPoint at) {
    if (button == Qt::LeftButton || button == Qt::MiddleButton) {
        // A right press records nothing, so a right drag measures from the last move.
        m_lastMouse = at;
    }
}

std::optional<Orbit> OrbitDrag::move(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                     QPoint at) {
    constexpr Qt::MouseButtons kAnyButton = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;
    constexpr Qt::KeyboardModifiers kAnyModifier =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    std::optional<Orbit> orbit;
    if ((buttons & kAnyButton) || (modifiers & kAnyModifier)) {
        // Last place (100,200), now (110,190): pitch 200-190 = 10, turn 100-110 = -10.
        orbit = Orbit{static_cast<float>(m_lastMouse.y() - at.y()),
                      static_cast<float>(m_lastMouse.x() - at.x())};
    }
    // The place is recorded even when no orbit is returned, so pressing Shift after hovering does
    // not make the camera jump.
    m_lastMouse = at;
    return orbit;
}

} // namespace ui
