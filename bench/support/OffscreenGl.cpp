/*
 * Puts the game view's surface format in place as Qt's default and makes a context current without
 * a window. OffscreenGl only reads that default, so useViewFormatByDefault must run first.
 */
#include "bench/support/OffscreenGl.h"

#include <QSurfaceFormat>
#include <stdexcept>

namespace bench {

void useViewFormatByDefault() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(16);
    QSurfaceFormat::setDefaultFormat(format);
}

OffscreenGl::OffscreenGl() {
    m_surface.setFormat(QSurfaceFormat::defaultFormat());
    m_surface.create();
    m_context.setFormat(QSurfaceFormat::defaultFormat());
    // Either failing step throws, so a constructed object always has a current context.
    if (!m_context.create() || !m_context.makeCurrent(&m_surface)) {
        throw std::runtime_error("cannot make an OpenGL 3.3 core context current");
    }
}

} // namespace bench
