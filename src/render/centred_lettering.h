#pragma once

#include "render/create_context.h"
#include "render/lettering_runs.h"

#include <vector>

namespace orvello {

// The ring texts of a record as today's layout sets them, on the record's
// path at the current depth: the upper text centred on the outline's top,
// reading left to right with letter tops outward; the lower text centred on
// its bottom, upright to the reader; both sharing the ring at one size.
// Letters stand at exact lengths along the path, turned to it. An outline
// of a few sharp corners, or one split by sides when asked, is set side by
// side; when its words do not fit their sides even at the floor, the texts
// flow over the sides with every letter clear of the corners.
void letterCentred(CreateContext& c, int recordIndex, int spacing);

// The record's glyphs where `letterCentred` draws them, corner stars first.
std::vector<PlacedGlyph> setCentred(CreateContext& c, int recordIndex, int spacing);

} // namespace orvello
