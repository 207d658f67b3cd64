#pragma once

#include "render/seal_drawing.h"

#include <vector>

namespace orvello {

// The drawing as filled shapes only, in painting order: a painted layer
// becomes the smooth outlines of its inked cells and of its whitened cells,
// traced (potrace), so a picture has clean edges at any size.
std::vector<DrawnShape> drawingShapes(const SealDrawing& drawing);

} // namespace orvello
