#pragma once

#include "contour/contour_state.h"
#include "design/lines.h"
#include "design/trig_tables.h"
#include "platform/bitmap.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"
#include "platform/progress_sink.h"
#include "render/glyph_painter.h"

namespace orvello {

// The controls each pass of Create reads, at the moment the pass runs (a
// field that is not a number ends Create there).
struct FrameControls {
    const ui::Edit& thickness;   // millimetres, as typed
    const ui::CheckBox& convex;  // the band lies outside the outline
    const ui::CheckBox& uniform; // mitred corners on vertex outlines
    const ui::CheckBox& bySide;  // pictures shared among the sides by length
    const ui::SpinEdit& count;   // number of pictures
    const Bitmap& picture;       // the frame picture
};
struct RingControls {};
struct CentreControls {};

struct CreateControls {
    FrameControls frame;
    RingControls rings;
    CentreControls centre;
};

// What the passes of Create share. The design parts are read only; the
// passes draw on `work` and hand RingInset from the frame to the rings.
struct CreateContext {
    Bitmap& work;
    const TrigTables& trig;
    const SealGeometry& geometry;
    ContourState& contour; // the frame writes the vertex wrap-around copies
    const LineTables& lines;
    GlyphPainter& glyphs;
    ProgressSink& progress;
    CreateControls controls;
    Colour ink = kBlack;
    // Depth in pixels, from the outline inwards, at which the first ring band
    // starts; the frame sets it.
    int RingInset = 0;
};

} // namespace orvello
