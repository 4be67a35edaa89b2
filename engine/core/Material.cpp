/*
 * Keeps named materials in a library and lets an object's Material cache the library item its name
 * resolves to; the cache is refreshed only when the library or the name is set to a new value.
 */
#include "engine/core/Material.h"

#include <algorithm>

namespace engine {

LibraryMaterial& MaterialLibrary::add(std::string name, const MaterialProperties& properties) {
    m_materials.push_back(
        std::make_unique<LibraryMaterial>(LibraryMaterial{std::move(name), properties}));
    return *m_materials.back();
}

// Linear search: when names repeat, the first item added wins, and nullptr means no item has that
// name.
const LibraryMaterial* MaterialLibrary::find(std::string_view name) const {
    const auto it =
        std::ranges::find_if(m_materials, [name](const auto& m) { return m->name == name; });
    return it == m_materials.end() ? nullptr : it->get();
}

void Material::setMaterialLibrary(const MaterialLibrary* library) {
    if (library == m_library) {
        return;
    }
    m_library = library;
    m_resolved = m_library ? m_library->find(m_libName) : nullptr;
}

void Material::setLibMaterialName(std::string_view name) {
    if (name == m_libName) {
        return;
    }
    m_libName = name;
    m_resolved = m_library ? m_library->find(m_libName) : nullptr;
}

} // namespace engine
