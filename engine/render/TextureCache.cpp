#include "engine/render/TextureCache.h"

#include "engine/media/MipChain.h"

#include <QOpenGLPixelTransferOptions>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

std::size_t rgbBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

// Whether levels are the picture's chain: every size halved from the one
// above, down to 1 x 1, each with all of its pixels.
bool isChainOf(const std::vector<ImageLevel>& levels, const Image& picture) {
    if (static_cast<int>(levels.size()) + 1 != mipLevelCount(picture.width, picture.height)) {
        return false;
    }
    int width = picture.width;
    int height = picture.height;
    for (const ImageLevel& level : levels) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        if (level.width != width || level.height != height ||
            level.rgb.size() != rgbBytes(width, height)) {
            return false;
        }
    }
    return true;
}

} // namespace

QOpenGLTexture& TextureCache::texture(const Image& picture) {
    if (const auto it = m_textures.find(&picture); it != m_textures.end()) {
        return *it->second;
    }
    const auto fail = [&](const std::string& why) {
        throw std::runtime_error("texture of picture '" + picture.name + "': " + why);
    };
    if (picture.isNull()) {
        fail("the picture is empty");
    }
    if (picture.rgb.size() != rgbBytes(picture.width, picture.height)) {
        fail("its pixel data does not match its size " + std::to_string(picture.width) + "x" +
             std::to_string(picture.height));
    }
    // Levels made on the CPU: a software renderer's glGenerateMipmap costs
    // far more, in time and in memory, the first time it runs.
    std::vector<ImageLevel> madeHere;
    if (picture.mipLevels.empty()) {
        madeHere = buildMipChain(picture);
    } else if (!isChainOf(picture.mipLevels, picture)) {
        fail("its mipmap levels do not match its size");
    }
    const std::vector<ImageLevel>& levels =
        picture.mipLevels.empty() ? madeHere : picture.mipLevels;

    auto texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    texture->setAutoMipMapGenerationEnabled(false);
    // RGB8 rather than RGBA8: a software rasterizer samples it faster and
    // compiles its first frame sooner (bench/README.md).
    texture->setFormat(QOpenGLTexture::RGB8_UNorm);
    texture->setSize(picture.width, picture.height);
    texture->setMipLevels(texture->maximumMipLevels());
    texture->allocateStorage(QOpenGLTexture::RGB, QOpenGLTexture::UInt8);
    if (!texture->isStorageAllocated() ||
        texture->mipLevels() != static_cast<int>(levels.size()) + 1) {
        fail("OpenGL could not allocate it");
    }
    QOpenGLPixelTransferOptions tightRows;
    tightRows.setAlignment(1); // rows of 3-byte pixels are not padded to 4 bytes
    texture->setData(0, QOpenGLTexture::RGB, QOpenGLTexture::UInt8, picture.rgb.data(), &tightRows);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        texture->setData(static_cast<int>(i + 1), QOpenGLTexture::RGB, QOpenGLTexture::UInt8,
                         levels[i].rgb.data(), &tightRows);
    }
    texture->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
    texture->setWrapMode(QOpenGLTexture::Repeat);

    QOpenGLTexture& result = *texture;
    m_textures.emplace(&picture, std::move(texture));
    return result;
}

} // namespace engine
