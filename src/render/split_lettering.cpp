#include "render/split_lettering.h"

#include "render/split_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace orvello {

namespace {

// A side between two corners: where it starts along the walk, its length,
// and its middle on the seal.
struct Side {
    double from = 0;
    double length = 0;
    double x = 0, y = 0;
    double room = 0; // its length less the corner zones at its ends
    [[nodiscard]] double middle() const { return from + length / 2; }
};

std::vector<Side> sidesOf(const PathWalk& walk) {
    std::vector<double> cuts = walk.corners();
    std::sort(cuts.begin(), cuts.end());
    if (!walk.closed()) {
        cuts.insert(cuts.begin(), 0);
        cuts.push_back(walk.length());
    } else if (!cuts.empty()) {
        cuts.push_back(cuts.front() + walk.length());
    }
    std::vector<Side> sides;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        Side s{cuts[i], cuts[i + 1] - cuts[i]};
        if (s.length < 1) continue; // a gap in a broken line carries nothing
        const PathWalk::Spot spot = walk.at(s.middle());
        s.x = spot.x;
        s.y = spot.y;
        sides.push_back(s);
    }
    return sides;
}

// Where a side's middle stands, in degrees clockwise from straight down for
// the upper text and counter-clockwise from straight up for the lower one:
// either way, ascending is left to right as the text reads.
double readingOrder(const Side& s, int line) {
    const double phi = std::atan2(s.y, s.x) * 180 / std::numbers::pi;
    return std::fmod((line == 0 ? phi - 90 : 270 - phi) + 720, 360);
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text's words shared over its sides, each side's share fitted to it
// and centred on it.
void setOnSides(CreateContext& c, const RingLine& record, int line, const PathWalk& walk,
                const std::vector<Zone>& zones, const std::vector<Side>& sides, int spacing,
                std::vector<PlacedGlyph>& placed, std::vector<Fitting>& fittings) {
    if (sides.empty()) return;
    const std::vector<std::string> words = splitWords(record.text[static_cast<std::size_t>(line)]);
    std::vector<int> widths;
    for (const std::string& word : words) {
        SetText t(record, line, trimmed(word));
        widths.push_back(static_cast<int>(std::lround(spanAsAsked(c, record, t, spacing))));
    }
    std::vector<double> rooms;
    for (const Side& s : sides)
        rooms.push_back(s.room);
    const std::vector<int> first = assignWordsToSides(rooms, widths);
    // Each side takes the words up to the next side's first; a side after
    // which none has words takes all that are left.
    for (std::size_t s = 0; s < sides.size(); ++s) {
        const bool nextHasWords = s + 1 < sides.size() && first[s + 1] != 0;
        const int last = nextHasWords ? first[s + 1] - 1 : static_cast<int>(words.size());
        std::string share;
        for (int w = first[s]; w >= 1 && w <= last; ++w)
            share += words[static_cast<std::size_t>(w - 1)] + " ";
        SetText t(record, line, trimmed(share));
        if (!t.empty()) {
            fittings.push_back(fit(c, record, t, std::max(1.0, sides[s].room), spacing));
            setRun(walk, t, zones, sides[s].middle(), line == 0 ? 1 : -1, placed);
        }
        if (!nextHasWords) break;
    }
}

} // namespace

std::vector<PlacedGlyph> setSplit(CreateContext& c, int recordIndex, int spacing) {
    const RingLine& record = c.lines.ringLines[recordIndex];
    std::vector<PlacedGlyph> placed;
    const PathWalk walk(c.lettering.path, true, c.geometry.dieScale);
    if (walk.empty()) return placed;
    const std::vector<Zone> zones = c.design.rings.cornerStars
                                        ? starZones(c, record, walk, spacing, placed)
                                        : std::vector<Zone>{};
    const double zoneHalf = zones.empty() ? 0 : zones.front().half;
    // Sides along the top, along the bottom, and standing upright between.
    const double level = 0.01 * walk.length();
    std::vector<Side> upright;
    std::vector<Side> halves[2];
    for (Side s : sidesOf(walk)) {
        s.room = s.length - 2 * zoneHalf;
        (s.y < -level ? halves[0] : s.y > level ? halves[1] : upright).push_back(s);
    }
    // The upright sides go to a text too long for its own sides, the one
    // longer for its room when both are; else they stay clear.
    double need[2] = {0, 0};
    for (int line = 0; line < 2; ++line) {
        SetText t(record, line, record.text[static_cast<std::size_t>(line)]);
        if (t.empty()) continue;
        double room = 0;
        for (const Side& s : halves[line])
            room += s.room;
        need[line] = spanAsAsked(c, record, t, spacing) / std::max(room, 1.0);
    }
    if (std::max(need[0], need[1]) > 1) {
        auto& taker = halves[need[0] >= need[1] ? 0 : 1];
        taker.insert(taker.end(), upright.begin(), upright.end());
    }
    std::vector<Fitting> fittings;
    for (int line = 0; line < 2; ++line) {
        std::vector<Side>& sides = halves[line];
        std::sort(sides.begin(), sides.end(), [&](const Side& a, const Side& b) {
            return readingOrder(a, line) < readingOrder(b, line);
        });
        setOnSides(c, record, line, walk, zones, sides, spacing, placed, fittings);
    }
    noteRing(c, recordIndex, fittings);
    return placed;
}

void letterSplit(CreateContext& c, int recordIndex, int spacing) {
    drawPlaced(c, c.lines.ringLines[recordIndex], setSplit(c, recordIndex, spacing));
}

} // namespace orvello
