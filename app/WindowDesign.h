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

// How a control finds its height in the column at the window's right edge.
enum class ColumnPlace {
    Anchored, // its middle keeps its designed proportion of the client height
    Stacked,  // above the control stacked before it, the first above "Exit"
};

struct ButtonDesign {
    ui::Button button;
    const char* caption; // the source text of its translation, context "app::WindowDesign"
    QRect rect;          // in the designed client area; a stacked control's top is unused
    int fontPixels;      // the bold button face's height
    ColumnPlace place;
    bool isSwitch; // checkable, on or off, its caption saying which
};

// In creation order, which is also their stacking order and Tab order.
// "Spin" and "Exit" keep the designed places; the others stack upward from
// "Exit", in this order, so a control more is one row more. "Sound",
// "Fire" and "Motion" (reduced motion) are switches, checkable, whose
// captions say their state;
// "Statistics" opens the player's record.
inline constexpr std::array<ButtonDesign, 7> kButtons{{
    {ui::Button::Exit,
     QT_TRANSLATE_NOOP("app::WindowDesign", "Exit"),
     {906, 564, 81, 45},
     12,
     ColumnPlace::Anchored,
     false},
    {ui::Button::Spin,
     QT_TRANSLATE_NOOP("app::WindowDesign", "Spin"),
     {906, 112, 81, 65},
     16,
     ColumnPlace::Anchored,
     false},
    {ui::Button::Fire,
     QT_TRANSLATE_NOOP("app::WindowDesign", "Fire"),
     {904, 520, 81, 30},
     12,
     ColumnPlace::Stacked,
     true},
    {ui::Button::Sound,
     QT_TRANSLATE_NOOP("app::WindowDesign", "Sound"),
     {904, 480, 81, 30},
     12,
     ColumnPlace::Stacked,
     true},
    {ui::Button::Motion,
     QT_TRANSLATE_NOOP("app::WindowDesign", "Motion"),
     {904, 440, 81, 30},
     12,
     ColumnPlace::Stacked,
     true},
    {ui::Button::Help,
     QT_TRANSLATE_NOOP("app::WindowDesign", "Help"),
     {904, 440, 81, 30},
     12,
     ColumnPlace::Stacked,
     false},
    {ui::Button::Statistics,
     QT_TRANSLATE_NOOP("app::WindowDesign", "Statistics"),
     {904, 400, 81, 30},
     12,
     ColumnPlace::Stacked,
     false},
}};
// The room between two stacked controls, and between the column and the view.
inline constexpr int kColumnGap = 10;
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

// Where every control of the column stands for a given client size, in the
// order of kButtons: each keeps its designed distance from the right edge;
// "Spin" and "Exit" are anchored, the others stacked (ColumnPlace). Where
// the client is too low for that, "Spin" moves up to make room.
std::array<QRect, kButtons.size()> columnLayout(const QSize& client);
// The column's left edge: the view ends kColumnGap before it.
int columnLeft(const QSize& client);

} // namespace app
