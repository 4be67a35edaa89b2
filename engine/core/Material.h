// Surface materials: colours of the fixed-function lighting model and an
// optional picture, held by an object itself or looked up in a library by name.
//
// A textured surface shows its picture unshaded (decal), minified with linear
// mipmaps and repeated in both directions; that is the only texture mode the
// renderer knows, so it is not stored here.
#pragma once

#include "engine/core/Image.h"

#include <QVector4D>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Blending { Opaque, Transparency, Additive };

struct MaterialProperties {
    QVector4D ambient{0.2f, 0.2f, 0.2f, 1.0f};
    QVector4D diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    QVector4D emission{0.0f, 0.0f, 0.0f, 1.0f};
    QVector4D specular{0.0f, 0.0f, 0.0f, 1.0f};
    float shininess = 0.0f;
    Blending blending = Blending::Opaque;
    bool textureEnabled = false;
    const Image* picture = nullptr; // shown only while textureEnabled

    bool isTextured() const { return textureEnabled && picture && !picture->isNull(); }
    bool blends() const { return blending != Blending::Opaque; }

    bool operator==(const MaterialProperties&) const = default;
};

struct LibraryMaterial {
    std::string name;
    MaterialProperties properties;
};

// Named materials. Items keep their address for the library's lifetime, so
// objects may hold on to the item they resolved.
class MaterialLibrary {
public:
    LibraryMaterial& add(std::string name, const MaterialProperties& properties);
    const LibraryMaterial* find(std::string_view name) const;
    std::span<const std::unique_ptr<LibraryMaterial>> materials() const { return m_materials; }

private:
    std::vector<std::unique_ptr<LibraryMaterial>> m_materials;
};

// The material of one scene object: its own properties, or, once a library
// and a name in it are set (in that order), the library item's.
class Material {
public:
    MaterialProperties& own() { return m_own; }
    const MaterialProperties& own() const { return m_own; }

    void setMaterialLibrary(const MaterialLibrary* library);
    const MaterialLibrary* materialLibrary() const { return m_library; }

    // Resolves the name in the library set before; setting the current name does nothing.
    void setLibMaterialName(std::string_view name);
    const std::string& libMaterialName() const { return m_libName; }

    const MaterialProperties& effective() const {
        return m_resolved ? m_resolved->properties : m_own;
    }

private:
    MaterialProperties m_own;
    const MaterialLibrary* m_library = nullptr;
    std::string m_libName;
    const LibraryMaterial* m_resolved = nullptr;
};

} // namespace engine
