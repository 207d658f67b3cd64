#pragma once

#include "render/create_context.h"

#include <string>

namespace orvello {

// The emblem in the seal's centre.
struct EmblemState {
    std::string emblemFile;
    Bitmap emblemBitmap; // the picture as loaded
};

// The centre picture imposed in ink inside the innermost ring: every
// picture pixel darker than the brightness threshold becomes an ink pixel,
// the picture resampled to the chosen size around the chosen centre. An
// offset that is not a number throws ConversionError before anything is drawn.
void imposeEmblem(CreateContext& context);

} // namespace orvello
