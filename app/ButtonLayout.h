// Where the window's buttons stand for a given client size.
//
// The buttons are anchored to the right edge: each keeps its designed distance
// from it. Vertically each keeps the proportion of its middle to the client
// height of the designed 993 x 614 window, the scaled middle rounded to the
// nearest pixel (an exact half rounds up). Sizes never change.
#pragma once

#include <QRect>
#include <QSize>

namespace app {

inline constexpr QSize kDesignedClientSize{993, 614};

QRect anchoredRight(const QRect& designed, const QSize& client);

} // namespace app
