#include "engine/render/TextureCache.h"

#include <QOpenGLPixelTransferOptions>
#include <stdexcept>
#include <string>

namespace engine {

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
    if (picture.rgb.size() !=
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3) {
        fail("its pixel data does not match its size " + std::to_string(picture.width) + "x" +
             std::to_string(picture.height));
    }

    auto texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    texture->setFormat(QOpenGLTexture::RGB8_UNorm);
    texture->setSize(picture.width, picture.height);
    texture->setMipLevels(texture->maximumMipLevels());
    texture->allocateStorage(QOpenGLTexture::RGB, QOpenGLTexture::UInt8);
    if (!texture->isStorageAllocated()) {
        fail("OpenGL could not allocate it");
    }
    QOpenGLPixelTransferOptions tightRows;
    tightRows.setAlignment(1); // rows of 3-byte pixels are not padded to 4 bytes
    texture->setData(0, QOpenGLTexture::RGB, QOpenGLTexture::UInt8, picture.rgb.data(), &tightRows);
    texture->generateMipMaps();
    texture->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
    texture->setWrapMode(QOpenGLTexture::Repeat);

    QOpenGLTexture& result = *texture;
    m_textures.emplace(&picture, std::move(texture));
    return result;
}

} // namespace engine
