#include "render/centred_lettering.h"

#include "render/path_walk.h"
#include "render/ring_sharing.h"
#include "render/split_lettering.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orvello {

namespace {

// The stretch of path each text is set on: where its middle goes and the
// room it has there.
struct Stretches {
    double centre[2] = {0, 0};
    double room[2] = {0, 0};
};

// The room the corner zones between `from` and `to` take.
double zoneRoom(const PathWalk& walk, const std::vector<Zone>& zones, double from, double to) {
    double taken = 0;
    for (const Zone& z : zones)
        if (walk.arc(from, z.at) < walk.arc(from, to)) taken += 2 * z.half;
    return taken;
}

// A line that does not close has no top or bottom: it is cut where the
// texts' natural lengths share it, the upper text along the first part and
// the lower along the rest, as on a ring cut at its left seam.
Stretches onLine(const PathWalk& walk, const std::vector<Zone>& zones, const double natural[2],
                 bool both, double spacing) {
    Stretches s;
    const double length = walk.length();
    const double total = natural[0] + natural[1];
    const double cut = total > 0 ? length * natural[0] / total : length / 2;
    const double seam = both ? spacing / 2 : 0;
    const double parts[2][2] = {{0, cut}, {cut, length}};
    for (int line = 0; line < 2; ++line) {
        const auto [from, to] = parts[line];
        s.room[line] = to - from - seam - zoneRoom(walk, zones, from, to);
        s.centre[line] = (from + to) / 2;
    }
    return s;
}

// Sets the texts of a line that does not close, each fitted to its part:
// with auto-distribution two texts spread to one gap as far as each part
// allows, a text alone over its part, half a gap in from each end.
Stretches onOpenLine(CreateContext& c, const RingLine& record, const PathWalk& walk,
                     const std::vector<Zone>& zones, std::array<SetText, 2>& texts, int spacing) {
    const bool both = !texts[0].empty() && !texts[1].empty();
    double natural[2] = {0, 0};
    for (SetText& t : texts)
        if (!t.empty()) natural[t.line] = spanAsAsked(c, record, t, spacing);
    const Stretches s = onLine(walk, zones, natural, both, spacing);
    std::vector<Fitting> fittings;
    for (SetText& t : texts)
        if (!t.empty())
            fittings.push_back(fit(c, record, t, std::max(1.0, s.room[t.line]), spacing));
    noteRing(c, c.lettering.record, fittings);
    for (SetText& t : texts)
        centreInBand(c, record, t);
    if (!c.design.rings.autoDistribute) return s;
    const double n = static_cast<double>(texts[0].glyphs.size() + texts[1].glyphs.size());
    const double even = (walk.length() - texts[0].inkWidth() - texts[1].inkWidth()) / n;
    for (SetText& t : texts) {
        const auto letters = static_cast<double>(t.glyphs.size());
        if (both && letters > 1)
            t.gap =
                std::max(t.gap, std::min(even, (s.room[t.line] - t.inkWidth()) / (letters - 1)));
        else if (!both && !t.empty())
            t.gap = std::max(t.gap, (s.room[t.line] - t.inkWidth()) / letters);
    }
    return s;
}

// The path clear of corner zones from `from` clockwise to `to`; a zone at
// either end takes only its half, and each loses the text `lostAtZone`
// more.
double clearRun(const PathWalk& walk, const std::vector<Zone>& zones, double from, double to,
                double lostAtZone) {
    constexpr double kSame = 0.5;
    const double run = walk.arc(from, to);
    double taken = 0;
    for (const Zone& z : zones) {
        double at = walk.arc(from, z.at);
        if (at > walk.length() - kSame) at -= walk.length();
        if (at < -kSame || at > run + kSame) continue;
        taken += (at < kSame || at > run - kSame ? z.half : 2 * z.half) + lostAtZone;
    }
    return run - taken;
}

// The first corner after `at` clockwise, and the last before it. A corner
// at `at` itself is passed over: a text anchored on a corner owns both
// sides that meet there.
double cornerAfter(const PathWalk& walk, double at) {
    const double past = 0.01 * walk.length();
    return *std::ranges::min_element(walk.corners(), {},
                                     [&](double k) { return walk.arc(at + past, k); });
}
double cornerBefore(const PathWalk& walk, double at) {
    const double past = 0.01 * walk.length();
    return *std::ranges::min_element(walk.corners(), {},
                                     [&](double k) { return walk.arc(k, at - past); });
}

// Sets the texts of a closed ring, sharing it by length: the upper centred
// on the top, the lower on the bottom, the ring's angle turning both
// clockwise.
Stretches onRing(CreateContext& c, const RingLine& record, const PathWalk& walk,
                 const std::vector<Zone>& zones, std::array<SetText, 2>& texts, int spacing) {
    Stretches s;
    const double turn = record.angleDeg * walk.length() / 360;
    s.centre[0] = walk.top() + turn;
    s.centre[1] = walk.bottom() + turn;
    const double up = s.centre[0];
    const double down = s.centre[1];
    // A letter that would stand on a corner's star moves past it, losing
    // at most its own width before the star.
    double widest = 0;
    for (SetText& t : texts) {
        if (zones.empty() || t.empty()) continue;
        spanAsAsked(c, record, t, spacing);
        widest = std::max(widest, *std::ranges::max_element(t.widths));
    }
    const auto clear = [&](double from, double to) {
        return clearRun(walk, zones, from, to, widest);
    };
    RingRoom room{{clear(up, down), clear(down, up)}};
    // On an outline with corners a text keeps off the other's side.
    if (!walk.corners().empty() && !texts[0].empty() && !texts[1].empty())
        room.toOtherSide = {
            {{clear(up, cornerBefore(walk, down)), clear(cornerAfter(walk, down), up)},
             {clear(cornerAfter(walk, up), down), clear(down, cornerBefore(walk, up))}}};
    const RingSettings& settings = c.design.rings;
    const RingSet set =
        shareRing(c, record, texts, room, spacing, settings.autoDistribute, settings.floor);
    noteRing(c, c.lettering.record, {set.fitting}, set.shortPx);
    for (SetText& t : texts)
        centreInBand(c, record, t);
    return s;
}

// A closed outline of a few sharp corners (a rectangle, a triangle, a
// hexagon) is set side by side, so no word breaks over a corner; texts run
// round gentle corners (a sixteen-sided seal) as round a circle.
bool setBySides(const PathWalk& walk) {
    constexpr std::size_t kMostSides = 12;
    constexpr double kSharpDeg = 30;
    const double near = 0.01 * walk.length();
    const auto& corners = walk.corners();
    return walk.closed() && !corners.empty() && corners.size() <= kMostSides &&
           std::ranges::all_of(corners, [&](double k) {
               const double turn = walk.at(k + near).travelDeg - walk.at(k - near).travelDeg;
               return std::abs(std::remainder(turn, 360.0)) >= kSharpDeg;
           });
}

// What a text flowing along the path does at the outline's corners: runs
// round them, flows past a star standing on each, or stands clear of each
// so that every letter is upright on one side.
enum class AtCorners { RunRound, PassStars, StandClear };

// Zones a letter's gap wide round every corner, with nothing in them.
std::vector<Zone> clearCornerZones(const PathWalk& walk, int spacing) {
    std::vector<Zone> zones;
    for (const double at : walk.corners())
        zones.push_back({at, std::max(spacing, 1) / 2.0});
    return zones;
}

// Where a text centred on `centre` that would run over a corner stands
// instead when a side round its anchor holds it whole: on the middle of
// that side (of two, the one it reads towards), so a short word is not
// broken by the corner its anchor is on.
double ontoOneSide(const PathWalk& walk, const std::vector<Zone>& zones, const SetText& t,
                   double centre, int sense) {
    const auto near = [&](double at) {
        return std::min(walk.arc(centre, at), walk.arc(at, centre));
    };
    const bool crossesCorner = std::ranges::any_of(
        zones, [&](const Zone& z) { return near(z.at) < t.span() / 2 + z.half; });
    if (t.empty() || !crossesCorner) return centre;
    const double clear = zones.front().half;
    const std::vector<Side> sides = sidesOf(walk);
    for (const bool towards : {true, false})
        for (const Side& side : sides) {
            const bool round = walk.arc(side.from - clear, centre) <= side.length + 2 * clear;
            const bool ahead = (walk.arc(centre, side.middle()) < walk.length() / 2) == (sense > 0);
            if (round && ahead == towards && side.length - 2 * clear >= t.span())
                return side.middle();
        }
    return centre;
}

// The texts flowing along the path, as `atCorners` says they meet corners.
std::vector<PlacedGlyph> setFlowing(CreateContext& c, const RingLine& record, const PathWalk& walk,
                                    int spacing, AtCorners atCorners) {
    std::vector<PlacedGlyph> placed;
    std::array<SetText, 2> texts{SetText{record, 0, record.text[0]},
                                 SetText{record, 1, record.text[1]}};
    if (walk.empty()) return placed;
    std::vector<Zone> zones;
    if (atCorners == AtCorners::PassStars) zones = starZones(c, record, walk, spacing, placed);
    if (atCorners == AtCorners::StandClear) zones = clearCornerZones(walk, spacing);
    Stretches s = walk.closed() ? onRing(c, record, walk, zones, texts, spacing)
                                : onOpenLine(c, record, walk, zones, texts, spacing);
    if (atCorners == AtCorners::StandClear && walk.closed())
        for (int line = 0; line < 2; ++line)
            s.centre[line] = ontoOneSide(walk, zones, texts[line], s.centre[line], 1 - 2 * line);
    setRun(walk, texts[0], zones, s.centre[0], 1, placed);
    setRun(walk, texts[1], zones, s.centre[1], -1, placed);
    return placed;
}

// Takes the ring's note off the list when it says its texts lack room.
bool dropLackingNote(CreateContext& c, int recordIndex) {
    auto& fitted = c.lettering.fitted;
    if (fitted.empty() || fitted.back().centreLine || fitted.back().number != recordIndex ||
        fitted.back().shortMm <= 0)
        return false;
    fitted.pop_back();
    return true;
}

} // namespace

