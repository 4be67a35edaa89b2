/*
 * Wraps OpenGL 3.3 core calls so that failures become std::runtime_error. currentGlFunctions()
 * gets the current context's 3.3 core function table from Qt's factory. throwIfGlError() drains
 * the error queue into one message. buildShaderProgram() and uniformLocation() turn shader
 * failures into exceptions. readPicture() reads a framebuffer's colour into a QImage.
 */
#include "engine/render/GlSupport.h"

#include <QOpenGLContext>
#include <QOpenGLVersionFunctionsFactory>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Null for codes not listed, so the caller writes those in hexadecimal.
const char* errorName(GLenum error) {
    switch (error) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    default:
        return nullptr;
    }
}

} // namespace

QOpenGLFunctions_3_3_Core& currentGlFunctions(std::string_view who) {
    QOpenGLContext* const context = QOpenGLContext::currentContext();
    if (!context) {
        throw std::runtime_error(std::string(who) + ": no OpenGL context is current");
    }
    auto* const gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(context);
    // The factory gives null when the context cannot supply 3.3 core; initialization can also
    // fail, and both report the context's version, e.g. "(context 2.1)".
    if (!gl || !gl->initializeOpenGLFunctions()) {
        const QSurfaceFormat format = context->format();
        throw std::runtime_error(std::string(who) + ": OpenGL 3.3 core is not available (context " +
                                 std::to_string(format.majorVersion()) + "." +
                                 std::to_string(format.minorVersion()) + ")");
    }
    return *gl;
}

void throwIfGlError(QOpenGLFunctions_3_3_Core& gl, std::string_view stage) {
    GLenum error = gl.glGetError();
    if (error == GL_NO_ERROR) {
        return;
    }
    std::string message = "OpenGL error during " + std::string(stage) + ":";
    // A lost context reports errors forever; a handful is enough to tell.
    for (int i = 0; error != GL_NO_ERROR && i < 8; ++i, error = gl.glGetError()) {
        const char* const name = errorName(error);
        if (name) {
            message += std::string(" ") + name;
        } else {
            char code[16];
            // Unknown codes are written as " 0x" and at least four upper-case hex digits; 16 bytes
            // leave room for any 32-bit value.
            std::snprintf(code, sizeof code, " 0x%04X", static_cast<unsigned>(error));
            message += code;
        }
    }
    throw std::runtime_error(message);
}

std::unique_ptr<QOpenGLShaderProgram>
buildShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    auto program = std::make_unique<QOpenGLShaderProgram>();
    // Captures program by reference, so the log it throws is whatever the failing step left.
    const auto fail = [&](const char* what) {
        throw std::runtime_error(std::string(name) + " shader: " + what + " failed:\n" +
                                 program->log().toStdString());
    };
    // Cacheable: where the driver offers program binaries, Qt keeps the
    // linked program on disk and later starts load it instead of compiling;
    // otherwise (or when the driver changed) link() compiles the sources.
    if (!program->addCacheableShaderFromSourceCode(QOpenGLShader::Vertex, vertexSource) ||
        !program->addCacheableShaderFromSourceCode(QOpenGLShader::Fragment, fragmentSource)) {
        fail("taking the sources");
    }
    if (!program->link()) {
        fail("compiling and linking");
    }
    return program;
}

int uniformLocation(QOpenGLShaderProgram& program, const char* name) {
    const int location = program.uniformLocation(name);
    // Qt returns -1 for a name that is not an active uniform, including one the linker removed as
    // unused.
    if (location < 0) {
        throw std::runtime_error(std::string("shader uniform '") + name + "' not found");
    }
    return location;
}

QImage readPicture(QOpenGLFunctions_3_3_Core& gl, GLuint framebuffer, QSize size,
                   bool storedTopRowFirst) {
    // Format_RGB32 rows are four bytes per pixel, so they meet the pack alignment of 4 with no
    // padding.
    QImage image(size, QImage::Format_RGB32);
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Each pixel read as one 0xAARRGGBB word, as QImage keeps it.
    gl.glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    image.bits());
    // mirrored() with its defaults flips rows vertically, turning OpenGL's bottom-first rows
    // upright.
    return storedTopRowFirst ? image : image.mirrored();
}

} // namespace engine
