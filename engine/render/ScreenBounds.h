// Where drawables land in a view: the rectangle of pixels a box of the
// scene, or the flames of a fire, may touch.
//
// The rectangles are generous, never tight: a triangle covers only pixels
// whose centres lie inside its projection, and the projection of a box's
// triangles lies inside the rectangle around its projected corners. That
// rectangle is rounded outward to whole pixels and padded by kScreenPadding
// pixels on every side, for the rasterizer's snapping of vertices and for
// rounding. Where a corner lies at or behind the eye (its clip w not above
// zero), the projection bounds nothing and the answer is the whole view.
// Rectangles are in window coordinates (origin at the bottom left) and
// clipped to the view. Nothing here touches OpenGL.
#pragma once

#include "engine/fire/FireFX.h"
#include "engine/render/DamageRegion.h"

#include <QMatrix4x4>
#include <QVector3D>
#include <QVector4D>
#include <array>

namespace engine {

inline constexpr int kScreenPadding = 2;

// The corners of an axis-aligned box lo..hi in clip space, toClip taking its
// coordinates there: corner c has hi's x where bit 0 of c is set, else lo's,
// and likewise y with bit 1 and z with bit 2.
using BoxCorners = std::array<QVector4D, 8>;
BoxCorners clipSpaceCorners(const QMatrix4x4& toClip, const QVector3D& lo, const QVector3D& hi);

// The pixels the axis-aligned box lo..hi may cover, toClip taking its
// coordinates into clip space, in a viewport of viewWidth x viewHeight pixels.
PixelRect screenRectOfBox(const QMatrix4x4& toClip, const QVector3D& lo, const QVector3D& hi,
                          int viewWidth, int viewHeight);

// The pixels the fire's flames may cover, drawn as FirePainter draws them
// (each a hexagon in the plane of the screen, particleSize to either side of
// its centre along the screen's horizontal and flameHalfHeight * particleSize
// along its vertical); empty without flames.
PixelRect screenRectOfFlames(const FireFXManager& fire, const QMatrix4x4& view,
                             const QMatrix4x4& projection, int viewWidth, int viewHeight);

} // namespace engine
