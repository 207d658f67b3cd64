#pragma once

#include "render/create_context.h"

namespace orvello {

// The centre picture imposed in ink inside the innermost ring: every
// picture pixel darker than the brightness threshold becomes an ink pixel,
// the picture resampled to the chosen size around the chosen centre.
void imposeEmblem(CreateContext& context);

} // namespace orvello
