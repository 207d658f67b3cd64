#pragma once

#include "platform/bitmap.h"
#include "render/seal_drawing.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvello {

// How a seal's drawing is laid on the page of a vector die.
struct VectorPage {
    double sealMm = 0;     // the seal's side on the page
    double marginMm = 0;   // of paper all round it
    bool mirror = false;   // the die of the imprint
    bool negative = false; // white ink on a black page
    Colour ink = kBlack;   // on white paper
    [[nodiscard]] double sideMm() const { return sealMm + 2 * marginMm; }
};

// The die as SVG: the page its true size in millimetres, every shape a
// path (glyphs too, so no font is needed where it is opened), the glyphs of
// ring N of class "glyph ringN".
std::string svgDie(int sealUnits, const std::vector<DrawnShape>& shapes, const VectorPage& page);

// The die as one PDF page of its true size, every shape a path.
std::vector<std::uint8_t> pdfDie(int sealUnits, const std::vector<DrawnShape>& shapes,
                                 const VectorPage& page);

} // namespace orvello
