#pragma once

#include "contour/contour_state.h"
#include "design/trig_tables.h"
#include "platform/bitmap.h"
#include "platform/progress_sink.h"

namespace orvello {

// The ink colour from the red, green and blue track bar positions.
Colour inkFromTrackBars(int red, int green, int blue);

// Every pixel of the seal below 0xFFFFF0 takes the ink colour; near-white
// stays. Progress after each column.
void recolourInk(Bitmap& seal, Colour ink, ProgressSink& progress);

// Turns the square seal by whole degrees (clockwise on screen for positive)
// about (centre, centre), mapping each non-white pixel forward to (X, Y) and
// (X + 1, Y) in the ink colour through `scratch`, as large as the seal; all
// but the last row and column are replaced, which stay.
void rotateInk(Bitmap& seal, Bitmap& scratch, int degrees, Colour ink, const TrigTables& trig,
               ProgressSink& progress, int centre = kWindowSealCentre);

} // namespace orvello
