#include "render/split_lettering.h"

#include "render/ring_sharing.h"
#include "render/split_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <span>
#include <string>

namespace orvello {

namespace {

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

// A text's words shared over its sides, in reading order: each side's
// share as one text.
struct Share {
    const Side* side = nullptr;
    SetText text;
};

// A text's words measured at one size: each one's ink and letters, and the
// ink of the space that joins them.
struct Words {
    std::vector<std::string> text;
    std::vector<double> ink;
    std::vector<std::size_t> letters;
    std::vector<int> spans; // at the letter spacing asked, for sharing out
    double space = 0;

    // Each side's first word (from 1, 0 for none) as the words are shared
    // over `sides`.
    [[nodiscard]] std::vector<int> firstOn(std::span<const Side> sides) const {
        std::vector<double> rooms;
        for (const Side& s : sides)
            rooms.push_back(s.room);
        return assignWordsToSides(rooms, spans);
    }
    // The words from `first` to `last` (from 1) joined by spaces, at `gap`.
    [[nodiscard]] double span(int first, int last, double gap) const {
        double ink = 0;
        std::size_t marks = 0;
        for (int w = first; w <= last; ++w) {
            ink += this->ink[static_cast<std::size_t>(w - 1)];
            marks += letters[static_cast<std::size_t>(w - 1)];
        }
        const auto spaces = static_cast<std::size_t>(last - first);
        return ink + static_cast<double>(spaces) * space +
               gap * static_cast<double>(marks + spaces - 1);
    }
};

Words measuredWords(CreateContext& c, const RingLine& record, int line, int size, int stretch,
                    int spacing) {
    Words words;
    words.text = splitWords(record.text[static_cast<std::size_t>(line)]);
    for (const std::string& word : words.text) {
        SetText t(record, line, trimmed(word));
        setTextFont(c, record, t, size, stretch);
        t.gap = spacing;
        words.ink.push_back(t.inkWidth());
        words.letters.push_back(t.glyphs.size());
        words.spans.push_back(static_cast<int>(std::lround(t.span())));
    }
    SetText space(record, line, " ");
    setTextFont(c, record, space, size, stretch);
    words.space = space.inkWidth();
    return words;
}

// The last word (from 1) side `s` takes when `first` says where each
// starts: up to the next side's first; a side after which none has words
// takes all that are left.
int lastWordOn(const std::vector<int>& first, std::size_t s, const Words& words) {
    const bool nextHasWords = s + 1 < first.size() && first[s + 1] != 0;
    return nextHasWords ? first[s + 1] - 1 : static_cast<int>(words.text.size());
}

// Whether each side's words fit it with letters `gap` apart.
bool everyShareFits(std::span<const Side> sides, const std::vector<int>& first, const Words& words,
                    double gap) {
    for (std::size_t s = 0; s < sides.size(); ++s) {
        if (first[s] < 1) continue;
        if (words.span(first[s], lastWordOn(first, s, words), gap) > sides[s].room) return false;
        if (lastWordOn(first, s, words) == static_cast<int>(words.text.size())) break;
    }
    return true;
}

std::vector<Share> sharesOn(CreateContext& c, const RingLine& record, int line,
                            std::span<const Side> sides, const Words& words, int size,
                            int stretch) {
    const std::vector<int> first = words.firstOn(sides);
    std::vector<Share> shares;
    for (std::size_t s = 0; s < sides.size(); ++s) {
        const int last = lastWordOn(first, s, words);
        std::string share;
        for (int w = first[s]; w >= 1 && w <= last; ++w)
            share += words.text[static_cast<std::size_t>(w - 1)] + " ";
        SetText t(record, line, trimmed(share));
        if (!t.empty()) {
            setTextFont(c, record, t, size, stretch);
            shares.push_back({&sides[s], std::move(t)});
        }
        if (last == static_cast<int>(words.text.size())) break;
    }
    return shares;
}

// A text's words at one size on its sides, in reading order: on as few
// sides as hold them, the middlemost such, so a short text stands on the
// sides round its anchor; at the letter spacing asked if any do, else
// closer; else on all of them.
std::vector<Share> sharesAt(CreateContext& c, const RingLine& record, int line,
                            const std::vector<Side>& sides, int size, int stretch, int spacing) {
    if (sides.empty()) return {};
    const Words words = measuredWords(c, record, line, size, stretch, spacing);
    const std::size_t n = sides.size();
    for (const double gap : {static_cast<double>(spacing), 0.0}) {
        for (std::size_t k = 1; k <= n; ++k) {
            // Windows of k sides, the one nearest the middle first.
            std::vector<std::size_t> starts(n - k + 1);
            std::iota(starts.begin(), starts.end(), 0);
            const double middle = static_cast<double>(n - k) / 2;
            std::ranges::stable_sort(starts, {}, [middle](std::size_t s) {
                return std::abs(static_cast<double>(s) - middle);
            });
            for (const std::size_t s : starts) {
                const auto window = std::span(sides).subspan(s, k);
                if (everyShareFits(window, words.firstOn(window), words, gap))
                    return sharesOn(c, record, line, window, words, size, stretch);
            }
        }
    }
    return sharesOn(c, record, line, sides, words, size, stretch);
}

// The largest gap every share takes on its side; negative when one does
// not fit even with none.
double largestShareGap(const std::vector<Share>& shares) {
    double least = std::numeric_limits<double>::infinity();
    for (const Share& sh : shares) {
        const auto gaps = static_cast<double>(sh.text.glyphs.size() - 1);
        const double room = sh.side->room - sh.text.inkWidth();
        least = std::min(least, room < 0 || gaps == 0 ? room : room / gaps);
    }
    return least;
}

// Both texts' shares at one size, the largest that fits every side.
std::array<std::vector<Share>, 2> fittedShares(CreateContext& c, const RingLine& record,
                                               const std::array<std::vector<Side>, 2>& halves,
                                               int spacing, std::vector<Fitting>& fittings,
                                               double& shortPx) {
    std::vector<int> asked;
    for (int line = 0; line < 2; ++line)
        if (!record.text[static_cast<std::size_t>(line)].empty() && !halves[line].empty())
            asked.push_back(record.pointSize[static_cast<std::size_t>(line)]);
    std::array<std::vector<Share>, 2> shares;
    double largest = 0;
    const FloorSearch found =
        searchDownToFloor(c, asked, c.design.rings.floor, [&](int percent, int stretch) {
            largest = std::numeric_limits<double>::infinity();
            for (int line = 0; line < 2; ++line) {
                const int size =
                    sizeAtPercent(record.pointSize[static_cast<std::size_t>(line)], percent);
                shares[line] = sharesAt(c, record, line, halves[line], size, stretch, spacing);
                largest = std::min(largest, largestShareGap(shares[line]));
            }
            return largest >= 0;
        });
    fittings.push_back(found.fitting);
    shortPx = 0;
    const double gap = found.fits ? std::min<double>(spacing, largest) : 0;
    for (auto& line : shares)
        for (Share& sh : line) {
            sh.text.gap = gap;
            centreInBand(c, record, sh.text);
            shortPx += std::max(0.0, sh.text.span() - sh.side->room);
        }
    return shares;
}

// Stars separate: none in a corner with one text's letters on both sides.
void dropStarsInsideTexts(const std::array<std::vector<Share>, 2>& shares,
                          std::vector<PlacedGlyph>& placed, const PathWalk& walk) {
    const auto lineAt = [&](double at, double towards) {
        for (int line = 0; line < 2; ++line)
            for (const Share& sh : shares[line]) {
                const double into = walk.arc(sh.side->from, at + towards);
                if (into >= 0 && into <= sh.side->length) return line;
            }
        return -1;
    };
    constexpr double kStep = 1;
    std::erase_if(placed, [&](const PlacedGlyph& g) {
        if (!g.star) return false;
        const int before = lineAt(g.along, -kStep);
        return before >= 0 && before == lineAt(g.along, kStep);
    });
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
    std::array<std::vector<Side>, 2> halves;
    for (Side s : sidesOf(walk)) {
        s.room = s.length - 2 * zoneHalf;
        (s.y < -level ? halves[0] : s.y > level ? halves[1] : upright).push_back(s);
    }
    // The upright sides go to a text too long for its own sides, the upper
    // first: its letters read up the left side and down the right.
    for (int line = 0; line < 2; ++line) {
        SetText t(record, line, record.text[static_cast<std::size_t>(line)]);
        if (t.empty()) continue;
        double room = 0;
        for (const Side& s : halves[line])
            room += s.room;
        if (spanAsAsked(c, record, t, spacing) <= room) continue;
        halves[line].insert(halves[line].end(), upright.begin(), upright.end());
        break;
    }
    for (int line = 0; line < 2; ++line)
        std::sort(halves[line].begin(), halves[line].end(), [&](const Side& a, const Side& b) {
            return readingOrder(a, line) < readingOrder(b, line);
        });
    std::vector<Fitting> fittings;
    double shortPx = 0;
    const auto shares = fittedShares(c, record, halves, spacing, fittings, shortPx);
    for (int line = 0; line < 2; ++line)
        for (const Share& sh : shares[line])
            setRun(walk, sh.text, zones, sh.side->middle(), line == 0 ? 1 : -1, placed);
    dropStarsInsideTexts(shares, placed, walk);
    noteRing(c, recordIndex, fittings, shortPx);
    return placed;
}

} // namespace orvello
