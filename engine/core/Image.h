// A decoded picture: tightly packed 8-bit RGB rows, top row first.
//
// Pictures are decoded once at start-up and then only read, by the renderer
// when it uploads them as textures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // width * height * 3 bytes

    bool isNull() const { return width <= 0 || height <= 0; }
};

} // namespace engine
