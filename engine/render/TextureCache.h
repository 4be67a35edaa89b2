// Textures of the pictures in use, uploaded once per picture.
//
// A picture is known by its address: pictures live for the whole program and
// never change once decoded. Each becomes a mipmapped RGB texture, minified
// with linear mipmaps, magnified linearly, repeated in both directions; any
// size is fine. The mipmap levels are the picture's own when loading made
// them, else they are made on the CPU here (buildMipChain); OpenGL is never
// asked to make them. Rows are uploaded top row first, so texture coordinate
// t = 0 lies on the picture's top row: flip v when sampling (t = 1 - v).
//
// Create, use and destroy it with the same OpenGL context current.
#pragma once

#include "engine/core/Image.h"

#include <QOpenGLTexture>
#include <memory>
#include <unordered_map>

namespace engine {

class TextureCache {
public:
    // The picture's texture, uploaded on first use. Throws std::runtime_error
    // when the picture's pixels (or its mipmap levels) do not match its size
    // or OpenGL refuses it.
    QOpenGLTexture& texture(const Image& picture);

    void clear() { m_textures.clear(); }

private:
    std::unordered_map<const Image*, std::unique_ptr<QOpenGLTexture>> m_textures;
};

} // namespace engine
