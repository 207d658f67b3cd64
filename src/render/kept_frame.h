#pragma once

#include "render/create_context.h"

namespace orvello {

// The frame pass, remembering the frame it painted last on the window's
// seal: typing into a text draws the same frame again, and painting it
// picture by picture is a quarter of a Create. Draws the same pixels and
// leaves the same state as `drawFrame`, whose result it returns, and keeps
// the frame in the drawing being made as the layer it painted.
bool drawKeptFrame(CreateContext& context);

} // namespace orvello
