#pragma once

#include "render/create_context.h"

namespace orvello {

// Renders the design into the working bitmap, pass after pass in the order
// the seal is built up. A pass that throws ends the run; what was drawn up
// to then stays.
void create(CreateContext& context);

} // namespace orvello
