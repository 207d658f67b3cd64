#include "render/ring_sharing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace orvello {

namespace {

constexpr int kFontStepPercent = 5;
constexpr int kLeastStretch = 10;
// A capital of the faces seals are set in is about 0.72 of the em, and a
// regular stem about 0.09 of it.
constexpr double kCapitalPerEm = 0.716;
constexpr double kStemPerEm = 0.09;
// Texts that take this much of the ring at their own spacing are spread
// round all of it; shorter ones spread would read as separate marks.
constexpr double kSpreadShare = 2.0 / 3.0;

// The em of a glyph font at `size` points, in mm on the seal: the font is
// sized for the 768-pixel seal at 96 dots per inch.
double emMm(const CreateContext& c, int size) {
    return size * 96.0 / 72.0 * c.geometry.sealMm / 768.0;
}

// A join between texts needs no seam of a capital's height when the user
// typed a separator there ("* МОСКВА *"): a letter gap will do. Stars,
// dashes, bullets and strokes separate; quotes and stops belong to words.
bool separator(char c) {
    constexpr std::string_view kSeparators = "*-+|/~#\x95\x96\x97\xB7";
    return kSeparators.find(c) != std::string_view::npos;
}

// The text's first and last characters other than spaces; a space when none.
char firstMark(const std::string& text) {
    const auto at = text.find_first_not_of(' ');
    return at == std::string::npos ? ' ' : text[at];
}
char lastMark(const std::string& text) {
    const auto at = text.find_last_not_of(' ');
    return at == std::string::npos ? ' ' : text[at];
}

// A ring's two texts set at a trial size and measured against its room:
// the largest letter gap they take, or what they lack.
class RingFitter {
public:
    RingFitter(CreateContext& c, const RingLine& record, std::array<SetText, 2>& texts,
               const RingRoom& room)
        : c_(c), record_(record), texts_(texts), room_(room) {
        const bool both = !texts[0].empty() && !texts[1].empty();
        // The right join runs from the upper's end to the lower's end, the
        // left from the lower's start to the upper's start; a text alone
        // joins itself.
        const std::string& upper = record.text[0];
        const std::string& lower = record.text[1];
        const auto either = [](char a, char b) { return separator(a) || separator(b); };
        if (both) {
            separated_ = {either(lastMark(upper), lastMark(lower)),
                          either(firstMark(lower), firstMark(upper))};
        } else {
            const std::string& alone = texts[0].empty() ? lower : upper;
            separated_ = {either(lastMark(alone), firstMark(alone)), false};
        }
    }

    // Sets both texts at `percent` of their sizes and `stretch`.
    void setAt(int percent, int stretch) {
        for (SetText& t : texts_) {
            if (t.empty()) continue;
            const int asked = record_.pointSize[static_cast<std::size_t>(t.line)];
            setTextFont(c_, record_, t, sizeAtPercent(asked, percent), stretch);
        }
    }

    [[nodiscard]] double capitalPx() const {
        double cap = 0;
        for (const SetText& t : texts_)
            if (!t.empty()) cap = std::max(cap, kCapitalPerEm * emMm(c_, t.size) * pxPerMm());
        return cap;
    }

    // The largest gap the texts take as they are set, over the tighter side.
    [[nodiscard]] double largest() const {
        const double cap = capitalPx();
        if (!both()) {
            const SetText& t = texts_[0].empty() ? texts_[1] : texts_[0];
            return largestGap(t.inkWidth(), gaps(t), separated_[0] ? 0 : cap, room_.whole());
        }
        const double ink = (texts_[0].inkWidth() + texts_[1].inkWidth()) / 2;
        const double g = (gaps(texts_[0]) + gaps(texts_[1])) / 2;
        double least = std::numeric_limits<double>::infinity();
        for (int s = 0; s < 2; ++s) {
            least = std::min(least, largestGap(ink, g, separated_[s] ? 0 : cap, room_.side[s]));
            // Neither text past the corner where the other's side begins.
            for (const SetText& t : texts_)
                least = std::min(least, largestGap(t.inkWidth() / 2, gaps(t) / 2, 0,
                                                   room_.toOtherSide[t.line][s]));
        }
        return least;
    }

