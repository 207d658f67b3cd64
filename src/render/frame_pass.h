#pragma once

#include "render/create_context.h"

#include <cstdint>
#include <string>

namespace orvello {

// The frame picture as the frame builder repeats it.
struct FrameState {
    std::string FramePictureFile;
    Bitmap Image4; // the picture as loaded
    // Depth in pixels at which the first ring band starts, as the last
    // Create's frame left it.
    std::int32_t RingInset = 0;
};

// The decorative frame of repeated pictures along the outline; sets
// RingInset to the depth the frame takes.
void makeram(CreateContext& context);

} // namespace orvello
