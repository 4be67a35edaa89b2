// Turning glyph contours into a flat, filled shape with the GLU tessellator.
//
// Glyph contours may overlap (accented letters are often an unmodified base
// letter plus an accent that crosses it) and come in either orientation,
// depending on the font format. The tessellator first merges them under the
// non-zero winding rule into clean boundary loops, then triangulates those
// loops. The same loops later carry the side walls of the extruded solid, so
// the filled face and the walls meet edge for edge.
#pragma once

#include "engine/text/OutlineFont.h"

#include <cstdint>
#include <memory>
#include <vector>

class GLUtesselator;

namespace engine {

struct FlatShape {
    // Non-overlapping closed loops with the filled area on their left: outer
    // loops counter-clockwise, holes clockwise, seen from +Z.
    Contours loops;
    // Every point of the loops in order, then any points the triangulation added.
    std::vector<QPointF> points;
    // Indices into points, three per triangle, counter-clockwise seen from +Z.
    std::vector<std::uint32_t> triangles;
};

class GlyphTessellator {
public:
    GlyphTessellator(); // throws std::runtime_error if GLU cannot make a tessellator
    ~GlyphTessellator();
    GlyphTessellator(const GlyphTessellator&) = delete;
    GlyphTessellator& operator=(const GlyphTessellator&) = delete;

    // Throws std::runtime_error if the tessellator reports an error.
    FlatShape tessellate(const Contours& contours);

private:
    struct TessDeleter {
        void operator()(GLUtesselator* tess) const;
    };
    std::unique_ptr<GLUtesselator, TessDeleter> tess_;
};

} // namespace engine
