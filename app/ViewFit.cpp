#include "app/ViewFit.h"

#include "app/WindowDesign.h"
#include "scene/GameScene.h"

#include <QMatrix4x4>
#include <algorithm>
#include <array>
#include <optional>

namespace app {

namespace {

// The board's frame bars reach 0.1 beyond the backdrop's edges, 3.5 above
// and below its middle, and as deep either side of it.
constexpr float kFrameHalfWidth = 5.0f;
constexpr float kFrameHalfHeight = 3.7f;
constexpr float kFrameHalfDepth = 0.1f;
// A line of text reaches about this far above and below its baseline, in ems.
constexpr float kTextAscent = 0.95f;
constexpr float kTextDescent = 0.25f;
// The turns of the title at which its corners are taken, in degrees.
constexpr int kTitleTurnStep = 5;

// Grows bounds, which starts empty at the first point included, by point.
void include(std::optional<QRectF>& bounds, const QPointF& point) {
    if (!bounds) {
        bounds = QRectF(point, QSizeF(0.0, 0.0));
        return;
    }
    bounds->setLeft(std::min(bounds->left(), point.x()));
    bounds->setRight(std::max(bounds->right(), point.x()));
    bounds->setTop(std::min(bounds->top(), point.y()));
    bounds->setBottom(std::max(bounds->bottom(), point.y()));
}

std::array<QVector3D, 8> boxCorners(const QVector3D& low, const QVector3D& high) {
    std::array<QVector3D, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {(i & 1) ? high.x() : low.x(), (i & 2) ? high.y() : low.y(),
                      (i & 4) ? high.z() : low.z()};
    }
    return corners;
}

} // namespace

QRectF restingPicture(const scene::GameScene& scene) {
    const engine::Camera& camera = *scene.camera;
    std::optional<QRectF> bounds;
    const QMatrix4x4 board = scene.board->absoluteMatrix();
    for (const QVector3D& corner :
         boxCorners({-kFrameHalfWidth, -kFrameHalfHeight, -kFrameHalfDepth},
                    {kFrameHalfWidth, kFrameHalfHeight, kFrameHalfDepth})) {
        include(bounds, camera.lensOffset(board.map(corner)));
    }
    // The title turns about its own up axis, in its own unscaled frame; its
    // width is at most its widest setting.
    const engine::SpaceText& title = *scene.title;
    const QVector3D scale = title.scale();
    QMatrix4x4 unscaled = title.absoluteMatrix();
    unscaled.scale(1.0f / scale.x(), 1.0f / scale.y(), 1.0f / scale.z());
    const float halfWidth = 0.5f * title.maxWidth * scale.x();
    const std::array<QVector3D, 8> corners =
        boxCorners({-halfWidth, -kTextDescent * scale.y(), -title.extrusion * scale.z()},
                   {halfWidth, kTextAscent * scale.y(), 0.0f});
    for (int turn = 0; turn < 360; turn += kTitleTurnStep) {
        QMatrix4x4 turned = unscaled;
        turned.rotate(static_cast<float>(turn), 0.0f, 1.0f, 0.0f);
        for (const QVector3D& corner : corners) {
            include(bounds, camera.lensOffset(turned.map(corner)));
        }
    }
    return *bounds;
}

ViewFit fitView(const QSize& client, int columnLeft, const QRectF& picture) {
    ViewFit fit;
    fit.view = QRect(0, 0, std::max(1, columnLeft - kColumnGap), std::max(1, client.height()));
    const double roomWidth = fit.view.width() - 2.0 * kViewMargin;
    const double roomHeight = fit.view.height() - 2.0 * kViewMargin;
    fit.zoom =
        std::max(0.01, std::min({1.0, roomWidth / picture.width(), roomHeight / picture.height()}));
    // The board in the middle where the picture fits so, else as near to it as fits.
    const auto place = [&](double size, double low, double high) {
        const double lowest = kViewMargin - fit.zoom * low - size / 2.0;
        const double highest = size - kViewMargin - fit.zoom * high - size / 2.0;
        return lowest <= highest ? std::clamp(0.0, lowest, highest) : (lowest + highest) / 2.0;
    };
    fit.shift = QPointF(place(fit.view.width(), picture.left(), picture.right()),
                        place(fit.view.height(), picture.top(), picture.bottom()));
    return fit;
}

} // namespace app
