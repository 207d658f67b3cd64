#pragma once

#include "design/trig_tables.h"
#include "platform/bitmap.h"
#include "render/design.h"

#include <string>

namespace orvello {

class MainWindow;

// How a die for the stamp maker is made: the seal at the engraver's
// resolution, the mirror image of the imprint, white on black for film,
// with a margin round it.
struct DieOptions {
    int dpi = 1200;
    bool mirror = false;
    bool negative = false;
    double marginMm = 0;
    bool grey = false; // a PNG of eight bits of grey rather than one bit
};

inline constexpr int kLeastDieDpi = 72;
inline constexpr int kMostDieDpi = 4800;

// Pixels of `mm` millimetres at `dpi` dots per inch, rounded.
int pixelsAt(double mm, int dpi);

// The design as drawn on a seal of `sealPx` pixels: every length in pixels
// follows, and the outline is traced again at that size, so letters, frame
// and emblem are drawn at full detail rather than enlarged.
Design scaledDesign(const Design& design, int sealPx, const TrigTables& trig);

// The die of the window's design: ink black, paper white (or the other way
// round), one pixel per dot. Throws UserError for options no die can have.
Bitmap renderDie(MainWindow& form, const DieOptions& options);

// The die written under `path`: one PDF page for ".pdf", a PNG otherwise.
void writeDie(MainWindow& form, const std::string& path, const DieOptions& options);

} // namespace orvello
