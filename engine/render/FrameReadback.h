// A view's picture kept in memory, where it is shown through the window
// system's shared memory rather than through OpenGL: each frame reads back
// only its damage region, from a framebuffer that stores its picture top row
// first and blue first, straight into the picture's own rows and pixels. A
// software rasterizer then copies plain memory, and nothing is converted
// afterwards.
//
// The picture is opaque: read() makes the alpha of what it reads whole in the
// framebuffer first, since a window system would show a pixel's alpha.
//
// Part of the renderer's back end (Renderer::drawFrame() with
// HostSurface::InMemory); read() with the framebuffer's context current.
#pragma once

#include "engine/render/DamageRegion.h"
#include "engine/render/FrameRecord.h"

#include <QImage>
#include <QOpenGLFunctions_3_3_Core>
#include <QSize>

namespace engine {

class FrameReadback {
public:
    // Reads the region's pixels of the framebuffer, a view of that many
    // pixels, into the picture; all of them when the picture is new (its
    // first frame, or a view of another size). Leaves no framebuffer bound
    // for reading.
    void read(QOpenGLFunctions_3_3_Core& gl, GLuint framebuffer, QSize pixels,
              const DamageRegion& region);

    // The picture and the rectangles the last read() brought in.
    FrameRecord record() const { return {m_picture, m_region.rects()}; }

    // Frees the picture; the next read() is of the whole view.
    void release();

private:
    QImage m_picture; // Format_RGB32: one 0xAARRGGBB word a pixel
    DamageRegion m_region;
};

} // namespace engine
