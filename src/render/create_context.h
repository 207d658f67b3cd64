#pragma once

#include "contour/contour_state.h"
#include "design/lines.h"
#include "design/trig_tables.h"
#include "platform/bitmap.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"
#include "platform/progress_sink.h"
#include "render/glyph_painter.h"
#include "render/ring_path.h"

#include <cstdint>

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
struct RingControls {
    const ui::UpDown& letterSpacing;      // tenths of a millimetre
    const ui::CheckBox& smallerHeight;    // band height from the smaller text
    const ui::CheckBox& autoDistribution; // both texts fill one turn
    const ui::CheckBox& splitBySides;     // per-side strings on vertex outlines
    const ui::CheckBox& cornerStars;      // star symbols at the corners
    const ui::Edit& outlineThickness;     // the inner outline ring, millimetres
    const ui::CheckBox& emblem;           // impose the centre picture
};
struct CentreControls {
    const ui::CheckBox& autosize; // the picture fills the space inside the rings
    const ui::SpinEdit& sizeX;    // per cent
    const ui::SpinEdit& sizeY;
    const ui::Edit& offsetX; // millimetres from the seal centre
    const ui::Edit& offsetY;
    const ui::TrackBar& brightness; // dark is below 384 - position
    const Bitmap& picture;          // the centre picture
};

struct CreateControls {
    FrameControls frame;
    RingControls rings;
    CentreControls centre;
};

// The ring lettering's working state: its counters (kept in the design
// file) and the paths it reuses from record to record.
struct LetteringState {
    std::uint16_t ringCharTotal = 0; // wrapping, as counted
    std::uint16_t ringCharsPlaced = 0;
    RingPath path;  // the current record's path
    RingPath outer; // a band's edges on vertex outlines
    RingPath inner;
};

// What the passes of Create share. The design is read only but for the
// contour's wrap-around vertices; the passes draw on `work`, keep their
// working state in `lettering` and hand ringInset from pass to pass.
struct CreateContext {
    Bitmap& work;
    const TrigTables& trig;
    const SealGeometry& geometry;
    ContourState& contour; // the frame writes the vertex wrap-around copies
    const LineTables& lines;
    GlyphPainter& glyphs;
    LetteringState& lettering;
    ProgressSink& progress;
    CreateControls controls;
    Colour ink = kBlack;
    // Depth in pixels, from the outline inwards, at which the next ring band
    // starts: the frame sets it, every ring record adds to it.
    int ringInset = 0;
};

} // namespace orvello
