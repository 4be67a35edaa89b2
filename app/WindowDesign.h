// The main window as it was designed, for a client area of 993 x 614 pixels
// at 96 pixels per inch: its caption and size, its buttons and label with
// their fonts, and where a button stands when the window is larger. The
// game's window and the benchmarks' bare window are both built from it, so it
// needs nothing but Qt.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <array>

namespace app {

inline constexpr auto kWindowCaption = "3D quorvels - Orvistane";
// The restored size, and the size the buttons' places are designed for.
inline constexpr QSize kDesignedClientSize{993, 614};

enum class Button { Exit, Spin, Light1, Light2, Turn, Fire, Sound };

struct ButtonDesign {
    Button button;
    const char* caption; // the source text of its translation, context "app::WindowDesign"
    QRect rect;          // in the designed client area
    int fontPixels;      // 0: the window's font
    bool shown;          // the light and turn buttons are hidden, left from the design
};

// In creation order, which is also their stacking order and Tab order.
// "Sound", the sound switch, is a checkable button above "Toggle fire"; the
// window puts its state in its caption.
inline constexpr std::array<ButtonDesign, 7> kButtons{{
    {Button::Exit, QT_TRANSLATE_NOOP("app::WindowDesign", "Exit"), {906, 564, 81, 45}, 12, true},
    {Button::Spin, QT_TRANSLATE_NOOP("app::WindowDesign", "Spin"), {906, 112, 81, 65}, 16, true},
    {Button::Light1, "Light1 OFF", {906, 203, 85, 30}, 12, false},
    {Button::Light2, "Light2 ON", {906, 234, 85, 31}, 12, false},
    {Button::Turn, "turn", {918, 345, 75, 25}, 0, false},
    {Button::Fire,
     QT_TRANSLATE_NOOP("app::WindowDesign", "Toggle fire"),
     {904, 520, 81, 30},
     12,
     true},
    {Button::Sound, QT_TRANSLATE_NOOP("app::WindowDesign", "Sound"), {904, 480, 81, 30}, 12, true},
}};

// A caption from the design, "Label1", beneath the view.
inline constexpr QRect kDesignLabelRect{928, 80, 32, 13};
// The view's designed place; it fills the client area once the game starts.
inline constexpr QRect kViewDesignedRect{0, 0, 881, 609};

// "MS Sans Serif" and bold "Tahoma", as designed, where they are installed;
// otherwise Liberation Sans, a proportional sans face the package depends on.
QFont windowFont();
QFont buttonFont(const ButtonDesign& design);

// Where a button stands for a given client size. The buttons are anchored to
// the right edge: each keeps its designed distance from it. Vertically each
// keeps the proportion of its middle to the designed client height, the
// scaled middle rounded to the nearest pixel (an exact half rounds up).
// Sizes never change.
QRect anchoredRight(const QRect& designed, const QSize& client);

} // namespace app
