#pragma once

#include "platform/controls/control.h"

#include <span>
#include <vector>

namespace orvello::qt {

// Where a widget sits in a grid layout.
struct GridCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    bool operator==(const GridCell&) const = default;
};

// The grid a set of drawn-on-paper places make: every left edge starts a
// column and every top edge a row, edges closer than `tolerance` pixels
// sharing one (a label sits a few pixels lower than the field beside it).
// A place spans the rows and columns that start inside it. The result is in
// the order of `places`; only their arrangement is kept, not their pixels.
std::vector<GridCell> gridOfPlaces(std::span<const ui::Place> places, int tolerance);

} // namespace orvello::qt
