#pragma once

#include "platform/bitmap.h"
#include "platform/die_encoder.h"
#include "render/seal_drawing.h"

#include <vector>

namespace orvello {

// Paints filled shapes into a bitmap, `scale` pixels per drawing unit, in
// order: a pixel takes the shape's colour (ink, or white for paper) when
// its centre lies inside the shape; no antialiasing, so a seal stays two
// colours. Returns, for each shape, how many pixels it painted.
std::vector<long long> paintShapes(const std::vector<DrawnShape>& shapes, double scale,
                                   Bitmap& target, Colour ink);

// Paints a layer cell for cell where it stands (it is at the target's
// resolution): inked cells in ink, whitened ones white.
void paintLayer(const PaintedLayer& layer, Bitmap& target, Colour ink);

// A die's square of `side` dots at (left, top) of a plane of grey, a byte a
// dot: ink is painted 0, paper 255, nothing outside the square.
struct DotSquare {
    GreyPlane& plane;
    int left = 0;
    int top = 0;
    int side = 0;
};
std::vector<long long> paintShapes(const std::vector<DrawnShape>& shapes, double scale,
                                   const DotSquare& target);
void paintLayer(const PaintedLayer& layer, const DotSquare& target);

} // namespace orvello
