#pragma once

#include "platform/vector_path.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace orvello {

// A filled shape of the seal: a glyph, a ring band or a traced picture, in
// ink, or in paper where it whitens what lies under it (inverted lettering).
struct DrawnShape {
    VectorPath path;
    bool paper = false;
    // The ring record whose glyph this is (stars included); 0 for any other.
    int ring = 0;
};

// What a picture pass did to the seal, kept cell by cell as it was painted.
enum class LayerCell : std::uint8_t { Untouched, Inked, Whitened };

struct PaintedLayer {
    int left = 0; // of its box on the seal
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<LayerCell> cells; // rows top down
    bool dots = false;            // a halftone's: dots at the resolution painted
    double unit = 1;              // drawing units a cell spans (its box too)
};

using DrawingItem = std::variant<DrawnShape, PaintedLayer>;

// The seal as a drawing: everything Create painted, in the order it painted
// it, in units of the pixels of the seal it was laid out on. Glyphs and
// bands are outlines; the frame, the emblem and the clearance round letters
// are the layers their passes painted.
struct SealDrawing {
    int side = 0; // the seal's side in units
    std::vector<DrawingItem> items;
};

} // namespace orvello
