/*
 * Turns filter names into GL constants and applies one to the textures that already exist. Qt
 * keeps no list of them, so names are probed one by one through the 3.3 core functions of the
 * current context.
 */
#include "bench/support/TextureFilter.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <stdexcept>

namespace bench {

GLint minFilterNamed(const std::string& name) {
    if (name == "trilinear") {
        return GL_LINEAR_MIPMAP_LINEAR;
    }
    if (name == "nearest-mip") {
        return GL_LINEAR_MIPMAP_NEAREST;
    }
    if (name == "bilinear") {
        return GL_LINEAR;
    }
    // Matching is exact: any other spelling or case throws.
    throw std::invalid_argument("texture filter " + name +
                                ": use trilinear, nearest-mip or bilinear");
}

int setSceneMinFilter(GLint filter) {
    QOpenGLContext* const context = QOpenGLContext::currentContext();
    auto* const gl =
        context ? QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(context) : nullptr;
    if (!gl) {
        throw std::runtime_error("texture filter: no OpenGL 3.3 context is current");
    }
    // Texture names are small integers handed out in order; the scene has a
    // few dozen at most.
    constexpr GLuint kLastName = 256;
    int set = 0;
    // Names above kLastName are never probed, so such textures keep their filter.
    for (GLuint name = 1; name <= kLastName; ++name) {
        if (!gl->glIsTexture(name)) {
            continue;
        }
        gl->glBindTexture(GL_TEXTURE_2D, name);
        GLint secondLevelWidth = 0;
        // The width of level 1 is 0 when no second mip level exists, which is how single-level
        // textures are left out.
        gl->glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &secondLevelWidth);
        if (secondLevelWidth > 0) {
            gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            ++set;
        }
    }
    // Unbinding keeps later calls from changing the last probed texture.
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    return set;
}

} // namespace bench