std::vector<PlacedGlyph> setCentred(CreateContext& c, int recordIndex, int spacing) {
    const RingLine& record = c.lines.ringLines[recordIndex];
    const bool vertices = c.contour.isEllipse == 0;
    const PathWalk walk(c.lettering.path, vertices, c.geometry.dieScale);
    const bool splitAsked = vertices && c.design.rings.splitBySides;
    if (!splitAsked && !setBySides(walk))
        return setFlowing(c, record, walk, spacing,
                          vertices && c.design.rings.cornerStars ? AtCorners::PassStars
                                                                 : AtCorners::RunRound);
    std::vector<PlacedGlyph> bySides = setSplit(c, recordIndex, spacing);
    if (!dropLackingNote(c, recordIndex)) return bySides;
    // Too long for its sides even at the smallest size allowed: side by
    // side the words of every side would run into each other and round its
    // corners. Flowing wastes no room at the sides' ends, each letter still
    // upright on one side; where it lacks room too, only the ends of the
    // texts meet. No stars: they would stand inside words.
    return setFlowing(c, record, walk, spacing, AtCorners::StandClear);
}

void letterCentred(CreateContext& c, int recordIndex, int spacing) {
    const RingLine& record = c.lines.ringLines[recordIndex];
    drawPlaced(c, record, setCentred(c, recordIndex, spacing));
}

} // namespace orvello
