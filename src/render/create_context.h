#pragma once

#include "contour/contour_state.h"
#include "design/lines.h"
#include "design/trig_tables.h"
#include "platform/bitmap.h"
#include "platform/progress_sink.h"
#include "platform/raster.h"
#include "render/design.h"
#include "render/glyph_painter.h"
#include "render/ring_path.h"
#include "render/seal_drawing.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvello {

// A ring record or a centre line whose text had to be made smaller to fit:
// its font in percent of the size asked, and its letters' width in percent
// when that was not enough.
struct FittedText {
    bool centreLine = false;
    int number = 0; // the ring record's or the centre line's, from 1
    int fontPercent = 100;
    int widthPercent = 100;
    double shortMm = 0; // the length still lacking at the smallest size allowed
    bool operator==(const FittedText&) const = default;
};

// The glyphs a ring record drew that put ink on the seal, stars included,
// and the ink pixels they put there.
struct RingGlyphs {
    int glyphs = 0;
    long long ink = 0;
};

// The ring lettering's working state: its counters and the paths it reuses
// from record to record.
struct LetteringState {
    // `scale`: the seal's size over the window's.
    explicit LetteringState(double scale) : path(scale), outer(scale), inner(scale) {}

    std::uint16_t ringCharTotal = 0; // wrapping, as counted
    std::uint16_t ringCharsPlaced = 0;
    int record = 0;     // the ring record being lettered
    int bandHeight = 0; // of its band, as high as its texts asked
    // What each ring record drew, by record number.
    std::vector<RingGlyphs> drawn;
    RingPath path;  // the current record's path
    RingPath outer; // a band's edges on vertex outlines
    RingPath inner;
    std::vector<FittedText> fitted;
    // Round each letter of a ring too long for its room even at the
    // smallest size allowed: what the window marks, never an output.
    std::vector<Rect> overflowing;
};

// What the passes of one Create share: the design, read only, the bitmap
// they draw on, and the working state they hand from pass to pass.
struct CreateContext {
    CreateContext(const Design& design, Bitmap& work, GlyphPainter& glyphs, ProgressSink& progress);

private:
    // The classic layout's texts in Windows-1251, one byte one glyph.
    std::optional<LineTables> classicLines_;

public:
    const Design& design;
    const SealGeometry& geometry;
    const ContourState& contour;
    const LineTables& lines; // the design's, as the glyphs are drawn from them
    Colour ink;
    Bitmap& work;
    const TrigTables& trig;
    GlyphPainter& glyphs;
    ProgressSink& progress;
    LetteringState lettering;
    // Depth in pixels, from the outline inwards, at which the next ring band
    // starts: the frame sets it, every ring record adds to it.
    int ringInset = 0;
    // The frame's pictures reach past the seal's edge, which cuts them.
    bool frameCut = false;
    // The drawing Create keeps of what it paints, when one is asked for.
    SealDrawing* drawing = nullptr;
};

} // namespace orvello
