// The pictures and sound samples the scene is dressed with, decoded from the
// data embedded in the program; each picture comes with its mipmap levels.
//
// Decoding is the slow part of start-up, so it is kept apart from building the
// scene: loadMedia touches nothing but the embedded bytes and its own result,
// and may run on another thread while the window is being created. The scene
// then takes the decoded media over without copying.
#pragma once

#include "engine/core/Image.h"
#include "engine/media/SampleData.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace scene {

// The material library's items, in the library's order; each takes the
// picture stored under its name with ".jpg".
inline constexpr std::array<std::string_view, 5> kLibraryMaterialNames = {
    "clover", "hat", "animals", "meadow", "clouds"};

// The sound library's samples, in the library's order; each is stored under its
// name with ".wav".
inline constexpr std::array<std::string_view, 3> kSampleNames = {"spinStart", "reelSpin",
                                                                 "lineWon"};

// The backdrop's own picture (held by the backdrop's material, not the library).
inline constexpr std::string_view kBackdropPictureName = "backdrop";

struct ScenePictures {
    std::array<engine::Image, kLibraryMaterialNames.size()> library; // by kLibraryMaterialNames
    engine::Image backdrop;
};

struct GameMedia {
    ScenePictures pictures;
    std::array<engine::SampleData, kSampleNames.size()> samples; // by kSampleNames
};

// Where the stored files come from: the file name in, its complete bytes out.
using AssetSource = std::function<std::span<const std::uint8_t>(std::string_view fileName)>;

// Decodes every picture and sample once. Throws std::runtime_error naming the
// asset when one is damaged.
GameMedia loadMedia();
// The same from another store of files (tests hand in damaged copies).
GameMedia loadMedia(const AssetSource& assets);

} // namespace scene
