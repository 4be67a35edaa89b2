// Finding an outline font file by family name, through fontconfig.
//
// The 3D texts name their font by family ("Arial"). fontconfig applies the
// system's alias rules (on Debian "Arial" becomes the metric-compatible
// Liberation Sans) and, when the family is missing altogether, falls back to
// the closest font it knows. Only scalable outline fonts are accepted, since
// the text is built from glyph outlines.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// One face inside a font file (collections hold several faces).
struct FontSource {
    std::string file;
    int faceIndex = 0;
};

// The best scalable font for `family`, or the nearest fallback. Throws
// std::runtime_error only when no scalable font is installed at all.
FontSource findOutlineFont(std::string_view family);

} // namespace engine
