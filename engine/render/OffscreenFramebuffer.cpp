/*
 * Makes, binds, presents, reads back and frees an offscreen framebuffer. bind() keeps the existing
 * objects when size and layout match; otherwise it frees them and, in the current context, makes a
 * colour texture, a 16-bit depth texture and a framebuffer with both attached. presentTo() copies
 * the colour into another framebuffer, turning rows over for the window layout. release() deletes
 * the objects and forgets their context, so the destructor frees them only while that context is
 * current.
 */
#include "engine/render/OffscreenFramebuffer.h"

#include "engine/render/GlSupport.h"

#include <QOpenGLContext>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// bytes() counts these per pixel: 800 by 600 pixels take 480,000 × 6 = 2,880,000 bytes.
constexpr std::int64_t kColourBytesPerPixel = 4;
constexpr std::int64_t kDepthBytesPerPixel = 2;

} // namespace

OffscreenFramebuffer::~OffscreenFramebuffer() {
    // With another context current, or none, the names would not reach the objects they belong to,
    // so they are left to their own context.
    if (m_context && QOpenGLContext::currentContext() == m_context) {
        release();
    }
}

bool OffscreenFramebuffer::bind(QSize pixels, Layout layout) {
    // Same size and layout: the last frame's picture is still there, and false tells the caller it
    // may draw over it.
    if (m_framebuffer && pixels == m_size && layout == m_layout) {
        m_gl->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        return false;
    }
    // Anything else starts over, freeing the old objects first; the context current now becomes
    // the one the new objects live in.
    release();
    m_gl = &currentGlFunctions("offscreen framebuffer");
    m_context = QOpenGLContext::currentContext();
    QOpenGLFunctions_3_3_Core& gl = *m_gl;
    // A 0 by 0 request still gets 1 by 1 textures, while m_size keeps the size asked for.
    const int width = std::max(pixels.width(), 1);
    const int height = std::max(pixels.height(), 1);

    gl.glGenTextures(1, &m_colour);
    gl.glBindTexture(GL_TEXTURE_2D, m_colour);
    if (layout == Layout::TopRowFirstBlueFirst) {
        // An unsized format with blue-first pixels: Mesa then stores it blue
        // first, as it stores a window's pixels.
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                        nullptr);
    } else {
        // As Qt makes a framebuffer object's colour texture.
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        nullptr);
    }
    // Nearest filtering without mipmaps; the default minifying filter wants mipmaps and would
    // leave the texture incomplete.
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.glBindTexture(GL_TEXTURE_2D, 0);

    gl.glGenTextures(1, &m_depth);
    gl.glBindTexture(GL_TEXTURE_2D, m_depth);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, width, height, 0, GL_DEPTH_COMPONENT,
                    GL_UNSIGNED_SHORT, nullptr);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.glBindTexture(GL_TEXTURE_2D, 0);

    gl.glGenFramebuffers(1, &m_framebuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colour, 0);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_depth, 0);
    const GLenum status = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER);
    m_size = pixels;
    m_layout = layout;
    // release() clears the name and size, so a later bind() with the same request makes everything
    // anew.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        release();
        throw std::runtime_error("offscreen framebuffer: the framebuffer is incomplete (status " +
                                 std::to_string(status) + ")");
    }
    // An error from any call above shows here; the objects are kept, for release() or the
    // destructor to free.
    throwIfGlError(gl, "offscreen framebuffer set-up");
    return true;
}

void OffscreenFramebuffer::presentTo(GLuint target) {
    QOpenGLFunctions_3_3_Core& gl = *m_gl;
    const int width = m_size.width();
    const int height = m_size.height();
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Source rows from height down to 0 land on target rows 0 up to height.
    if (m_layout == Layout::TopRowFirstBlueFirst) {
        // The source rows top to bottom: upright in the target.
        gl.glBlitFramebuffer(0, height, width, 0, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                             GL_NEAREST);
    } else {
        gl.glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                             GL_NEAREST);
    }
    // Binding GL_FRAMEBUFFER sets read and draw alike, so later reads also come from target.
    gl.glBindFramebuffer(GL_FRAMEBUFFER, target);
}

QImage OffscreenFramebuffer::picture() {
    // Before the first bind, or after release(), m_gl is null and a null image comes back.
    return m_gl
               ? readPicture(*m_gl, m_framebuffer, m_size, m_layout == Layout::TopRowFirstBlueFirst)
               : QImage();
}

void OffscreenFramebuffer::release() {
    // Clearing m_gl below makes a second release(), and the destructor after it, do nothing.
    if (!m_gl) {
        return;
    }
    m_gl->glDeleteFramebuffers(1, &m_framebuffer);
    m_gl->glDeleteTextures(1, &m_depth);
    m_gl->glDeleteTextures(1, &m_colour);
    m_framebuffer = m_depth = m_colour = 0;
    m_size = {};
    m_gl = nullptr;
    m_context = nullptr;
}

std::int64_t OffscreenFramebuffer::bytes() const {
    return static_cast<std::int64_t>(m_size.width()) * m_size.height() *
           (kColourBytesPerPixel + kDepthBytesPerPixel);
}

} // namespace engine
