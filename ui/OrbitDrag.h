// The mouse over the 3D view: the drag that orbits the camera about the board.
//
// A drag has no start and no end of its own. The left or the middle button
// pressed keeps the pointer's place (the right one keeps nothing); every move
// keeps its place too, and a move made with any button or Shift, Ctrl or Alt
// held asks to orbit by the distance from the place kept last, a pixel to a
// degree: up lowers the camera (the pitch grows), right turns it clockwise
// seen from above (the turn falls).
#pragma once

#include <QPoint>
#include <Qt>
#include <optional>

namespace ui {

// An orbit of the camera about its target, in degrees.
struct Orbit {
    float pitchDelta;
    float turnDelta;
};

class OrbitDrag {
public:
    // Places are in the view's pixels, Y growing downwards.
    void press(Qt::MouseButton button, QPoint at);
    std::optional<Orbit> move(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint at);

    // LastMouseX and LastMouseY: where the next drag starts from.
    QPoint lastMouse() const { return m_lastMouse; }

private:
    QPoint m_lastMouse;
};

} // namespace ui
