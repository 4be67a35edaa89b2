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
    context->functions()->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &hostFramebuffer);
    m_hostFramebuffer = static_cast<GLuint>(hostFramebuffer);
    m_pixels = devicePixels(size, devicePixelRatio);
    // A frame drawn where the last one was not finds no picture of it there.
    const Drawn last = m_lastFrame;
    if (last == Drawn::NoFrameYet || (surface == HostSurface::KeepsItsPicture && !flames)) {
        m_lastFrame = Drawn::InHost;
        return {.damageOnly =
                    surface == HostSurface::KeepsItsPicture && !wholeView && last == Drawn::InHost};
    }
    // Stored as the host's framebuffer stores its picture, the present is a
    // plain copy of memory.
    const bool windowLike = surface == HostSurface::LosesItsPicture;
    const bool madeAnew = m_kept.bind(m_pixels, windowLike ? KeptFrame::Layout::TopRowFirstBlueFirst
                                                           : KeptFrame::Layout::UprightRedFirst);
    m_lastFrame = Drawn::Offscreen;
    return {.damageOnly = !wholeView && !madeAnew && last == Drawn::Offscreen,
            .topRowFirst = windowLike,
            .colourTexture = m_kept.colourTexture(),
            .depthTexture = m_kept.depthTexture(),
            .fireInLayer = true};
}

void ViewFramebuffer::present(Renderer& renderer) {
    if (m_lastFrame == Drawn::Offscreen) {
        m_kept.presentTo(m_hostFramebuffer);
        renderer.compositeFireLayer();
    }
}

QImage ViewFramebuffer::picture(Renderer& renderer) {
    if (m_lastFrame == Drawn::Offscreen && renderer.lastFrameHadFlames()) {
        present(renderer);
        return readPicture(currentGlFunctions("view framebuffer"), m_hostFramebuffer, m_pixels,
                           false);
    }
    switch (m_lastFrame) {
    case Drawn::NoFrameYet:
        break;
    case Drawn::InHost:
        return readPicture(currentGlFunctions("view framebuffer"), m_hostFramebuffer, m_pixels,
                           false);
    case Drawn::Offscreen:
        return m_kept.picture();
    }
    return {};
}

void ViewFramebuffer::release() {
    m_kept.release();
    m_lastFrame = Drawn::NoFrameYet;
}

} // namespace engine
