#pragma once

#include "render/create_context.h"
#include "render/lettering_runs.h"

#include <vector>

namespace orvello {

// The ring texts of a record as today's layout sets them, on the record's
// path at the current depth: the upper text centred on the outline's top,
// reading left to right with letter tops outward; the lower text centred on
// its bottom, upright to the reader. Letters stand at exact lengths along
// the path, turned to it. A text too long for its half is set tighter, then
// smaller (down to 60 %), then narrower, and the context notes it; letters
// never overlap. On a vertex outline with corner stars a star stands at
// each corner and the text flows past it.
void letterCentred(CreateContext& c, int recordIndex, int spacing);

// The record's glyphs where `letterCentred` draws them, corner stars first.
std::vector<PlacedGlyph> setCentred(CreateContext& c, int recordIndex, int spacing);

} // namespace orvello
