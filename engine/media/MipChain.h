// The smaller copies of a picture that minifying with mipmaps samples from,
// made on the CPU.
//
// Each level halves the one above it, rounding down but never below one pixel,
// down to 1 x 1: the sizes OpenGL expects of a complete mipmapped texture.
// A pixel of a level is the rounded mean of the 2 x 2 block of pixels above it
// (a 2 x 1 or 1 x 2 block where the level above is one pixel high or wide);
// where a size is odd, the last row or column above is left out, as halving
// by blocks does. Making them here takes no OpenGL, so it may run on a loading
// thread, and it costs less than having a software renderer make them.
#pragma once

#include "engine/core/Image.h"

#include <vector>

namespace engine {

// The levels below the picture (level 1 first, 1 x 1 last), in the picture's
// own pixel layout. Empty for a 1 x 1 or null picture. Throws
// std::invalid_argument when the picture's pixels do not match its size.
std::vector<ImageLevel> buildMipChain(const Image& picture);

// How many levels a complete mipmapped texture of that size has, the full
// size included: 1 + floor(log2(max(width, height))).
int mipLevelCount(int width, int height);

} // namespace engine
