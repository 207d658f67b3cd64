#pragma once

#include "platform/bitmap.h"
#include "platform/progress_sink.h"
#include "render/create_context.h"
#include "render/design.h"
#include "render/glyph_painter.h"

#include <cstdint>

namespace orvello {

// What a render leaves besides the seal; a design file keeps it.
struct RenderOutcome {
    // Depth from the outline that the frame, the ring bands and the inner
    // ring reached.
    std::int32_t ringInset = 0;
    std::uint16_t ringCharTotal = 0; // ring characters, wrapping, as counted
    std::uint16_t ringCharsPlaced = 0;
    // The frame walked a vertex outline, wrapping its end neighbours round.
    bool frameWalkedVertices = false;
    // The frame's pictures reach past the seal's edge, which cuts them.
    bool frameCut = false;
    // The rings whose texts were made smaller to fit.
    std::vector<FittedText> fitted;
    // Round the letters of rings that lack room, in seal pixels.
    std::vector<Rect> overflowing;
    // What each ring record drew, by record number (0 unused): what any
    // other drawing of the design must hold too.
    std::vector<RingGlyphs> ringGlyphs;
};

// Renders the design into `seal` (its side is the design's seal size in
// pixels), pass after pass in the order the seal is built up: the frame,
// the ring records, the inner ring and emblem, the centre lines. A pass that
// throws ends the run with the seal half drawn; callers that show the seal
// render into a spare bitmap. With `drawing`, what is painted is kept there
// as a drawing as well.
RenderOutcome renderSeal(const Design& design, Bitmap& seal, GlyphPainter& glyphs,
                         ProgressSink& progress, SealDrawing* drawing = nullptr);

} // namespace orvello
