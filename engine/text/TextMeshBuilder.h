// Solid 3D text: a UTF-8 string laid out and extruded into one triangle mesh.
//
// Glyphs stand on the baseline y = 0, one unit per em, side by side along +X
// by their advances (no kerning, so a string is exactly as wide as the sum of
// its advances). Front faces point toward +Z, the solid reaches back to
// z = -extrusion, and the whole is stretched along X by the aspect ratio.
// Centred text is shifted left by half its total advance width.
//
// Bytes that are not UTF-8 stand each for U+FFFD, the replacement
// character. Control codes (0-31, 127-159) and characters the font lacks
// draw nothing and take no room: advance 0.
//
// Each glyph's solid is built once, on first use, and kept; later strings are
// assembled from those, some forty times faster than building them afresh.
// A builder is used from one thread at a time; separate builders share nothing.
#pragma once

#include "engine/core/Mesh.h"
#include "engine/text/GlyphTessellator.h"
#include "engine/text/OutlineFont.h"
#include "engine/text/Utf8.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct TextLayout {
    float extrusion = 0.1f;   // depth toward -Z, >= 0
    float aspectRatio = 1.0f; // stretch along X, > 0
    bool centreHorizontally = true;
    // The widest the text may be, in ems after the aspect ratio; a wider
    // text is set smaller, along X and Y alike, to just this width (its
    // depth stays). 0: no limit.
    float maxWidth = 0.0f;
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
    void build(std::string_view utf8, const TextLayout& layout, Mesh& out);

    // Sum of the advances in ems, before the aspect ratio.
    float advanceWidth(std::string_view utf8);

    std::string fontFile() const { return font_.file(); }
    std::string fontFamily() const { return font_.familyName(); }

private:
    struct Glyph {
        float advance = 0.0f;
        Mesh solid; // of unit depth
    };
    // The character's glyph, built on its first use.
    const Glyph& glyph(char32_t codePoint);

    OutlineFont font_;
    GlyphTessellator tessellator_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine
