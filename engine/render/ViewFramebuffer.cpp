/*
 * Tracks where each frame of a view was drawn, and lets that record decide the next frame's
 * target, the present, the read-back and the release. chooseTarget() comes first in every frame:
 * it captures the bound host framebuffer and the pixel size that present(), hostPicture() and
 * pictureWithFlames() use later, and it sets m_lastFrame, which every other method branches on.
 */
#include "engine/render/ViewFramebuffer.h"

#include "engine/render/GlSupport.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <stdexcept>

namespace engine {

FrameTarget ViewFramebuffer::chooseTarget(QSize size, qreal devicePixelRatio, HostSurface surface,
                                          bool wholeView, bool flames) {
    QOpenGLContext* const context = QOpenGLContext::currentContext();
    if (!context) {
        throw std::runtime_error("view framebuffer: no OpenGL context is current");
    }
    GLint hostFramebuffer = 0;
    // The host framebuffer is read from the current binding rather than passed in, so whatever
    // framebuffer the host bound before this call is the one presented into and read from.
    context->functions()->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &hostFramebuffer);
    m_hostFramebuffer = static_cast<GLuint>(hostFramebuffer);
    m_pixels = devicePixels(size, devicePixelRatio);
    // A frame drawn where the last one was not finds no picture of it there.
    const Drawn last = m_lastFrame;
    // A host with a framebuffer is drawn straight into when nothing has been drawn yet, or when it
    // keeps its picture and no fire burns. For a window, frame one goes here and is drawn whole;
    // frame two falls through to the offscreen path.
    if (surface != HostSurface::InMemory &&
        (last == Drawn::NoFrameYet || (surface == HostSurface::KeepsItsPicture && !flames))) {
        m_lastFrame = Drawn::InHost;
        return {.damageOnly =
                    surface == HostSurface::KeepsItsPicture && !wholeView && last == Drawn::InHost};
    }
    // Stored as the host's framebuffer stores its picture, the present is a
    // plain copy of memory; read back into memory, so is the read-back.
    const bool windowLike = surface != HostSurface::KeepsItsPicture;
    // A freshly made framebuffer holds no earlier picture, so its first frame is drawn whole. The
    // last == Offscreen test also rules out a kept picture left stale by frames drawn in the host.
    const bool madeAnew =
        m_kept.bind(m_pixels, windowLike ? OffscreenFramebuffer::Layout::TopRowFirstBlueFirst
                                         : OffscreenFramebuffer::Layout::UprightRedFirst);
    m_lastFrame = Drawn::Offscreen;
    return {.damageOnly = !wholeView && !madeAnew && last == Drawn::Offscreen,
            .topRowFirst = windowLike,
            .colourTexture = m_kept.colourTexture(),
            .depthTexture = m_kept.depthTexture(),
            .fireInLayer = true};
}

void ViewFramebuffer::present() {
    if (m_lastFrame == Drawn::Offscreen) {
        m_kept.presentTo(m_hostFramebuffer);
    }
}

GLuint ViewFramebuffer::pictureWithFlames(FireLayer& flames, const DamageRegion& region) {
    if (!flames.hasFlames()) {
        m_withFlames.release();
        return m_kept.framebuffer();
    }
    // Only the region's rectangles are copied, at the same coordinates, so GL_NEAREST copies the
    // pixels unscaled.
    m_withFlames.bind(m_pixels, OffscreenFramebuffer::Layout::TopRowFirstBlueFirst);
    QOpenGLFunctions_3_3_Core& gl = currentGlFunctions("view framebuffer");
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, m_kept.framebuffer());
    for (const PixelRect& rect : region.rects()) {
        gl.glBlitFramebuffer(rect.x0, rect.y0, rect.x1, rect.y1, rect.x0, rect.y0, rect.x1, rect.y1,
                             GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Binding it for both reading and drawing makes the flames composite into the copy and leaves
    // it bound for the read-back.
    gl.glBindFramebuffer(GL_FRAMEBUFFER, m_withFlames.framebuffer());
    flames.composite(true);
    return m_withFlames.framebuffer();
}

QImage ViewFramebuffer::picture() {
    switch (m_lastFrame) {
    case Drawn::NoFrameYet:
        break;
    case Drawn::InHost:
        return hostPicture();
    case Drawn::Offscreen:
        return m_kept.picture();
    }
    return {};
}

QImage ViewFramebuffer::hostPicture() const {
    return readPicture(currentGlFunctions("view framebuffer"), m_hostFramebuffer, m_pixels, false);
}

void ViewFramebuffer::release() {
    m_withFlames.release();
    m_kept.release();
    m_lastFrame = Drawn::NoFrameYet;
}

} // namespace engine
