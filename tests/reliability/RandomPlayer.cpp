/*
 * Drives the main window with random input, drawing every choice from the generator passed in.
 * act() picks a kind of action by weight, performs it, and records the kind really done, since
 * mouse actions may turn into another kind. It also counts that kind and keeps a text for failure
 * reports. m_held and m_pointer carry mouse state across calls: presses add a held button,
 * releases clear one, and moves step the pointer. The pointer is clamped to the view, whose size
 * resize() can change between calls.
 */
#include "RandomPlayer.h"

#include "app/view/ViewHost.h"
#include "tests/support/ViewInput.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <vector>

namespace reliability {

namespace {

// How often each action is chosen, out of the sum. Spins are frequent enough
// that the game runs through all its states many times.
constexpr std::array<int, kActionKinds> kWeights = {
    14, // DownKey
    6,  // LeftKey
    10, // OtherKey
    10, // SpinButton
    4,  // FireButton
    8,  // MousePress
    7,  // MouseRelease
    12, // DragMove
    10, // PlainMove
    2,  // Resize
};

// Keys that mean nothing to the game, or something to the focused button
// (Space presses it). Never Esc, which ends the game.
constexpr std::array kOtherKeys = {Qt::Key_Up,       Qt::Key_Right, Qt::Key_Space,  Qt::Key_Return,
                                   Qt::Key_Tab,      Qt::Key_A,     Qt::Key_Z,      Qt::Key_F1,
                                   Qt::Key_PageUp,   Qt::Key_Home,  Qt::Key_Delete, Qt::Key_5,
                                   Qt::Key_Backspace};

// A press picks among these buttons when not held; a release frees the first held one in this
// order.
constexpr std::array kButtons = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
// someModifiers adds each of these with a chance of 1 in 4.
constexpr std::array kModifiers = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};

// Resizes draw width and height uniformly within these bounds, both ends included.
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 240;
constexpr int kMaxWidth = 1280;
constexpr int kMaxHeight = 1000;

// Builds a suffix such as " left +Shift +Alt"; Qt::NoButton adds no button word, which is how
// moves are described.
std::string describe(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    std::string text = button == Qt::LeftButton     ? " left"
                       : button == Qt::RightButton  ? " right"
                       : button == Qt::MiddleButton ? " middle"
                                                    : "";
    text += modifiers.testFlag(Qt::ShiftModifier) ? " +Shift" : "";
    text += modifiers.testFlag(Qt::ControlModifier) ? " +Ctrl" : "";
    text += modifiers.testFlag(Qt::AltModifier) ? " +Alt" : "";
    return text;
}

} // namespace

const char* actionName(Action action) {
    switch (action) {
    case Action::DownKey:
        return "Down key";
    case Action::LeftKey:
        return "Left key";
    case Action::OtherKey:
        return "other key";
    case Action::SpinButton:
        return "\"Spin\" click";
    case Action::FireButton:
        return "\"Toggle fire\" click";
    case Action::MousePress:
        return "mouse press";
    case Action::MouseRelease:
        return "mouse release";
    case Action::DragMove:
        return "drag move";
    case Action::PlainMove:
        return "plain move";
    case Action::Resize:
        return "window resize";
    }
    // Reached only for a value outside the enum.
    return "?";
}

RandomPlayer::RandomPlayer(app::MainWindow& mainWindow, std::mt19937& random)
    : m_mainWindow(mainWindow), m_random(random) {}

Action RandomPlayer::pick() {
    // Built on each call from kWeights, whose order must match the Action enum. The weights sum to
    // 83, so DownKey comes up with a chance of 14/83 (about 17%) and Resize 2/83.
    std::discrete_distribution<int> choose(kWeights.begin(), kWeights.end());
    return static_cast<Action>(choose(m_random));
}

Action RandomPlayer::act() {
    Action done = pick();
    // Cleared so that button clicks, which set no detail, do not carry over the previous action's
    // text.
    m_detail.clear();
    switch (done) {
    case Action::DownKey:
        pressKey(Qt::Key_Down);
        break;
    case Action::LeftKey:
        pressKey(Qt::Key_Left);
        break;
    case Action::OtherKey:
        pressKey(kOtherKeys[m_random() % kOtherKeys.size()]);
        break;
    case Action::SpinButton:
        QTest::mouseClick(&m_mainWindow.button(ui::Button::Spin), Qt::LeftButton);
        break;
    case Action::FireButton:
        QTest::mouseClick(&m_mainWindow.button(ui::Button::Fire), Qt::LeftButton);
        break;
    case Action::MousePress:
        done = mousePress(); // releases instead when every button is held
        break;
    case Action::MouseRelease:
        done = mouseRelease(); // presses instead when none is
        break;
    case Action::DragMove:
    case Action::PlainMove:
        done = mouseMove(); // which of the two depends on what is held
        break;
    case Action::Resize:
        resize();
        break;
    }
    // Counted under the action really done, not the one picked.
    ++m_counts[static_cast<std::size_t>(done)];
    m_last = actionName(done) + m_detail;
    return done;
}

void RandomPlayer::pressKey(Qt::Key key) {
    // Space and Return go to the focused button: never "Exit".
    focusSomeButton();
    // Space and Return go plain, without modifiers; other keys may carry any mix.
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Space || key == Qt::Key_Return ? Qt::NoModifier : someModifiers();
    m_detail = " " + QKeySequence(key | modifiers).toString().toStdString();
    // The key goes through the window handle, so it reaches whichever widget focusSomeButton left
    // focused.
    QTest::keyClick(m_mainWindow.windowHandle(), key, modifiers);
}

