// An experiment for the benchmarks: the scene's pictures sampled with a
// cheaper filter than the renderer's trilinear one, to measure what that
// would save. It changes the picture, which is why the game does not do it.
#pragma once

#include <QOpenGLFunctions>
#include <string>

namespace bench {

// "trilinear" (the renderer's own), "nearest-mip" (bilinear from the nearest
// mip level) or "bilinear" (bilinear from the full-size picture, no mip
// levels); throws std::invalid_argument on any other name.
GLint minFilterNamed(const std::string& name);

// Sets the minification filter of every texture with mip levels in the
// current OpenGL context (the scene's pictures, not its render targets), and
// says how many there were.
int setSceneMinFilter(GLint filter);

} // namespace bench
