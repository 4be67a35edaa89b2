// Solid 3D text: a Latin-1 string laid out and extruded into one triangle mesh.
//
// Glyphs stand on the baseline y = 0, one unit per em, side by side along +X
// by their advances (no kerning, so a string is exactly as wide as the sum of
// its advances). Front faces point toward +Z, the solid reaches back to
// z = -extrusion, and the whole is stretched along X by the aspect ratio.
// Centred text is shifted left by half its total advance width.
//
// Each byte is its own Unicode code point (Latin-1), so all 256 codes are
// valid. Control codes (0-31, 127-159) and characters the font lacks draw
// nothing and take no room: advance 0.
//
// Each glyph's solid is built once, on first use, and kept; later strings are
// assembled from those, much faster than building them afresh (bench/README.md).
// A builder is used from one thread at a time; separate builders share nothing.
#pragma once

#include "engine/core/Mesh.h"
#include "engine/text/GlyphTessellator.h"
#include "engine/text/OutlineFont.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TextLayout {
    float extrusion = 0.1f;   // depth toward -Z, >= 0
    float aspectRatio = 1.0f; // stretch along X, > 0
    bool centreHorizontally = true;
};

class TextMeshBuilder {
public:
    // Opens the font fontconfig finds for `family` (or its nearest fallback).
    // Throws std::runtime_error if no outline font can be opened.
    explicit TextMeshBuilder(std::string_view family);
    ~TextMeshBuilder();
    TextMeshBuilder(const TextMeshBuilder&) = delete;
    TextMeshBuilder& operator=(const TextMeshBuilder&) = delete;

    // Replaces out's contents with the text's solid. Reuses out's storage:
    // nothing is allocated once it has held a text at least this large and
    // the string's glyphs have been built before. Throws
    // std::invalid_argument for a negative extrusion or a non-positive
    // aspect ratio.
    void build(std::string_view latin1, const TextLayout& layout, Mesh& out);

    // Sum of the advances in ems, before the aspect ratio.
    float advanceWidth(std::string_view latin1) const;

    std::string fontFile() const { return font_.file(); }
    std::string fontFamily() const { return font_.familyName(); }

private:
    const Mesh& glyphMesh(unsigned char code);

    OutlineFont font_;
    GlyphTessellator tessellator_;
    std::array<float, 256> advances_{};
    std::array<std::optional<Mesh>, 256> glyphs_; // unit-depth solids, built on demand
};

} // namespace engine
