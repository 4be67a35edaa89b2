// How a frame goes into the framebuffer bound when it is drawn: whole or only
// its damage region, upright or top row first, the textures it is made of
// where it is made of textures, and whether its flames go to a layer of their
// own. ViewFramebuffer.h chooses one for each frame of a view.
#pragma once

#include <QSize>
#include <QtGlobal>

namespace engine {

// What the framebuffer of a view's host (the window or widget that shows the
// view) does with the picture drawn into it.
enum class HostSurface {
    KeepsItsPicture, // until the next frame: the next frame is drawn over it
    LosesItsPicture, // once presented: the picture is kept elsewhere and copied in
    InMemory,        // none at all: the picture is kept offscreen and read back into memory
};

struct FrameTarget {
    // Draw only the damage region, where the picture can differ from the last
    // frame this renderer drew, trusting the framebuffer to hold that frame's
    // picture still; otherwise (and on the first frame) the whole view.
    bool damageOnly = false;
    // Store the picture top row first, that is upside down in OpenGL's terms,
    // as a window's own framebuffer is stored: a framebuffer of its own copied
    // into the window turned over then lands as a plain copy of rows.
    bool topRowFirst = false;
    // The framebuffer's colour and depth textures (OpenGL texture names), where
    // it is made of textures: a part of the view is then cleared in them
    // directly, where OpenGL can (4.4, or ARB_clear_texture), which software
    // rasterizers do faster than a clear held to a scissor (bench/README.md).
    unsigned int colourTexture = 0;
    unsigned int depthTexture = 0;
    // Draw the flames of fires into the fire layer (FireLayer.h), to be
    // composited over the frame once it is presented, rather than into the
    // frame: the scene beneath them is then kept whole between frames. The
    // flames are tested against depthTexture, which must be set.
    bool fireInLayer = false;
};

// The framebuffer's pixels for a view of that size in device-independent pixels.
inline QSize devicePixels(QSize size, qreal devicePixelRatio) {
    return {qRound(size.width() * devicePixelRatio), qRound(size.height() * devicePixelRatio)};
}

} // namespace engine
