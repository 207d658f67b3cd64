/*
 * Measures a ring's two texts and draws their glyphs on the path already built in the lettering
 * state. Each character becomes a glyph, the widths give anchors in pixels of text, and each
 * anchor is scaled to a point index, turned by the ring's angle and wrapped round the path. The
 * glyph font is shared state, so it is set again before each measurement and each drawing.
 */
#include "render/ring_placement.h"

#include "platform/cp1251.h"
#include "platform/numbers.h"

#include <string>

namespace orvello {

namespace {

int measureGlyph(Placement& pl, const Glyph& g, int line) {
    CreateContext& c = pl.context;
    c.glyphs.setGlyphFont(pl.record.pointSize[static_cast<std::size_t>(line)], g.face,
                          lineStyle(pl.record, line), c.geometry.sealPx);
    return c.glyphs.width(g.text);
}

} // namespace

Glyph glyphOf(const RingLine& record, char ch, int line) {
    if (ch == '*') {
        const int star = record.starIndex + 1;
        return {std::string(1, static_cast<char>(starCode(star))), starFace(star)};
    }
    return {std::string(1, ch), record.font[static_cast<std::size_t>(line)].c_str()};
}

Glyph letterGlyph(const RingLine& record, std::string_view letter, int line) {
    if (letter == "*") {
        // The star's byte in its face, as the classic glyph has it.
        Glyph star = glyphOf(record, '*', line);
        // The star code is a single byte, while this layout's letters are UTF-8.
        star.text = fromCp1251(star.text);
        return star;
    }
    return {std::string(letter), record.font[static_cast<std::size_t>(line)].c_str()};
}

void countCharacter(CreateContext& c) {
    LetteringState& l = c.lettering;
    ++l.ringCharsPlaced;
    if (l.ringCharTotal != 0)
        c.progress.write(Stage::RingLines, l.ringCharsPlaced * 100 / l.ringCharTotal);
}

// Call this straight after drawGlyph, before anything else joins the drawing, because the ring
// number is written onto the drawing's last item. A glyph that left no ink is not counted.
void noteGlyphDrawn(CreateContext& c, long long ink) {
    if (ink == 0) return;
    RingGlyphs& ring = c.lettering.drawn[static_cast<std::size_t>(c.lettering.record)];
    ++ring.glyphs;
    ring.ink += ink;
    if (c.drawing == nullptr || !c.glyphs.lastOutlined()) return;
    // The outline just kept is this ring's glyph.
    std::get<DrawnShape>(c.drawing->items.back()).ring = c.lettering.record;
}

FontStyle lineStyle(const RingLine& record, int line) {
    const auto j = static_cast<std::size_t>(line);
    return fontStyle(record.bold[j], record.italic[j]);
}

// The last glyph carries its m too, so three glyphs add 3 * m.
int measureRunWidth(Placement& placement, std::string_view text, int line) {
    int width = 0;
    for (const char ch : text)
        width += measureGlyph(placement, glyphOf(placement.record, ch, line), line) + placement.m;
    return width;
}

// Widths 10 and 20 with m = 2 and both starts at 0 give 5 and 22 for the upper text, -5 and -22
// for the lower. With firstCentred the first glyph sits on the start itself: 0 and 17, 0 and -17.
PairAnchors pairAnchors(const std::vector<int>& upperWidths, const std::vector<int>& lowerWidths,
                        long long upperStart, long long lowerStart, int m, bool firstCentred) {
    PairAnchors anchors;
    long long p = upperStart;
    for (std::size_t q = 0; q < upperWidths.size(); ++q) {
        const int w = upperWidths[q];
        if (q == 0 && firstCentred) {
            anchors.upper.push_back(p);
            p += w / 2 + m;
        } else {
            // The larger half of an odd width mirrors the lower text: width 5 from start 0 gives 3
            // here and -3 there.
            anchors.upper.push_back(p + w - w / 2);
            p += w + m;
        }
    }
    p = lowerStart;
    for (std::size_t q = 0; q < lowerWidths.size(); ++q) {
        const int w = lowerWidths[q];
        p -= q == 0 && firstCentred ? w / 2 + m : w + m;
        anchors.lower.push_back(p + w / 2 + m);
    }
    return anchors;
}

void placeTextsOnPath(Placement& pl, std::string_view A, std::string_view B) {
    CreateContext& c = pl.context;
    const RingPath& path = c.lettering.path;
    const bool autoDistribution = c.design.rings.autoDistribute;
    if (B.empty()) pl.F = true;
    // This must come after the test for an empty B, as it clears F again. With the path's length
    // as Wsum, a pixel of text takes about a pixel of path; otherwise the caller's Wsum sets the
    // scale.
    if (!autoDistribution) {
        pl.F = false;
        pl.Wsum = roundHalfEven(path.length);
    }
    const long long L = path.L;
    const long long M = L + 1;
    // Position 0 sits at the middle of the path where the texts are centred
    // on the far side from its start; the ring's angle turns both along it.
    const long long centre =
        pl.elliptic || pl.split || (!A.empty() && !B.empty() && autoDistribution) ? L / 2 : 0;
    const long long turn = pl.record.angleDeg * L / 360;
    const int half = c.geometry.centre();

    std::vector<Glyph> glyphs[2];
    std::vector<int> widths[2];
    for (int line = 0; line < 2; ++line)
        for (const char ch : line == 0 ? A : B) {
            glyphs[line].push_back(glyphOf(pl.record, ch, line));
            widths[line].push_back(measureGlyph(pl, glyphs[line].back(), line));
        }
    // A text running backward from half its width is centred on position 0. On an ellipse the
    // upper text is centred there and the lower half of Wsum behind; on a split side both are
    // centred there; otherwise the upper text lies half of Wsum ahead.
    long long lowerStart = 0;
    if (pl.elliptic)
        lowerStart = -(pl.Wsum / 2) + pl.W[1] / 2;
    else if (pl.split || autoDistribution)
        lowerStart = pl.W[1] / 2;
    const long long upperStart =
        pl.elliptic || pl.split ? -(pl.W[0] / 2) : pl.Wsum / 2 - pl.W[0] / 2;
    const PairAnchors anchors =
        pairAnchors(widths[0], widths[1], upperStart, lowerStart, pl.m, pl.F);

    for (int line = 0; line < 2; ++line) {
        const auto& at = line == 0 ? anchors.upper : anchors.lower;
        for (std::size_t q = 0; q < at.size(); ++q) {
            // Counted before the skip below, so the progress moves on even when nothing can be
            // placed.
            countCharacter(c);
            if (M <= 0 || pl.Wsum == 0) continue; // nothing to place on
            // The remainder keeps its operand's sign, so M is added and the remainder taken again:
            // with M = 100, position -7 becomes 93.
            const auto i =
                static_cast<std::size_t>(((at[q] * L / pl.Wsum + centre + turn) % M + M) % M);
            const Glyph& g = glyphs[line][q];
            c.glyphs.setGlyphFont(pl.record.pointSize[static_cast<std::size_t>(line)], g.face,
                                  lineStyle(pl.record, line), c.geometry.sealPx);
            noteGlyphDrawn(c, c.glyphs.drawGlyph(g.text, 1080 - path.dir[i], path.x[i] + half,
                                                 path.y[i] + half, line == 1, pl.record.inverted,
                                                 c.work, c.ink, c.trig));
        }
    }
}

} // namespace orvello
