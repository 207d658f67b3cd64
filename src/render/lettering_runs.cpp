#include "render/lettering_runs.h"

#include "platform/unicode_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace orvello {

namespace {

void useFont(CreateContext& c, const RingLine& record, const SetText& t, const Glyph& g) {
    c.glyphs.setGlyphFont(t.size, g.face, lineStyle(record, t.line), c.geometry.sealPx, t.stretch);
}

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
            // The zone's middle along the run: ahead of its start, or just
            // behind it by less than the zone's half.
            double zu = std::fmod(sense * (z.at - start), length);
            if (zu < -z.half) zu += length;
            if (zu >= length - z.half) zu -= length;
            if (u < zu + z.half && u + w > zu - z.half) u = zu + z.half;
        }
        middles.push_back(start + sense * (u + w / 2));
        u += w + t.gap + (q < t.kerns.size() ? t.kerns[q] : 0);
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
        // Outward is to the left of the clockwise travel.
        const double a = spot.travelDeg * std::numbers::pi / 180;
        placed.push_back({t.glyphs[q], t.line, t.size, t.stretch, middles[q], t.widths[q],
                          spot.x + t.lift * std::sin(a), spot.y - t.lift * std::cos(a),
                          angleAlong(spot)});
    }
}

void measure(CreateContext& c, const RingLine& record, SetText& t) {
    t.widths.clear();
    t.kerns.clear();
    for (const Glyph& g : t.glyphs) {
        useFont(c, record, t, g);
        t.widths.push_back(c.glyphs.width(g.text));
    }
    // A pair set together is as wide as the font sets it: its kerning is
    // what that adds to the two alone.
    for (std::size_t q = 0; q + 1 < t.glyphs.size(); ++q) {
        const Glyph& a = t.glyphs[q];
        const Glyph& b = t.glyphs[q + 1];
        if (std::string_view(a.face) != b.face) {
            t.kerns.push_back(0);
            continue;
        }
        useFont(c, record, t, a);
        t.kerns.push_back(c.glyphs.width(a.text + b.text) - t.widths[q] - t.widths[q + 1]);
    }
}

} // namespace

SetText::SetText(const RingLine& record, int which, std::string_view text) : line(which) {
    for (const std::string& letter : utf8Letters(text))
        glyphs.push_back(letterGlyph(record, letter, which));
}

double SetText::inkWidth() const {
    double w = 0;
    for (const double v : widths)
        w += v;
    for (const double k : kerns)
        w += k;
    return w;
}

double SetText::span() const {
    return inkWidth() + gap * static_cast<double>(std::max<std::size_t>(glyphs.size(), 1) - 1);
}

void centreInBand(CreateContext& c, const RingLine& record, SetText& t) {
    if (t.empty()) return;
    useFont(c, record, t, t.glyphs.front());
    const int cell = c.glyphs.height(t.glyphs.front().text);
    t.lift = std::max(0.0, (c.lettering.bandHeight - cell) / 2.0);
}

void setTextFont(CreateContext& c, const RingLine& record, SetText& t, int size, int stretch) {
    t.size = size;
    t.stretch = stretch;
    measure(c, record, t);
}

double spanAsAsked(CreateContext& c, const RingLine& record, SetText& t, int spacing) {
    t.size = record.pointSize[static_cast<std::size_t>(t.line)];
    t.stretch = 100;
    measure(c, record, t);
    t.gap = spacing;
    return t.span();
}

Fitting fit(CreateContext& c, const RingLine& record, SetText& t, double room, int spacing) {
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
    return f;
}

void noteRing(CreateContext& c, int recordIndex, const std::vector<Fitting>& fittings,
              double shortPx) {
    FittedText worst{false, recordIndex, 100, 100};
    for (const Fitting& f : fittings) {
        worst.fontPercent = std::min(worst.fontPercent, f.fontPercent);
        worst.widthPercent = std::min(worst.widthPercent, f.stretch);
    }
    // A tenth of a millimetre is the least worth saying.
    worst.shortMm = std::round(shortPx * c.geometry.sealMm / c.geometry.sealPx * 10) / 10;
    if (worst.fontPercent != 100 || worst.widthPercent != 100 || worst.shortMm > 0)
        c.lettering.fitted.push_back(worst);
}

std::vector<Zone> starZones(CreateContext& c, const RingLine& record, const PathWalk& walk,
                            int spacing, std::vector<PlacedGlyph>& placed) {
    std::vector<Zone> zones;
    const Glyph star = letterGlyph(record, "*", 0);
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

void setRun(const PathWalk& walk, const SetText& t, const std::vector<Zone>& zones, double centre,
            int sense, std::vector<PlacedGlyph>& placed) {
    std::vector<double> middles;
    centreRun(walk, t, zones, centre, sense, middles);
    place(walk, t, middles, placed);
}

void drawPlaced(CreateContext& c, const RingLine& record, const std::vector<PlacedGlyph>& placed) {
    const int centre = c.geometry.centre();
    const auto& fitted = c.lettering.fitted;
    const bool lacking = std::ranges::any_of(fitted, [&](const FittedText& f) {
        return !f.centreLine && f.number == c.lettering.record && f.shortMm > 0;
    });
    for (const PlacedGlyph& g : placed) {
        if (!g.star) countCharacter(c);
        c.glyphs.setGlyphFont(g.size, g.glyph.face, lineStyle(record, g.line), c.geometry.sealPx,
                              g.stretch);
        if (lacking && !g.star) {
            // The letter's cell stands on (x, y) and reaches its height
            // outward, away from the centre: the square round its middle.
            const double h = c.glyphs.height(g.glyph.text);
            const double out = std::max(std::hypot(g.x, g.y), 1.0);
            const double mx = g.x + g.x / out * h / 2 + centre;
            const double my = g.y + g.y / out * h / 2 + centre;
            const auto at = [](double v) { return static_cast<int>(std::lround(v)); };
            c.lettering.overflowing.push_back(
                {at(mx - h / 2), at(my - h / 2), at(mx + h / 2), at(my + h / 2)});
        }
        // The lower text turns half a turn more and hangs from the path.
        noteGlyphDrawn(c, c.glyphs.drawGlyph(
                              g.glyph.text, g.angle, static_cast<int>(std::lround(g.x)) + centre,
                              static_cast<int>(std::lround(g.y)) + centre, g.line == 1 && !g.star,
                              record.inverted, c.work, c.ink, c.trig));
    }
    // Characters left out (the spaces round a side's words, or all of them
    // on a path too short to hold any) count as laid.
    std::size_t total = 0;
    for (const std::string& text : record.text)
        total += utf8LetterCount(text);
    const auto letters = static_cast<std::size_t>(
        std::count_if(placed.begin(), placed.end(), [](const PlacedGlyph& g) { return !g.star; }));
    for (std::size_t q = letters; q < total; ++q)
        countCharacter(c);
}

} // namespace orvello
