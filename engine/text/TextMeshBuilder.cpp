/*
 * Lays a UTF-8 string out as one mesh of extruded glyphs. Each code point's glyph is made once,
 * from its outline through the tessellator and extrudeShape, and kept in glyphs_ with its advance.
 * build() checks the layout, measures the string, then copies the cached solids side by side. It
 * moves each solid along the pen and scales it by the aspect ratio, a fitting size and the
 * extrusion.
 */
#include "engine/text/TextMeshBuilder.h"

#include "engine/text/FontMatch.h"
#include "engine/text/GlyphExtrusion.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

bool isControl(char32_t code) {
    // C0 controls, DEL and the C1 range up to 0x9F: none is given an outline or an advance here.
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

} // namespace

TextMeshBuilder::TextMeshBuilder(std::string_view family) : font_(findOutlineFont(family)) {
    // Latin-1 is ready from the start: most of what is written.
    for (char32_t code = 0; code < 256; ++code)
        glyph(code);
}

TextMeshBuilder::~TextMeshBuilder() = default;

const TextMeshBuilder::Glyph& TextMeshBuilder::glyph(char32_t codePoint) {
    if (const auto found = glyphs_.find(codePoint); found != glyphs_.end())
        return found->second;
    Glyph made;
    if (!isControl(codePoint) && font_.hasGlyph(codePoint)) {
        made.advance = font_.advance(codePoint);
        // A blank glyph such as a space has an advance but no contours, so its solid comes out
        // empty.
        made.solid = extrudeShape(tessellator_.tessellate(font_.outline(codePoint)));
    } else {
        // Nothing to draw; the tessellator's empty shape is still a mesh.
        made.solid = extrudeShape(tessellator_.tessellate(Contours{}));
    }
    return glyphs_.emplace(codePoint, std::move(made)).first->second;
}

float TextMeshBuilder::advanceWidth(std::string_view utf8) {
    float width = 0.0f;
    // Each nextCodePoint call must move at forward, or the loop does not end.
    for (std::size_t at = 0; at < utf8.size();)
        width += glyph(nextCodePoint(utf8, at)).advance;
    return width;
}

void TextMeshBuilder::build(std::string_view utf8, const TextLayout& layout, Mesh& out) {
    // Written as !(x >= 0) so that NaN, for which every comparison is false, is refused along with
    // negatives.
    if (!(layout.extrusion >= 0.0f) || !std::isfinite(layout.extrusion))
        throw std::invalid_argument("3D text: the extrusion must be a finite value >= 0");
    if (!(layout.aspectRatio > 0.0f) || !std::isfinite(layout.aspectRatio))
        throw std::invalid_argument("3D text: the aspect ratio must be a finite value > 0");
    if (!(layout.maxWidth >= 0.0f) || !std::isfinite(layout.maxWidth))
        throw std::invalid_argument("3D text: the widest width must be a finite value >= 0");

    out.clear();
    std::size_t vertexCount = 0, indexCount = 0;
    float width = 0.0f;
    // First pass: the sizes for the reserves and the natural width in ems; it also makes every
    // glyph the second pass needs.
    for (std::size_t at = 0; at < utf8.size();) {
        const Glyph& g = glyph(nextCodePoint(utf8, at));
        vertexCount += g.solid.vertices.size();
        indexCount += g.solid.indices.size();
        width += g.advance;
    }
    out.vertices.reserve(vertexCount);
    out.indices.reserve(indexCount);

    // A text too wide for its place is set smaller, never cut.
    const float size = layout.maxWidth > 0.0f && width * layout.aspectRatio > layout.maxWidth
                           ? layout.maxWidth / (width * layout.aspectRatio)
                           : 1.0f;
    // For example a width of 5 ems at aspect 2 is 10 wide; a maxWidth of 8 gives size 0.8, and a
    // maxWidth of 0 leaves size at 1.
    const float aspect = layout.aspectRatio;
    const bool stretched = aspect != 1.0f;
    // Centred, the text runs from -width/2 to width/2 before aspect and size.
    float pen = layout.centreHorizontally ? -0.5f * width : 0.0f;
    for (std::size_t at = 0; at < utf8.size();) {
        const Glyph& g = glyph(nextCodePoint(utf8, at));
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        for (const Vertex& v : g.solid.vertices) {
            // The pen and the glyph's own X are both in ems, so they are scaled together; Z runs
            // from 0 to -1 and becomes 0 to -extrusion.
            const QVector3D position((pen + v.position.x()) * aspect * size, v.position.y() * size,
                                     v.position.z() * layout.extrusion);
            // Stretching along X tilts the walls: normals scale by the inverse.
            const QVector3D normal =
                stretched
                    ? QVector3D(v.normal.x() / aspect, v.normal.y(), v.normal.z()).normalized()
                    : v.normal;
            // At aspect 2 a wall normal (0.6, 0.8, 0) becomes (0.3, 0.8, 0), about (0.35, 0.94,
            // 0). Z needs no such correction: front and back normals lie along Z, and wall normals
            // have no Z.
            out.vertices.push_back({position, normal, v.texCoord});
        }
        // A glyph's indices count from its own first vertex; base shifts them past the glyphs
        // already copied.
        for (const std::uint32_t i : g.solid.indices)
            out.indices.push_back(base + i);
        pen += g.advance;
    }
}

} // namespace engine
