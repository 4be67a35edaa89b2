#include "engine/render/FrameReadback.h"

#include <stdexcept>

namespace engine {

void FrameReadback::read(QOpenGLFunctions_3_3_Core& gl, GLuint framebuffer, QSize pixels,
                         const DamageRegion& region) {
    m_region.reset(pixels.width(), pixels.height());
    if (m_picture.size() != pixels) {
        m_picture = QImage(pixels, QImage::Format_RGB32);
        if (m_picture.isNull()) {
            throw std::runtime_error("frame read-back: no memory for a picture of the view");
        }
        m_region.addWholeView();
    } else {
        for (const PixelRect& rect : region.rects()) {
            m_region.add(rect);
        }
    }
    if (m_region.isEmpty()) {
        return;
    }
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Alpha whole where the picture is read: the scene's transparent
    // surfaces leave less behind them.
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    gl.glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    for (const PixelRect& rect : m_region.rects()) {
        gl.glScissor(rect.x0, rect.y0, rect.width(), rect.height());
        gl.glClear(GL_COLOR_BUFFER_BIT);
    }
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.glDisable(GL_SCISSOR_TEST);

    // The framebuffer's rows are the picture's rows, top first; each pixel is
    // read as one 0xAARRGGBB word, as the picture keeps it.
    const int wordsPerRow = static_cast<int>(m_picture.bytesPerLine() / 4);
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl.glPixelStorei(GL_PACK_ROW_LENGTH, wordsPerRow);
    uchar* const bits = m_picture.bits();
    for (const PixelRect& rect : m_region.rects()) {
        uchar* const first = bits + static_cast<qsizetype>(rect.y0) * m_picture.bytesPerLine() +
                             static_cast<qsizetype>(rect.x0) * 4;
        gl.glReadPixels(rect.x0, rect.y0, rect.width(), rect.height(), GL_BGRA,
                        GL_UNSIGNED_INT_8_8_8_8_REV, first);
    }
    gl.glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

void FrameReadback::release() {
    m_picture = QImage();
    m_region.reset(0, 0);
}

} // namespace engine
