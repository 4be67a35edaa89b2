// The main window as it was designed, for a client area of 993 x 614 pixels
// at 96 pixels per inch: its caption and size, its buttons with their fonts,
// and where a button stands when the window is larger. The
// game's window and the benchmarks' bare window are both built from it, so it
// needs nothing but Qt and the buttons' names (ui/Input.h).
#pragma once

#include "ui/Input.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <array>

namespace app {

inline constexpr auto kWindowCaption = "3D quorvels - Orvistane";
// The restored size, and the size the buttons' places are designed for.
inline constexpr QSize kDesignedClientSize{993, 614};

struct ButtonDesign {
    ui::Button button;
    const char* caption; // the source text of its translation, context "app::WindowDesign"
    QRect rect;          // in the designed client area
    int fontPixels;      // the bold button face's height
};

// In creation order, which is also their stacking order and Tab order.
// "Sound", the sound switch, is a checkable button above "Toggle fire", and
// "Motion", the reduced motion switch, one above it; the window puts their
// states in their captions.
inline constexpr std::array<ButtonDesign, 5> kButtons{{
    {ui::Button::Exit, QT_TRANSLATE_NOOP("app::WindowDesign", "Exit"), {906, 564, 81, 45}, 12},
    {ui::Button::Spin, QT_TRANSLATE_NOOP("app::WindowDesign", "Spin"), {906, 112, 81, 65}, 16},
    {ui::Button::Fire,
     QT_TRANSLATE_NOOP("app::WindowDesign", "Toggle fire"),
     {904, 520, 81, 30},
     12},
    {ui::Button::Sound, QT_TRANSLATE_NOOP("app::WindowDesign", "Sound"), {904, 480, 81, 30}, 12},
    {ui::Button::Motion, QT_TRANSLATE_NOOP("app::WindowDesign", "Motion"), {904, 440, 81, 30}, 12},
}};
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
