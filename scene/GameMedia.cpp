/*
 * Decodes every picture and sample the scene needs from one file source, the embedded data by
 * default. Each name gets ".jpg" or ".wav" appended to find its file. Library pictures and samples
 * land at the same index as their names in kLibraryMaterialNames and kSampleNames, so the arrays
 * line up with the libraries built from them.
 */
#include "scene/GameMedia.h"

#include "assets/EmbeddedAssets.h"
#include "engine/media/JpegDecoder.h"
#include "engine/media/MipChain.h"
#include "engine/media/WaveDecoder.h"

#include <string>

namespace scene {

namespace {

// The picture with its mipmap levels, so that the renderer need not make them
// on its own thread.
engine::Image decodePicture(const AssetSource& assets, std::string_view name) {
    const std::string fileName = std::string(name) + ".jpg";
    engine::Image picture = engine::decodeJpeg(assets(fileName), name);
    // The chain is built from the decoded picture, so decoding must come first.
    picture.mipLevels = engine::buildMipChain(picture);
    return picture;
}

engine::SampleData decodeSample(const AssetSource& assets, std::string_view name) {
    const std::string fileName = std::string(name) + ".wav";
    return engine::decodeWave(assets(fileName), name);
}

} // namespace

GameMedia loadMedia() {
    // Wraps embeddedAsset as an AssetSource so both overloads share one path.
    return loadMedia([](std::string_view fileName) { return embeddedAsset(fileName); });
}

GameMedia loadMedia(const AssetSource& assets) {
    GameMedia media;
    for (std::size_t i = 0; i < kLibraryMaterialNames.size(); ++i) {
        media.pictures.library[i] = decodePicture(assets, kLibraryMaterialNames[i]);
    }
    media.pictures.backdrop = decodePicture(assets, kBackdropPictureName);
    for (std::size_t i = 0; i < kSampleNames.size(); ++i) {
        media.samples[i] = decodeSample(assets, kSampleNames[i]);
    }
    return media;
}

} // namespace scene
