#pragma once

#include "render/create_context.h"
#include "render/lettering_runs.h"

#include <vector>

namespace orvello {

// The ring texts of a record split by sides in today's layout, on a vertex
// outline at the current depth: the upper text's words shared over the sides
// along the outline's top, left to right, the lower text's over the sides
// along its bottom; the sides standing upright go to a text too long for
// its own. Each side's words are centred on it and fitted to it, and a
// corner star stands at each corner when asked.
std::vector<PlacedGlyph> setSplit(CreateContext& c, int recordIndex, int spacing);

} // namespace orvello
