#include "render/centred_lettering.h"

#include "render/path_walk.h"
#include "render/ring_placement.h"
#include "render/text_fitting.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvello {

namespace {

// One text of a record as it will be set: its glyphs, the font size and
// width they are drawn at, their widths there and the gap between them.
struct SetText {
    int line = 0;
    std::vector<Glyph> glyphs;
    int size = 0;
    int stretch = 100;
    std::vector<double> widths;
    double gap = 0;

    [[nodiscard]] bool empty() const { return glyphs.empty(); }
    [[nodiscard]] double inkWidth() const {
        double w = 0;
        for (const double v : widths)
            w += v;
        return w;
    }
    [[nodiscard]] double span() const {
        return inkWidth() + gap * static_cast<double>(std::max<std::size_t>(glyphs.size(), 1) - 1);
    }
};

void useFont(CreateContext& c, const RingLine& record, const SetText& t, const Glyph& g) {
    c.glyphs.setGlyphFont(t.size, g.face, lineStyle(record, t.line), c.geometry.sealPx, t.stretch);
}

void measure(CreateContext& c, const RingLine& record, SetText& t) {
    t.widths.clear();
    for (const Glyph& g : t.glyphs) {
        useFont(c, record, t, g);
        t.widths.push_back(c.glyphs.width(g.text));
    }
}

// Sets the text into `room` pixels of path: its own spacing when it fits,
// tighter down to none, then a smaller font, then narrower letters.
void fit(CreateContext& c, const RingLine& record, SetText& t, double room, int spacing) {
    const Fitting f = fitToRoom(record.pointSize[static_cast<std::size_t>(t.line)], room,
                                [&](int size, int stretch) {
                                    t.size = size;
                                    t.stretch = stretch;
                                    measure(c, record, t);
                                    return t.inkWidth();
                                });
    if (t.size != f.size || t.stretch != f.stretch) {
        t.size = f.size;
        t.stretch = f.stretch;
        measure(c, record, t);
    }
    const auto gaps = static_cast<double>(std::max<std::size_t>(t.glyphs.size(), 1) - 1);
    t.gap = gaps == 0 ? 0.0 : std::clamp((room - t.inkWidth()) / gaps, 0.0, double(spacing));
    if (f.reduced()) c.lettering.fitted.push_back({false, 0, f.fontPercent, f.stretch});
}

// The corner zones a text flows past: from the corner, half the star and a
// gap each way.
struct Zone {
    double at = 0;
    double half = 0;
};

// Where the glyphs' middles go, from `start` along the walk in `sense` (+1
// clockwise, -1 back), each letter past any zone it would enter. Returns
// the length used.
double placeRun(const PathWalk& walk, const SetText& t, const std::vector<Zone>& zones,
                double start, int sense, std::vector<double>& middles) {
    middles.clear();
    double u = 0; // along the run from its start
    const double length = walk.length();
    for (std::size_t q = 0; q < t.glyphs.size(); ++q) {
        const double w = t.widths[q];
        for (const Zone& z : zones) {
            // The zone's middle along the run, within half a turn.
            double zu = std::fmod(sense * (z.at - start), length);
            if (zu < -length / 2) zu += length;
            if (zu >= length / 2) zu -= length;
            if (u < zu + z.half && u + w > zu - z.half) u = zu + z.half;
        }
        middles.push_back(start + sense * (u + w / 2));
        u += w + t.gap;
    }
    return t.glyphs.empty() ? 0 : u - t.gap;
}

// The run centred on `centre`: placed again from where its last placing
// says it should start, as the zones it passes move with it.
void centreRun(const PathWalk& walk, const SetText& t, const std::vector<Zone>& zones,
               double centre, int sense, std::vector<double>& middles) {
    double used = t.span();
    for (int round = 0; round < 4; ++round) {
        const double next = placeRun(walk, t, zones, centre - sense * used / 2, sense, middles);
        if (std::abs(next - used) < 0.25) break;
        used = next;
    }
}

// Along the travel, in quarter degrees counter-clockwise.
int angleAlong(const PathWalk::Spot& spot) {
    return -static_cast<int>(std::lround(spot.travelDeg * 4));
}

void place(const PathWalk& walk, const SetText& t, const std::vector<double>& middles,
           std::vector<PlacedGlyph>& placed) {
    for (std::size_t q = 0; q < t.glyphs.size(); ++q) {
        // Turned to the path over the letter's width.
        const PathWalk::Spot spot = walk.at(middles[q], t.widths[q] / 2);
        placed.push_back({t.glyphs[q], t.line, t.size, t.stretch, middles[q], t.widths[q], spot.x,
                          spot.y, angleAlong(spot)});
    }
}

// A star on each corner, standing on it, turned to the path there.
std::vector<Zone> starZones(CreateContext& c, const RingLine& record, const PathWalk& walk,
                            int spacing, std::vector<PlacedGlyph>& placed) {
    std::vector<Zone> zones;
    const Glyph star = glyphOf(record, '*', 0);
    c.glyphs.setGlyphFont(record.pointSize[0], star.face, lineStyle(record, 0), c.geometry.sealPx);
    const double width = c.glyphs.width(star.text);
    for (const double at : walk.corners()) {
        zones.push_back({at, width / 2 + spacing});
        const PathWalk::Spot spot = walk.at(at);
        placed.push_back(
            {star, 0, record.pointSize[0], 100, at, width, spot.x, spot.y, angleAlong(spot), true});
    }
    return zones;
}

} // namespace

