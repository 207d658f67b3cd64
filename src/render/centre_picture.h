#pragma once

#include "render/create_context.h"

#include <string>

namespace orvello {

// The emblem in the seal's centre.
struct CentrePictureState {
    std::string CentrePictureFile;
    Bitmap Image8; // the picture as loaded
};

// The centre picture imposed in ink inside the innermost ring.
void imposeCentrePicture(CreateContext& context);

} // namespace orvello
