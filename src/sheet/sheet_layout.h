#pragma once

#include "platform/die_encoder.h"
#include "render/seal_drawing.h"
#include "sheet/sheet_packing.h"

#include <string>
#include <vector>

namespace orvello {

// Room under each die for its label.
inline constexpr double kLabelMm = 3;

// Where a die's drawing lies in its box, in millimetres from the box's
// top-left corner (y down): x' = a x + e, y' = d y + f; a < 0 mirrors it.
struct DrawingPlacement {
    double a = 1;
    double d = 1;
    double e = 0;
    double f = 0;
};

// One die of a production sheet, made once however many copies it has.
// Its box bounds the cut outline; its label lies under the box.
struct SheetDie {
    double widthMm = 0;
    double heightMm = 0;
    std::vector<PointF> cut; // closed, in the box's millimetres
    VectorPath label;        // outlines, in the box's millimetres
    // The die's drawing (the seal's shapes), for vector sheets.
    int units = 0; // the drawing's side
    std::vector<DrawnShape> shapes;
    DrawingPlacement placed;
    // The box's dots at the sheet's resolution, ink 0 and paper 255 (and
    // the shoulders' greys between), for sheets of dots.
    GreyPlane dots;
};

struct SheetCopy {
    std::size_t die = 0; // index into the dies
    int page = 0;
    double xMm = 0; // of the die's box
    double yMm = 0;
};

// Everything a sheet file is written from.
struct SheetLayout {
    SheetSize size;
    std::vector<SheetDie> dies;
    std::vector<SheetCopy> copies;
    int pages = 1;
    bool cut = false;      // cut outlines drawn
    bool negative = false; // white ink on black
};

} // namespace orvello
