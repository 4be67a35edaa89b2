#include "engine/media/MipChain.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

constexpr std::size_t kChannels = 3;

// The level below one of width x height pixels.
ImageLevel halved(int width, int height, const std::uint8_t* pixels) {
    ImageLevel level;
    level.width = std::max(1, width / 2);
    level.height = std::max(1, height / 2);
    level.rgb.resize(static_cast<std::size_t>(level.width) *
                     static_cast<std::size_t>(level.height) * kChannels);
    // Offsets to the second column and row of a block. Where the level above
    // is a single pixel wide (or high) they are 0: the block's one column is
    // then read twice, which leaves the rounded mean of four reads the mean
    // of its two (or one) pixels.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    const std::size_t nextColumn = width > 1 ? kChannels : 0;
    const std::size_t nextRow = height > 1 ? rowBytes : 0;
    const std::size_t blockStep = 2 * kChannels;
    const std::size_t blockRowStep = 2 * rowBytes;

    std::uint8_t* out = level.rgb.data();
    for (int y = 0; y < level.height; ++y) {
        const std::uint8_t* top = pixels + static_cast<std::size_t>(y) * blockRowStep;
        for (int x = 0; x < level.width; ++x, top += blockStep) {
            const std::uint8_t* const bottom = top + nextRow;
            for (std::size_t c = 0; c < kChannels; ++c) {
                const unsigned sum =
                    top[c] + top[c + nextColumn] + bottom[c] + bottom[c + nextColumn];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return level;
}

} // namespace

int mipLevelCount(int width, int height) {
    const int largest = std::max(width, height);
    return largest < 1 ? 0 : std::bit_width(static_cast<unsigned>(largest));
}

std::vector<ImageLevel> buildMipChain(const Image& picture) {
    if (picture.rgb.size() != static_cast<std::size_t>(std::max(picture.width, 0)) *
                                  static_cast<std::size_t>(std::max(picture.height, 0)) *
                                  kChannels) {
        throw std::invalid_argument("mipmap levels of picture '" + picture.name +
                                    "': its pixel data does not match its size " +
                                    std::to_string(picture.width) + "x" +
                                    std::to_string(picture.height));
    }
    std::vector<ImageLevel> levels;
    if (picture.isNull()) {
        return levels;
    }
    levels.reserve(static_cast<std::size_t>(mipLevelCount(picture.width, picture.height) - 1));
    int width = picture.width;
    int height = picture.height;
    const std::uint8_t* pixels = picture.rgb.data();
    while (width > 1 || height > 1) {
        levels.push_back(halved(width, height, pixels));
        width = levels.back().width;
        height = levels.back().height;
        pixels = levels.back().rgb.data();
    }
    return levels;
}

} // namespace engine
