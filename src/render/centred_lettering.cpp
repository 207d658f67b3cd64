#include "render/centred_lettering.h"

#include "render/path_walk.h"

#include <algorithm>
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

// On a ring each text has its half, the upper over the top and the lower
// under the bottom, less half a gap at each seam when the other text is
// there; the ring's angle turns both clockwise.
Stretches onRing(const PathWalk& walk, const std::vector<Zone>& zones, bool both, double spacing,
                 double angleDeg) {
    Stretches s;
    const double seam = both ? spacing : 0;
    const double ends[2][2] = {{walk.left(), walk.right()}, {walk.right(), walk.left()}};
    for (int line = 0; line < 2; ++line) {
        const auto [from, to] = ends[line];
        s.room[line] = walk.arc(from, to) - seam - zoneRoom(walk, zones, from, to);
    }
    const double turn = angleDeg * walk.length() / 360;
    s.centre[0] = walk.top() + turn;
    s.centre[1] = walk.bottom() + turn;
    return s;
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

} // namespace

std::vector<PlacedGlyph> setCentred(CreateContext& c, int recordIndex, int spacing) {
    const RingLine& record = c.lines.ringLines[recordIndex];
    std::vector<PlacedGlyph> placed;
    const PathWalk walk(c.lettering.path, c.contour.isEllipse == 0, c.geometry.dieScale);
    SetText texts[2] = {{record, 0, record.text[0]}, {record, 1, record.text[1]}};
    SetText& upper = texts[0];
    SetText& lower = texts[1];
    if (walk.empty()) return placed;
    const bool both = !upper.empty() && !lower.empty();
    const bool stars = c.contour.isEllipse == 0 && c.design.rings.cornerStars;
    const std::vector<Zone> zones =
        stars ? starZones(c, record, walk, spacing, placed) : std::vector<Zone>{};
    // Their lengths as asked share out a line that does not close.
    double natural[2] = {0, 0};
    if (!walk.closed())
        for (SetText& t : texts)
            if (!t.empty()) natural[t.line] = spanAsAsked(c, record, t, spacing);
    const Stretches s = walk.closed() ? onRing(walk, zones, both, spacing, record.angleDeg)
                                      : onLine(walk, zones, natural, both, spacing);
    std::vector<Fitting> fittings;
    for (SetText& t : texts)
        if (!t.empty())
            fittings.push_back(fit(c, record, t, std::max(1.0, s.room[t.line]), spacing));
    noteRing(c, recordIndex, fittings);
    if (c.design.rings.autoDistribute) {
        // Two texts spread to one gap all round the ring, the seams
        // included, as far as each text's room allows; a text alone over its
        // own part, half a gap in from each end.
        const double n = static_cast<double>(upper.glyphs.size() + lower.glyphs.size());
        const double even = (walk.length() - upper.inkWidth() - lower.inkWidth()) / n;
        for (SetText& t : texts) {
            const auto letters = static_cast<double>(t.glyphs.size());
            if (both && letters > 1)
                t.gap = std::max(t.gap,
                                 std::min(even, (s.room[t.line] - t.inkWidth()) / (letters - 1)));
            else if (!both && !t.empty())
                t.gap = std::max(t.gap, (s.room[t.line] - t.inkWidth()) / letters);
        }
    }
    setRun(walk, upper, zones, s.centre[0], 1, placed);
    setRun(walk, lower, zones, s.centre[1], -1, placed);
    return placed;
}

void letterCentred(CreateContext& c, int recordIndex, int spacing) {
    const RingLine& record = c.lines.ringLines[recordIndex];
    drawPlaced(c, record, setCentred(c, recordIndex, spacing));
}

} // namespace orvello
