#pragma once

#include "render/seal_drawing.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvello {

// Where a traced mask lands on the seal: the corner of its cell (u, v) at
// (left + u scaleX, top + v scaleY).
struct MaskPlacement {
    double left = 0;
    double top = 0;
    double scaleX = 1;
    double scaleY = 1;
};

// The smooth outline (potrace) of the mask's cells that are not 0, rows top
// down, `width` cells each, placed on the seal.
// The tracing library and its version ("potracelib 1.16").
std::string tracerVersion();

VectorPath tracedMask(std::span<const std::uint8_t> on, int width, int height,
                      const MaskPlacement& at);

// The same for a picture of the design: the last few pictures' outlines
// are kept, so a picture is traced once however many dies are made of it.
VectorPath tracedPicture(std::span<const std::uint8_t> on, int width, int height,
                         const MaskPlacement& at);

// One item of a drawing as filled shapes.
std::vector<DrawnShape> itemShapes(const DrawingItem& item);

// The drawing as filled shapes only, in painting order: a painted layer
// becomes the smooth outlines of its inked cells and of its whitened cells,
// traced (potrace), so a picture has clean edges at any size.
std::vector<DrawnShape> drawingShapes(const SealDrawing& drawing);

} // namespace orvello
