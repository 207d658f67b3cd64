#pragma once

#include "render/create_context.h"

#include <cstdint>
#include <string>

namespace orvello {

// The decorative frame: the picture repeated along the outline and
// stretched across a band of the chosen thickness, inward (or outward when
// convex), in the ink colour. Sets ringInset to the depth the ring text
// starts at. Returns whether it walked the sides of a vertex outline.
bool drawFrame(CreateContext& context);

} // namespace orvello
