// A player who does anything at all to the window, chosen by a seeded
// generator: arrow and other keys, clicks on "Spin" and "Toggle fire", mouse
// presses, drags and plain moves over the view with every button and modifier, window
// resizes. Keys and pointer go through real Qt events. Esc and "Exit" are
// never used, since they end the game.
#pragma once

#include "app/MainWindow.h"

#include <QPoint>
#include <array>
#include <cstddef>
#include <random>
#include <string>

namespace reliability {

enum class Action {
    DownKey,
    LeftKey,
    OtherKey,
    SpinButton,
    FireButton,
    MousePress,
    MouseRelease,
    DragMove,
    PlainMove,
    Resize,
};
inline constexpr std::size_t kActionKinds = 10;
const char* actionName(Action action);

class RandomPlayer {
public:
    RandomPlayer(app::MainWindow& mainWindow, std::mt19937& random);

    // Does one action and says which, with its details.
    Action act();
    const std::string& lastAction() const { return m_last; }
    // Lets go of every mouse button still held.
    void releaseButtons();

    const std::array<int, kActionKinds>& counts() const { return m_counts; }

private:
    Action pick();
    void pressKey(Qt::Key key);
    void focusSomeButton();
    Qt::KeyboardModifiers someModifiers();
    QPoint somePlaceInView();
    QPoint insideView(QPoint point) const;
    Action mousePress();
    Action mouseRelease();
    Action mouseMove();
    void resize();

    app::MainWindow& m_mainWindow;
    std::mt19937& m_random;
    Qt::MouseButtons m_held;
    QPoint m_pointer{400, 300};
    std::string m_detail;
    std::string m_last;
    std::array<int, kActionKinds> m_counts{};
};

} // namespace reliability
