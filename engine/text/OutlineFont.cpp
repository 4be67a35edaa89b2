/*
 * Reads one face with FreeType and gives its advances and outlines in ems. The constructor opens a
 * library and face of their own and refuses faces that are not scalable or lack a Unicode map.
 * advance() and outline() look a code point up through that map and load it unscaled. outline()
 * walks the loaded outline through Flattener, which scales each point by 1 / units per em and
 * turns each curve into a fixed number of straight pieces, and the contours are tidied before they
 * are returned.
 */
#include "engine/text/OutlineFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_ADVANCES_H

#include <stdexcept>

namespace engine {

namespace {

// Fixed subdivision of the curve segments. TrueType fonts draw a round letter
// from about eight quadratic arcs, CFF fonts from four cubic ones.
constexpr int ConicSteps = 4;
constexpr int CubicSteps = 6;

// Unscaled loading in design units, which FreeType also leaves unhinted; bitmaps are refused.
constexpr FT_Int32 LoadFlags = FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP;

// For example errorText("opening", "a.ttf", 1) gives: FreeType: opening "a.ttf" failed (error 1).
std::string errorText(const char* what, const std::string& file, FT_Error error) {
    return "FreeType: " + std::string(what) + " \"" + file + "\" failed (error " +
           std::to_string(error) + ")";
}

// Collects the flattened contours while FreeType walks an outline.
struct Flattener {
    Contours contours;
    // The current point, kept even when add() did not append it: each curve starts from it.
    QPointF last;
    double scale = 1.0;

    QPointF toEm(const FT_Vector* v) const { return {v->x * scale, v->y * scale}; }

    // Skips a point equal to the contour's last one. It relies on moveTo having opened a contour,
    // which FreeType does at the start of every contour.
    void add(const QPointF& p) {
        if (p != contours.back().back())
            contours.back().push_back(p);
        last = p;
    }

    static int moveTo(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.last = self.toEm(to);
        // Returning 0 lets FreeType go on; any other value stops the walk and comes back as its
        // error.
        self.contours.push_back({self.last});
        return 0;
    }
    static int lineTo(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.add(self.toEm(to));
        return 0;
    }
    static int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        const QPointF p0 = self.last, p1 = self.toEm(control), p2 = self.toEm(to);
        for (int i = 1; i <= ConicSteps; ++i) {
            const double t = double(i) / ConicSteps, s = 1.0 - t;
            // The quadratic Bezier at t = 1/4, 1/2, 3/4 and 1. At t = 1/2 the point is 0.25 p0 +
            // 0.5 p1 + 0.25 p2, and the last step lands exactly on p2.
            self.add(s * s * p0 + 2 * s * t * p1 + t * t * p2);
        }
        return 0;
    }
    static int cubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to,
                       void* user) {
        auto& self = *static_cast<Flattener*>(user);
        const QPointF p0 = self.last, p1 = self.toEm(control1), p2 = self.toEm(control2),
                      p3 = self.toEm(to);
        for (int i = 1; i <= CubicSteps; ++i) {
            const double t = double(i) / CubicSteps, s = 1.0 - t;
            self.add(s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3);
        }
        return 0;
    }
};

} // namespace

void OutlineFont::LibraryDeleter::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void OutlineFont::FaceDeleter::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

// The library goes into its holder before the face is opened, so a throw at any later step still
// frees it.
OutlineFont::OutlineFont(const FontSource& source) : file_(source.file) {
    // A library of our own: FreeType libraries must not be shared between
    // threads without locking, and a font may be opened on a loader thread.
    FT_Library library = nullptr;
    if (const FT_Error error = FT_Init_FreeType(&library))
        throw std::runtime_error(errorText("initialising for", file_, error));
    library_.reset(library);

    FT_Face face = nullptr;
    if (const FT_Error error = FT_New_Face(library, file_.c_str(), source.faceIndex, &face))
        throw std::runtime_error(errorText("opening", file_, error));
    face_.reset(face);

    // A units_per_EM of 0 is refused because advance() and outline() divide by it.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0)
        throw std::runtime_error("FreeType: \"" + file_ + "\" is not a scalable outline font");
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
        throw std::runtime_error("FreeType: \"" + file_ + "\" has no Unicode character map");
    unitsPerEm_ = face->units_per_EM;
}

OutlineFont::~OutlineFont() = default;

std::string OutlineFont::familyName() const {
    // family_name may be null, and building a std::string from a null pointer is undefined.
    return face_->family_name ? face_->family_name : std::string();
}

unsigned OutlineFont::glyphIndex(char32_t codePoint) const {
    // FreeType answers 0 for an unmapped code point; hasGlyph, advance and outline all test for
    // it.
    return FT_Get_Char_Index(face_.get(), codePoint);
}

bool OutlineFont::hasGlyph(char32_t codePoint) const {
    return glyphIndex(codePoint) != 0;
}

float OutlineFont::advance(char32_t codePoint) {
    const unsigned index = glyphIndex(codePoint);
    if (index == 0)
        return 0.0f;
    FT_Fixed units = 0; // design units, since the load is unscaled
    if (const FT_Error error = FT_Get_Advance(face_.get(), index, LoadFlags, &units))
        throw std::runtime_error(errorText("reading an advance from", file_, error));
    // Design units over units per em: 1229 units in a 2048-unit face give about 0.6 em.
    return float(units / unitsPerEm_);
}

Contours OutlineFont::outline(char32_t codePoint) {
    const unsigned index = glyphIndex(codePoint);
    if (index == 0)
        return {};
    // Loads into the face's one glyph slot, replacing what the last load put there.
    if (const FT_Error error = FT_Load_Glyph(face_.get(), index, LoadFlags))
        throw std::runtime_error(errorText("loading a glyph from", file_, error));
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
        throw std::runtime_error("FreeType: a glyph of \"" + file_ + "\" is not an outline");

    // A shift and delta of 0 hand the design-unit coordinates to the callbacks unchanged, for toEm
    // to scale.
    static constexpr FT_Outline_Funcs funcs{
        &Flattener::moveTo, &Flattener::lineTo, &Flattener::conicTo, &Flattener::cubicTo, 0, 0};
    Flattener flattener;
    flattener.scale = 1.0 / unitsPerEm_;
    if (const FT_Error error = FT_Outline_Decompose(&slot->outline, &funcs, &flattener))
        throw std::runtime_error(errorText("reading a glyph outline from", file_, error));

    // Closing segments come back to the start point; drop the repeat, and
    // contours too thin to enclose anything.
    Contours& contours = flattener.contours;
    // A square drawn A, B, C, D comes back as A, B, C, D, A, since the closing segment returns to
    // A; the repeat is popped, leaving four points.
    std::erase_if(contours, [](Contour& c) {
        if (c.size() > 1 && c.front() == c.back())
            c.pop_back();
        return c.size() < 3;
    });
    // contours is a reference into flattener, so returning it without std::move would copy it.
    return std::move(contours);
}

} // namespace engine
