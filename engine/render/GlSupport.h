// Talking to OpenGL 3.3 core safely: the functions of the current context,
// error checks and shader programs that fail loudly.
//
// Every failure throws std::runtime_error with a message naming what failed
// (and the driver's log for shaders), so that a broken platform is reported,
// never drawn wrong in silence.
#pragma once

#include <QImage>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QSize>
#include <memory>
#include <string_view>

namespace engine {

// The OpenGL 3.3 core functions of the context current on this thread.
// Throws when no context is current or it cannot do OpenGL 3.3 core.
QOpenGLFunctions_3_3_Core& currentGlFunctions(std::string_view who);

// Throws when OpenGL has recorded errors, naming them and the stage.
void throwIfGlError(QOpenGLFunctions_3_3_Core& gl, std::string_view stage);

// Compiles and links a program from GLSL 3.30 sources; throws with the log.
// The linked program is kept in Qt's program binary cache on disk, so that a
// later start loads it rather than compiling it again, which spares a
// software rasterizer's start-up its compiler (bench/README.md).
std::unique_ptr<QOpenGLShaderProgram>
buildShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);

// A uniform's location; throws when the linked program lacks it.
int uniformLocation(QOpenGLShaderProgram& program, const char* name);

// The picture in a framebuffer's colour (0: the window's own) of size pixels,
// upright, its rows stored top row first in the framebuffer or, as OpenGL
// stores them, bottom row first. Leaves the framebuffer bound for reading.
QImage readPicture(QOpenGLFunctions_3_3_Core& gl, GLuint framebuffer, QSize size,
                   bool storedTopRowFirst);

} // namespace engine