    // What the texts lack with no gap, along the whole ring: on each side
    // the most that either the join or a text past the other's corner lacks.
    [[nodiscard]] double shortfall() const {
        const double cap = capitalPx();
        if (!both()) {
            const SetText& t = texts_[0].empty() ? texts_[1] : texts_[0];
            return std::max(0.0, t.inkWidth() + (separated_[0] ? 0 : cap) - room_.whole());
        }
        const double ink = (texts_[0].inkWidth() + texts_[1].inkWidth()) / 2;
        double lack = 0;
        for (int s = 0; s < 2; ++s) {
            double side = std::max(0.0, ink + (separated_[s] ? 0 : cap) - room_.side[s]);
            for (const SetText& t : texts_)
                side = std::max(side, t.inkWidth() / 2 - room_.toOtherSide[t.line][s]);
            lack += side;
        }
        return lack;
    }

private:
    [[nodiscard]] bool both() const { return !texts_[0].empty() && !texts_[1].empty(); }
    [[nodiscard]] static double gaps(const SetText& t) {
        return static_cast<double>(std::max<std::size_t>(t.glyphs.size(), 1) - 1);
    }
    [[nodiscard]] double pxPerMm() const {
        return static_cast<double>(c_.geometry.sealPx) / c_.geometry.sealMm;
    }

    CreateContext& c_;
    const RingLine& record_;
    std::array<SetText, 2>& texts_;
    RingRoom room_;
    std::array<bool, 2> separated_{};
};

} // namespace

double largestGap(double ink, double gaps, double leastSeam, double room) {
    const double atNone = ink + std::max(leastSeam, 0.0);
    if (atNone > room) return (room - atNone) / (gaps + 1);
    // While the gap is below the least seam the seam stays the least.
    if (gaps > 0) {
        const double below = (room - ink - leastSeam) / gaps;
        if (below <= leastSeam) return below;
    }
    return (room - ink) / (gaps + 1);
}

FloorSearch searchDownToFloor(const CreateContext& c, const std::vector<int>& asked,
                              const TypeFloor& floor, const std::function<bool(int, int)>& fitsAt) {
    FloorSearch found;
    Fitting& f = found.fitting;
    const int largest = asked.empty() ? 0 : *std::ranges::max_element(asked);
    const double cap = kCapitalPerEm * emMm(c, largest);
    const int leastPercent =
        cap <= floor.capitalMm
            ? 100
            : std::clamp(static_cast<int>(std::ceil(100 * floor.capitalMm / cap)), 1, 100);
    // Smaller, in steps, down to the floor.
    for (int percent = 100;; percent = std::max(leastPercent, percent - kFontStepPercent)) {
        f.fontPercent = percent;
        if ((found.fits = fitsAt(percent, 100))) return found;
        if (percent == leastPercent) break;
    }
    // Then narrower letters, down to the stems' floor: the widest that
    // fits, found by halving (narrower letters only ever take less room).
    const double stem = kStemPerEm * emMm(c, sizeAtPercent(largest, f.fontPercent));
    const int narrowest = stem <= floor.strokeMm
                              ? 100
                              : std::clamp(static_cast<int>(std::ceil(100 * floor.strokeMm / stem)),
                                           kLeastStretch, 100);
    if (narrowest > 99) return found;
    f.stretch = narrowest;
    if (!(found.fits = fitsAt(f.fontPercent, narrowest))) return found;
    int fitting = narrowest, failing = 100;
    while (failing - fitting > 1) {
        const int mid = (fitting + failing) / 2;
        (fitsAt(f.fontPercent, mid) ? fitting : failing) = mid;
    }
    f.stretch = fitting;
    found.fits = fitsAt(f.fontPercent, fitting); // leaves the texts set at it
    return found;
}

RingSet shareRing(CreateContext& c, const RingLine& record, std::array<SetText, 2>& texts,
                  const RingRoom& room, int spacing, bool spread, const TypeFloor& floor) {
    RingFitter fitter(c, record, texts, room);
    std::vector<int> asked;
    for (const SetText& t : texts)
        if (!t.empty()) asked.push_back(record.pointSize[static_cast<std::size_t>(t.line)]);
    RingSet set;
    const FloorSearch found = searchDownToFloor(c, asked, floor, [&](int percent, int stretch) {
        fitter.setAt(percent, stretch);
        return fitter.largest() >= 0;
    });
    set.fitting = found.fitting;
    if (!found.fits) {
        // At the floor and still too long: set with no gap, and say by how much.
        set.shortPx = fitter.shortfall();
        for (SetText& t : texts)
            t.gap = 0;
        return set;
    }
    const double largest = fitter.largest();
    const double natural = std::min<double>(spacing, largest);
    double used = 0;
    for (SetText& t : texts) {
        t.gap = natural;
        if (!t.empty()) used += t.span();
    }
    set.gap = spread && used >= kSpreadShare * room.whole() ? std::max(natural, largest) : natural;
    for (SetText& t : texts)
        t.gap = set.gap;
    return set;
}

} // namespace orvello
