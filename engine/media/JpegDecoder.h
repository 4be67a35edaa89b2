// Decoding of JPEG pictures held in memory, with libjpeg.
//
// The game's pictures are stored inside the program and decoded once at
// start-up. A picture that libjpeg can only partly read (a truncated file, a
// corrupt scan) is refused with an error naming it: libjpeg would otherwise
// report it as a mere warning and hand back a picture padded with grey.
#pragma once

#include "engine/core/Image.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

// What a JPEG file's headers say about the picture, without decoding it.
struct JpegInfo {
    int width = 0;
    int height = 0;
    int components = 0;       // 3 for colour, 1 for grey
    bool progressive = false; // progressive rather than baseline/sequential scans
    bool jfif = false;        // carries a JFIF APP0 marker
    bool ycbcr = false;       // colour stored as YCbCr
    int lumaH = 0;            // sampling factors of the first (luma) component
    int lumaV = 0;
    int chromaH = 0; // sampling factors of the second component; 0 when grey
    int chromaV = 0;
};

// Decodes a complete JPEG file to 8-bit RGB, top row first. `name` names the
// picture in the result and in errors. Throws std::runtime_error
// ("picture \"<name>\" is damaged: ...") for anything libjpeg cannot read
// cleanly, warnings included.
Image decodeJpeg(std::span<const std::uint8_t> data, std::string_view name);

// Reads only the headers. Throws like decodeJpeg when they are unreadable.
JpegInfo probeJpeg(std::span<const std::uint8_t> data, std::string_view name);

} // namespace engine
