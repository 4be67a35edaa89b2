// Glyph outlines and advances of one font face, read with FreeType.
//
// Everything is measured in ems: glyphs are loaded unscaled and unhinted, in
// the font's own design units, and divided by its units per em, so outlines
// and advances are exactly the designer's. Curves are flattened into straight
// segments with a fixed subdivision, which is plenty at the size 3D texts are
// seen.
#pragma once

#include "engine/text/FontMatch.h"

#include <QPointF>
#include <memory>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

// Closed polylines in ems; the last point does not repeat the first.
using Contour = std::vector<QPointF>;
using Contours = std::vector<Contour>;

class OutlineFont {
public:
    // Opens the face; throws std::runtime_error naming the file on failure.
    explicit OutlineFont(const FontSource& source);
    ~OutlineFont();
    OutlineFont(const OutlineFont&) = delete;
    OutlineFont& operator=(const OutlineFont&) = delete;

    const std::string& file() const { return file_; }
    std::string familyName() const;

    // Whether the font maps the Unicode code point to a glyph of its own.
    bool hasGlyph(char32_t codePoint) const;
    // Horizontal advance in ems; 0 for code points the font does not have.
    // Not const: FreeType loads through the face's single glyph slot.
    float advance(char32_t codePoint);
    // The glyph's contours in ems, as the font draws them (overlapping and in
    // either orientation); empty for blank glyphs and missing code points.
    Contours outline(char32_t codePoint);

private:
    struct LibraryDeleter {
        void operator()(FT_LibraryRec_* library) const;
    };
    struct FaceDeleter {
        void operator()(FT_FaceRec_* face) const;
    };

    unsigned glyphIndex(char32_t codePoint) const;

    std::string file_;
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library_;
    std::unique_ptr<FT_FaceRec_, FaceDeleter> face_; // declared after library_: freed first
    double unitsPerEm_ = 1.0;
};

} // namespace engine
