#pragma once

#include "render/create_context.h"

namespace orvello {

// The block of lines across the seal's centre.
void drawCentreLines(CreateContext& context);

} // namespace orvello
