#pragma once

#include "render/create_context.h"

#include <string>

namespace orvello {

// The frame picture as the frame builder repeats it.
struct FrameState {
    std::string FramePictureFile;
    Bitmap Image4; // the picture as loaded
};

// The decorative frame of repeated pictures along the outline; sets
// RingInset to the depth the frame takes.
void makeram(CreateContext& context);

} // namespace orvello
