#include "render/create.h"

#include "platform/cp1251.h"
#include "platform/raster.h"
#include "render/centre_lines.h"
#include "render/centre_picture.h"
#include "render/kept_frame.h"
#include "render/painted_layer.h"
#include "render/ring_pass.h"

#include <optional>

namespace orvello {

namespace {

const TrigTables& sharedTrig() {
    static const TrigTables trig = [] {
        TrigTables t;
        t.fill();
        return t;
    }();
    return trig;
}

// The design's texts and font names in Windows-1251, as the classic layout
// draws its glyphs.
LineTables classicLines(const LineTables& design) {
    LineTables drawn = design;
    for (int k = 1; k <= kLineRecords; ++k) {
        RingLine& ring = drawn.ringLines[k];
        for (std::size_t side = 0; side < 2; ++side) {
            ring.text[side] = toCp1251(ring.text[side]);
            ring.font[side] = toCp1251(ring.font[side]);
        }
        CentreLine& centre = drawn.centreLines[k];
        centre.text = toCp1251(centre.text);
        centre.font = toCp1251(centre.font);
    }
    return drawn;
}

} // namespace

CreateContext::CreateContext(const Design& d, Bitmap& bitmap, GlyphPainter& painter,
                             ProgressSink& sink)
    : classicLines_(d.rings.classicLayout ? std::optional(classicLines(d.lines)) : std::nullopt),
      design(d), geometry(d.geometry), contour(d.contour),
      lines(classicLines_ ? *classicLines_ : d.lines), ink(d.inkColour), work(bitmap),
      trig(sharedTrig()), glyphs(painter), progress(sink), lettering(d.geometry.dieScale) {}

RenderOutcome renderSeal(const Design& design, Bitmap& seal, GlyphPainter& glyphs,
                         ProgressSink& progress, SealDrawing* drawing) {
    glyphs.setDieScale(design.geometry.dieScale);
    glyphs.setUnicode(!design.rings.classicLayout);
    CreateContext context(design, seal, glyphs, progress);
    // The whole bitmap: ink left on its last row or column by an earlier
    // seal would otherwise survive into this one.
    fillRect(seal, {0, 0, seal.width(), seal.height()}, kWhite);
    struct Recording {
        GlyphPainter& glyphs;
        ~Recording() { glyphs.recordInto(nullptr, nullptr); }
    } recording{glyphs};
    if (drawing != nullptr) {
        *drawing = SealDrawing{seal.width(), {}};
        context.drawing = drawing;
        glyphs.recordInto(drawing, &seal);
    }
    RenderOutcome outcome;
    outcome.frameWalkedVertices = drawKeptFrame(context);
    drawRingText(context);
    // The emblem stands inside the innermost ring, clear of the centre lines
    // or behind them.
    CentreBlock lines = setCentreLines(context);
    // A halftone's dots are kept as painted; a plain emblem's own picture is
    // traced as it is imposed.
    std::optional<LayerCapture> dots;
    if (design.emblem.halftone) dots.emplace(context);
    const bool emblemBehind = context.design.emblem.enabled && imposeEmblem(context, lines);
    if (dots) dots->keep(true);
    drawCentreLines(context, lines, emblemBehind);
    outcome.ringInset = context.ringInset;
    outcome.frameCut = context.frameCut;
    outcome.ringCharTotal = context.lettering.ringCharTotal;
    outcome.ringCharsPlaced = context.lettering.ringCharsPlaced;
    outcome.fitted = context.lettering.fitted;
    outcome.overflowing = context.lettering.overflowing;
    outcome.ringGlyphs = context.lettering.drawn;
    return outcome;
}

} // namespace orvello
