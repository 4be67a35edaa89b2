// One frame as the renderer hands it to a way of showing it that is not
// OpenGL's (a window system's shared memory): the whole picture, kept in
// memory from frame to frame, and where it changed since the frame before.
#pragma once

#include "engine/render/DamageRegion.h"

#include <QImage>
#include <span>

namespace engine {

struct FrameRecord {
    // Upright, in the view's device pixels; only the damage is new.
    const QImage& picture;
    // Rectangles of the picture's own pixels (the top row is row 0) that
    // hold everything that changed; they may overlap. None when nothing did.
    std::span<const PixelRect> damage;
};

} // namespace engine
