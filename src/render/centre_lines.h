#pragma once

#include "render/create_context.h"

namespace orvello {

// The block of lines across the seal's centre.
void putcenter(CreateContext& context);

} // namespace orvello
