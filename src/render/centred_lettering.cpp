#include "render/centred_lettering.h"

#include "render/path_walk.h"

#include <algorithm>
#include <vector>

namespace orvello {

std::vector<PlacedGlyph> setCentred(CreateContext& c, int recordIndex, int spacing) {
    const RingLine& record = c.lines.ringLines[recordIndex];
    std::vector<PlacedGlyph> placed;
    const PathWalk walk(c.lettering.path, c.contour.isEllipse == 0);
    SetText texts[2] = {{record, 0, record.text[0]}, {record, 1, record.text[1]}};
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
    noteRing(c, recordIndex, before);
    if (c.design.rings.autoDistribute) {
        // Two texts spread to one gap all round the ring, the seams
        // included, as far as each text's room allows; a text alone over its
        // own half, half a gap in from each end.
        const double n = static_cast<double>(upper.glyphs.size() + lower.glyphs.size());
        const double even = (walk.length() - upper.inkWidth() - lower.inkWidth()) / n;
        for (SetText& t : texts) {
            const auto letters = static_cast<double>(t.glyphs.size());
            if (both && letters > 1)
                t.gap =
                    std::max(t.gap, std::min(even, (rooms[t.line] - t.inkWidth()) / (letters - 1)));
            else if (!both && !t.empty())
                t.gap = std::max(t.gap, (halves[t.line] - t.inkWidth()) / letters);
        }
    }
    // The ring's angle turns both texts clockwise along the path.
    const double turn = record.angleDeg * walk.length() / 360;
    setRun(walk, upper, zones, walk.top() + turn, 1, placed);
    setRun(walk, lower, zones, walk.bottom() + turn, -1, placed);
    return placed;
}

void letterCentred(CreateContext& c, int recordIndex, int spacing) {
    const RingLine& record = c.lines.ringLines[recordIndex];
    drawPlaced(c, record, setCentred(c, recordIndex, spacing));
}

} // namespace orvello
