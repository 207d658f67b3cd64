#pragma once

#include "render/create_context.h"

#include <cstdint>
#include <string>

namespace orvello {

// The frame picture as the frame builder repeats it.
struct FrameState {
    std::string framePictureFile;
    Bitmap framePictureBitmap; // the picture as loaded
    // Depth in pixels at which the first ring band starts, as the last
    // Create's frame left it.
    std::int32_t ringInset = 0;
};

// The decorative frame: the picture repeated along the outline and
// stretched across a band of the chosen thickness, inward (or outward when
// convex), in the ink colour. Sets ringInset to the depth the ring text
// starts at. A thickness that is not a number throws ConversionError before
// anything is drawn.
void drawFrame(CreateContext& context);

} // namespace orvello
