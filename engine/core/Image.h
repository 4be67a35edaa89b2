// A decoded picture: tightly packed 8-bit RGB rows, top row first, with the
// smaller copies of it that minifying samples from when they were made ahead.
//
// Pictures are decoded once at start-up and then only read, by the renderer
// when it uploads them as textures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture's pixels at one size, laid out as Image::rgb.
struct ImageLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // width * height * 3 bytes
};

struct Image {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // width * height * 3 bytes
    // The mipmap levels below the full size, level 1 first, down to 1 x 1
    // (buildMipChain), when loading made them; when empty, the renderer
    // makes them as it uploads the picture.
    std::vector<ImageLevel> mipLevels;

    bool isNull() const { return width <= 0 || height <= 0; }
};

} // namespace engine