std::vector<PlacedGlyph> setCentred(CreateContext& c, int recordIndex, int spacing) {
    const RingLine& record = c.lines.ringLines[recordIndex];
    std::vector<PlacedGlyph> placed;
    const PathWalk walk(c.lettering.path, c.contour.isEllipse == 0);
    SetText texts[2];
    for (int line = 0; line < 2; ++line) {
        texts[line].line = line;
        for (const char ch : record.text[static_cast<std::size_t>(line)])
            texts[line].glyphs.push_back(glyphOf(record, ch, line));
    }
    SetText& upper = texts[0];
    SetText& lower = texts[1];
    if (walk.empty()) return placed;
    const bool both = !upper.empty() && !lower.empty();
    const bool stars = c.contour.isEllipse == 0 && c.design.rings.cornerStars;
    const std::vector<Zone> zones =
        stars ? starZones(c, record, walk, spacing, placed) : std::vector<Zone>{};
    // Each text has its half of the path, less half a gap at each seam when
    // the other text is there.
    const double seam = both ? spacing : 0;
    double halves[2] = {walk.arc(walk.left(), walk.right()) - seam,
                        walk.arc(walk.right(), walk.left()) - seam};
    // The corner stars in a half take their room from it.
    for (const Zone& z : zones)
        halves[walk.arc(walk.left(), z.at) < walk.arc(walk.left(), walk.right()) ? 0 : 1] -=
            2 * z.half;
    // On an ellipse a text may run on into what the other leaves of its
    // half, as a long name runs down the sides above a short town, or round
    // the ring alone, a gap short of its own start. On a vertex outline it
    // would turn a corner upside down: each text keeps to its half.
    double natural[2] = {0, 0};
    for (SetText& t : texts) {
        if (t.empty()) continue;
        t.size = record.pointSize[static_cast<std::size_t>(t.line)];
        measure(c, record, t);
        t.gap = spacing;
        natural[t.line] = t.span();
    }
    const double runOn = c.contour.isEllipse != 0 ? 1 : 0;
    const double rooms[2] = {
        halves[0] + runOn * std::max(0.0, halves[1] - (both ? natural[1] : spacing)),
        halves[1] + runOn * std::max(0.0, halves[0] - (both ? natural[0] : spacing))};
    const std::size_t before = c.lettering.fitted.size();
    for (SetText& t : texts)
        if (!t.empty()) fit(c, record, t, std::max(1.0, rooms[t.line]), spacing);
    // A ring notes its fitting once, by its smallest font.
    if (c.lettering.fitted.size() > before) {
        FittedText worst{false, recordIndex, 100, 100};
        for (std::size_t i = before; i < c.lettering.fitted.size(); ++i) {
            worst.fontPercent = std::min(worst.fontPercent, c.lettering.fitted[i].fontPercent);
            worst.widthPercent = std::min(worst.widthPercent, c.lettering.fitted[i].widthPercent);
        }
        c.lettering.fitted.resize(before);
        c.lettering.fitted.push_back(worst);
    }
    if (c.design.rings.autoDistribute) {
        // Spread: each text over its own half at most, and two texts at most
        // as far apart as one gap round the whole ring would set them.
        const double n = static_cast<double>(upper.glyphs.size() + lower.glyphs.size());
        const double even = (walk.length() - upper.inkWidth() - lower.inkWidth()) / n;
        for (SetText& t : texts) {
            if (t.empty()) continue;
            // Its half, or what the other text has left of the ring.
            const double own =
                both ? std::min(halves[t.line], walk.length() - texts[1 - t.line].span() - 2 * seam)
                     : halves[t.line];
            const double spread =
                (own + seam - t.inkWidth()) / static_cast<double>(t.glyphs.size());
            t.gap = std::max(t.gap, both ? std::min(even, spread) : spread);
        }
    }
    // The ring's angle turns both texts clockwise along the path.
    const double turn = record.angleDeg * walk.length() / 360;
    std::vector<double> middles;
    centreRun(walk, upper, zones, walk.top() + turn, 1, middles);
    place(walk, upper, middles, placed);
    centreRun(walk, lower, zones, walk.bottom() + turn, -1, middles);
    place(walk, lower, middles, placed);
    return placed;
}

void letterCentred(CreateContext& c, int recordIndex, int spacing) {
    const RingLine& record = c.lines.ringLines[recordIndex];
    const int centre = c.geometry.centre();
    for (const PlacedGlyph& g : setCentred(c, recordIndex, spacing)) {
        if (!g.star) countCharacter(c);
        c.glyphs.setGlyphFont(g.size, g.glyph.face, lineStyle(record, g.line), c.geometry.sealPx,
                              g.stretch);
        // The lower text turns half a turn more and hangs from the path.
        c.glyphs.drawGlyph(g.glyph.text, g.angle, static_cast<int>(std::lround(g.x)) + centre,
                           static_cast<int>(std::lround(g.y)) + centre, g.line == 1 && !g.star,
                           record.inverted, c.work, c.ink, c.trig);
    }
    // A path too short to hold anything places nothing, but its characters count.
    if (PathWalk(c.lettering.path, false).empty())
        for (const std::string& text : record.text)
            for (std::size_t q = 0; q < text.size(); ++q)
                countCharacter(c);
}

} // namespace orvello
