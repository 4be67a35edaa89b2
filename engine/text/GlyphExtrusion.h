// The solid of one glyph: its flat shape pushed back one unit along -Z.
//
// The front face lies at z = 0 facing +Z, the back face at z = -1 facing -Z,
// and a wall stands on every boundary edge, facing outward with a flat normal
// per edge. Fronts, backs and walls share their edge end points exactly, so
// the solid is closed. The depth is one unit so that a text can scale it to
// any extrusion without building the glyph again.
#pragma once

#include "engine/core/Mesh.h"
#include "engine/text/GlyphTessellator.h"

namespace engine {

Mesh extrudeShape(const FlatShape& shape);

} // namespace engine
