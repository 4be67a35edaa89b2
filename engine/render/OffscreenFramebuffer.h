// An offscreen framebuffer that keeps the last frame's picture for a window
// whose own buffers do not (ViewFramebuffer.h chooses it): after a swap, a
// window's back buffer holds nothing one may count on, so a frame drawn only
// in its damage region is drawn here instead, over the picture of the frame
// before, and then copied whole into the window's framebuffer.
//
// The copy is the price of keeping the picture, so the picture is stored as
// the framebuffer it is copied into stores its own: for a window's, top row
// first and blue first; for an OpenGL widget's (which keeps its picture, but
// not beneath the flames of a fire), upright and red first. A software
// rasterizer then copies it as plain memory rather than drawing a textured
// quad over the whole view (bench/README.md has the figures). The renderer
// draws it top row first when asked to (FrameTarget::topRowFirst). Its depth
// buffer has 16 bits, as the view asks of a window's. Colour and depth are
// textures, so that the renderer can clear a part of them quickly
// (FrameTarget).
//
// It owns its OpenGL objects: build it anywhere, then bind, present and
// release with one context current. Destroyed unreleased, it frees them if
// their context is current, else leaves them to it.
#pragma once

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QSize>
#include <cstdint>

namespace engine {

class OffscreenFramebuffer {
public:
    OffscreenFramebuffer() = default;
    ~OffscreenFramebuffer();
    OffscreenFramebuffer(const OffscreenFramebuffer&) = delete;
    OffscreenFramebuffer& operator=(const OffscreenFramebuffer&) = delete;

    // How the picture is stored: as a window's framebuffer stores its own,
    // or as a framebuffer object of OpenGL's usual layout does.
    enum class Layout {
        TopRowFirstBlueFirst, // a window's
        UprightRedFirst,      // a framebuffer object with an RGBA8 colour buffer
    };

    // Binds it as the framebuffer to draw into, made anew when it does not
    // have that many pixels in that layout yet. Returns true when it was made
    // anew: it then holds no picture, and the next frame must be drawn whole.
    // Throws std::runtime_error when no OpenGL 3.3 context is current or the
    // framebuffer cannot be made.
    bool bind(QSize pixels, Layout layout = Layout::TopRowFirstBlueFirst);

    // Copies the picture, upright, over the whole of the framebuffer target
    // (0: the window's own), and leaves target bound.
    void presentTo(GLuint target);

    // The picture kept, upright (a null image before the first bind).
    QImage picture();

    // Frees the OpenGL objects, with the context they were made in current.
    void release();

    QSize size() const { return m_size; }
    GLuint framebuffer() const { return m_framebuffer; }
    GLuint colourTexture() const { return m_colour; }
    GLuint depthTexture() const { return m_depth; }
    // The memory its picture and depth buffer take.
    std::int64_t bytes() const;

private:
    QOpenGLContext* m_context = nullptr; // the one its objects live in
    QOpenGLFunctions_3_3_Core* m_gl = nullptr;
    GLuint m_framebuffer = 0;
    GLuint m_colour = 0; // a texture
    GLuint m_depth = 0;  // a texture too
    QSize m_size;
    Layout m_layout = Layout::TopRowFirstBlueFirst;
};

} // namespace engine
