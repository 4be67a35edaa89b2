// Where a view's frames are drawn, and how they reach the host's framebuffer
// (the window's or widget's that shows the view). Part of the renderer's back
// end: Renderer::drawFrame() chooses, draws and presents through it.
//
// A frame is drawn over the last one's picture, only in its damage region,
// wherever that picture is still there to draw over. Where the host's
// framebuffer keeps its picture from one frame to the next (an OpenGL
// widget's), frames are drawn straight into it. Where it loses it (a window's
// back buffer, undefined after a swap), they are drawn into an offscreen
// framebuffer that keeps it (OffscreenFramebuffer.h) and copied whole into
// the host's: the present. The very first frame goes straight to the host
// even there: making the kept picture costs about as much as drawing a whole
// frame (its memory is new to the process), and the view shows sooner
// without it; the second frame makes it and is drawn whole.
//
// Where frames are drawn offscreen, the flames of fires go into the
// renderer's fire layer (FireLayer.h), which the renderer composites over the
// frame once it is presented: the kept picture is the scene beneath them. A
// host that keeps its picture has its frames drawn offscreen too while a fire
// burns.
//
// Where the host has no framebuffer at all and the picture is read back into
// memory (HostSurface::InMemory), every frame is drawn offscreen, top row
// first as the picture in memory stores it, the very first too. While a fire
// burns, the picture read back is a copy of the kept one, where it is read,
// with the flames composited over it (pictureWithFlames()).
//
// Every call with the host's context current, and chooseTarget() and
// present() with the host's framebuffer bound.
#pragma once

#include "engine/render/FireLayer.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/OffscreenFramebuffer.h"

#include <QImage>
#include <QSize>
#include <qopengl.h>

namespace engine {

class ViewFramebuffer {
public:
    // Chooses where this frame is drawn, binds it, and says how to draw into
    // it: over the last frame's picture, only in the damage region, unless
    // wholeView says that nothing of that picture may be kept (an expose, a
    // resize) or there is none to keep. The view is size device-independent
    // pixels at devicePixelRatio; flames says whether a fire burns (the last
    // frame's flames). Throws std::runtime_error when the offscreen
    // framebuffer cannot be made.
    FrameTarget chooseTarget(QSize size, qreal devicePixelRatio, HostSurface surface,
                             bool wholeView, bool flames);

    // Puts the frame drawn into the chosen target into the host's
    // framebuffer: where it was drawn offscreen, copies it there (the flames
    // of its fire layer are then still to be composited over it). Leaves the
    // host's framebuffer bound.
    void present();

    // For a host in memory, after the frame is drawn: the framebuffer that
    // holds its picture within region, the one read back, the kept one or,
    // where the frame has flames, a copy of it there with them composited
    // (region must hold the flames' reach). Leaves that framebuffer bound.
    GLuint pictureWithFlames(FireLayer& flames, const DamageRegion& region);

    // Whether the last frame was drawn offscreen.
    bool drewOffscreen() const { return m_lastFrame == Drawn::Offscreen; }

    // The last frame's picture, upright (a null image before the first
    // frame): read back from the offscreen framebuffer where it was drawn
    // there, else from the host's, which must still hold it (the very first
    // frame of a host that loses its picture is read from a window's back
    // buffer after the swap, which a software rasterizer leaves as drawn).
    QImage picture();

    // The picture in the host's framebuffer now, upright.
    QImage hostPicture() const;

    // Frees the offscreen framebuffer; the next frame is the first again.
    void release();

private:
    // Where the last frame was drawn.
    enum class Drawn { NoFrameYet, InHost, Offscreen };

    OffscreenFramebuffer m_kept;           // for a host surface that loses its picture
    OffscreenFramebuffer m_withFlames;     // for one in memory, while a fire burns
    GLuint m_hostFramebuffer = 0;          // the host's, bound at chooseTarget()
    QSize m_pixels;                        // the last frame's
    Drawn m_lastFrame = Drawn::NoFrameYet; // since the release
};

} // namespace engine