void RandomPlayer::focusSomeButton() {
    // Each of the three targets comes up with a chance of about 1 in 3; the "Exit" button is never
    // among them.
    switch (m_random() % 3) {
    case 0:
        m_mainWindow.button(ui::Button::Spin).setFocus();
        break;
    case 1:
        m_mainWindow.button(ui::Button::Fire).setFocus();
        break;
    default:
        m_mainWindow.setFocus();
        break;
    }
}

Qt::KeyboardModifiers RandomPlayer::someModifiers() {
    // Each modifier is drawn on its own, so no modifier at all comes up with a chance of (3/4)^3,
    // about 42%.
    Qt::KeyboardModifiers modifiers;
    for (const Qt::KeyboardModifier modifier : kModifiers) {
        if (m_random() % 4 == 0) {
            modifiers |= modifier;
        }
    }
    return modifiers;
}

QPoint RandomPlayer::insideView(QPoint point) const {
    const QSize view = testsupport::viewSize(m_mainWindow.view());
    // Clamps into [0, width-1] × [0, height-1], so in an 800x600 view (900, -5) becomes (799, 0).
    // The max(0, …) keeps the range valid for an empty view, where every point becomes (0, 0).
    return {std::clamp(point.x(), 0, std::max(0, view.width() - 1)),
            std::clamp(point.y(), 0, std::max(0, view.height() - 1))};
}

QPoint RandomPlayer::somePlaceInView() {
    const QSize view = testsupport::viewSize(m_mainWindow.view());
    // max(1, …) avoids a modulo by zero when the view has no size.
    return {static_cast<int>(m_random() % std::max(1, view.width())),
            static_cast<int>(m_random() % std::max(1, view.height()))};
}

Action RandomPlayer::mousePress() {
    std::vector<Qt::MouseButton> free;
    std::ranges::copy_if(kButtons, std::back_inserter(free),
                         [&](Qt::MouseButton b) { return !m_held.testFlag(b); });
    // With all three buttons held, releases one instead. mouseRelease then always finds a held
    // button, so the two never call each other endlessly.
    if (free.empty()) {
        return mouseRelease();
    }
    const Qt::MouseButton button = free[m_random() % free.size()];
    const Qt::KeyboardModifiers modifiers = someModifiers();
    m_pointer = somePlaceInView();
    // Marked as held before the event goes out, so a later release or move sees it.
    m_held |= button;
    m_detail = describe(button, modifiers);
    testsupport::viewMouse(m_mainWindow.view(), QTest::MousePress, button, modifiers, m_pointer);
    return Action::MousePress;
}

Action RandomPlayer::mouseRelease() {
    for (const Qt::MouseButton button : kButtons) {
        if (m_held.testFlag(button)) {
            const Qt::KeyboardModifiers modifiers = someModifiers();
            // Cleared before the event goes out, so releaseButtons makes progress with each call.
            m_held &= ~Qt::MouseButtons(button);
            m_detail = describe(button, modifiers);
            m_pointer = insideView(m_pointer); // the window may have shrunk since the press
            testsupport::viewMouse(m_mainWindow.view(), QTest::MouseRelease, button, modifiers,
                                   m_pointer);
            return Action::MouseRelease;
        }
    }
    // Nothing is held, so mousePress is sure to find a free button.
    return mousePress();
}

Action RandomPlayer::mouseMove() {
    constexpr int kReach = 60;
    // Each axis moves by a whole number in [-60, 60]. From (10, 5), a step of (-60, 20) gives
    // (-50, 25), which insideView clamps to (0, 25).
    const auto step = [&] { return static_cast<int>(m_random() % (2 * kReach + 1)) - kReach; };
    m_pointer = insideView(m_pointer + QPoint(step(), step()));
    // Half of all moves carry modifiers, and even those may come up with none.
    const Qt::KeyboardModifiers modifiers = m_random() % 2 ? someModifiers() : Qt::NoModifier;
    m_detail = describe(Qt::NoButton, modifiers);
    testsupport::viewMouse(m_mainWindow.view(), QTest::MouseMove, Qt::NoButton, modifiers,
                           m_pointer);
    // With a button or a modifier held a move drags (orbits); otherwise it only moves.
    return m_held != Qt::NoButton || modifiers != Qt::NoModifier ? Action::DragMove
                                                                 : Action::PlainMove;
}

void RandomPlayer::releaseButtons() {
    // Each pass clears one held button, so this ends after at most three passes.
    while (m_held != Qt::NoButton) {
        mouseRelease();
    }
}

void RandomPlayer::resize() {
    // The remainder picks one of 961 widths, so a draw of 0 gives 320 and a draw of 960 gives
    // 1280.
    const int width = kMinWidth + static_cast<int>(m_random() % (kMaxWidth - kMinWidth + 1));
    const int height = kMinHeight + static_cast<int>(m_random() % (kMaxHeight - kMinHeight + 1));
    m_detail = " to " + std::to_string(width) + "x" + std::to_string(height);
    m_mainWindow.resize(width, height);
    // Handles the events the resize posted before the next action measures the view.
    QCoreApplication::processEvents();
}

} // namespace reliability
