#include "engine/text/TextMeshBuilder.h"

#include "engine/text/FontMatch.h"
#include "engine/text/GlyphExtrusion.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

bool isControl(unsigned char code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

} // namespace

TextMeshBuilder::TextMeshBuilder(std::string_view family) : font_(findOutlineFont(family)) {
    for (int code = 0; code < 256; ++code)
        advances_[code] = isControl(code) ? 0.0f : font_.advance(char32_t(code));
}

TextMeshBuilder::~TextMeshBuilder() = default;

float TextMeshBuilder::advanceWidth(std::string_view latin1) const {
    float width = 0.0f;
    for (const char c : latin1)
        width += advances_[static_cast<unsigned char>(c)];
    return width;
}

const Mesh& TextMeshBuilder::glyphMesh(unsigned char code) {
    std::optional<Mesh>& glyph = glyphs_[code];
    if (!glyph) {
        const Contours contours = isControl(code) ? Contours{} : font_.outline(char32_t(code));
        glyph = extrudeShape(tessellator_.tessellate(contours));
    }
    return *glyph;
}

void TextMeshBuilder::build(std::string_view latin1, const TextLayout& layout, Mesh& out) {
    if (!(layout.extrusion >= 0.0f) || !std::isfinite(layout.extrusion))
        throw std::invalid_argument("3D text: the extrusion must be a finite value >= 0");
    if (!(layout.aspectRatio > 0.0f) || !std::isfinite(layout.aspectRatio))
        throw std::invalid_argument("3D text: the aspect ratio must be a finite value > 0");

    out.clear();
    std::size_t vertexCount = 0, indexCount = 0;
    for (const char c : latin1) {
        const Mesh& glyph = glyphMesh(static_cast<unsigned char>(c));
        vertexCount += glyph.vertices.size();
        indexCount += glyph.indices.size();
    }
    out.vertices.reserve(vertexCount);
    out.indices.reserve(indexCount);

    const float aspect = layout.aspectRatio;
    const bool stretched = aspect != 1.0f;
    float pen = layout.centreHorizontally ? -0.5f * advanceWidth(latin1) : 0.0f;
    for (const char c : latin1) {
        const auto code = static_cast<unsigned char>(c);
        const Mesh& glyph = *glyphs_[code];
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        for (const Vertex& v : glyph.vertices) {
            const QVector3D position((pen + v.position.x()) * aspect, v.position.y(),
                                     v.position.z() * layout.extrusion);
            // Stretching along X tilts the walls: normals scale by the inverse.
            const QVector3D normal =
                stretched
                    ? QVector3D(v.normal.x() / aspect, v.normal.y(), v.normal.z()).normalized()
                    : v.normal;
            out.vertices.push_back({position, normal, v.texCoord});
        }
        for (const std::uint32_t i : glyph.indices)
            out.indices.push_back(base + i);
        pen += advances_[code];
    }
}

} // namespace engine
