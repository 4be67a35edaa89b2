// How the view fits beside the column of controls: the view takes the client
// area left of the column, so that nothing the camera shows, wherever it has
// been orbited, lies under a control; the picture keeps the lens's designed
// size and has the board in the middle of the view where there is room for
// the board and the title, and is set smaller and moved to fit where there
// is less.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace scene {
struct GameScene;
}

namespace app {

struct ViewFit {
    QRect view;    // in the client area
    double zoom;   // 1: the lens's designed size; never more
    QPointF shift; // where the board's middle falls, in pixels from the view's
};

// What the camera shows of the game at rest, from where the game starts it:
// the board with its frame on either side, and the title at every turn,
// in the lens's pixels from the line of sight (x right, y down).
QRectF restingPicture(const scene::GameScene& scene);

// The view's place, zoom and shift for a client area whose column of
// controls starts at columnLeft, so that picture, at the zoom, lies inside
// the view with a margin.
ViewFit fitView(const QSize& client, int columnLeft, const QRectF& picture);

// The margin kept between the picture and the view's edges.
inline constexpr int kViewMargin = 8;

} // namespace app
