#include "render/split_layout.h"

#include "render/create_context.h"
#include "render/ring_pass.h"
#include "render/ring_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvello {

namespace {

// A text of more words than this keeps the rest in its last word.
constexpr std::size_t kMaxWords = 200;

} // namespace

std::vector<std::string> splitWords(std::string_view text) {
    struct Run {
        std::size_t begin, end; // the word's characters
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        runs.push_back({begin, i});
    }
    if (runs.empty()) return {std::string(text)};
    std::vector<std::string> words;
    for (std::size_t w = 0; w < runs.size(); ++w) {
        // Spaces before the first word stay; between words the later one
        // takes s div 2 of them.
        const std::size_t gapBefore = w == 0 ? runs[0].begin : runs[w].begin - runs[w - 1].end;
        const std::size_t lead = w == 0 ? gapBefore : gapBefore / 2;
        std::size_t trail = 0;
        if (w + 1 < runs.size()) {
            const std::size_t s = runs[w + 1].begin - runs[w].end;
            trail = (s - 1) - s / 2;
        } else {
            const std::size_t s = text.size() - runs[w].end;
            trail = s <= 3 ? s : s - s / 2 + 1;
        }
        words.emplace_back(std::string(lead, ' ') +
                           std::string(text.substr(runs[w].begin, runs[w].end - runs[w].begin)) +
                           std::string(trail, ' '));
    }
    if (words.size() > kMaxWords) {
        for (std::size_t w = kMaxWords; w < words.size(); ++w)
            words[kMaxWords - 1] += " " + words[w];
        words.resize(kMaxWords);
    }
    return words;
}

std::pair<int, int> findUpperSpan(const std::vector<double>& len, unsigned upperWidth,
                                  unsigned lowerWidth) {
    const int m = static_cast<int>(len.size());
    double total = 0;
    for (const double l : len)
        total += l;
    auto side = [&](int k) { return len[static_cast<std::size_t>(((k - 1) % m + m) % m)]; };
    // A window's sum adds its sides in order: the a sides ending with side M,
    // then sides 1..b. Windows with the same a share that order up to b, so
    // one walk per a gives the sums for b = a - 1, a and a + 1.
    std::vector<double> below(static_cast<std::size_t>(m) + 2);
    std::vector<double> level(static_cast<std::size_t>(m) + 2);
    std::vector<double> above(static_cast<std::size_t>(m) + 2);
    for (int a = 0; a <= m + 1; ++a) {
        double span = 0;
        for (int k = m - a + 1; k <= m; ++k)
            span += side(k);
        for (int k = 1; k <= a - 1; ++k)
            span += side(k);
        below[static_cast<std::size_t>(a)] = span;
        if (a >= 1) span += side(a);
        level[static_cast<std::size_t>(a)] = span;
        above[static_cast<std::size_t>(a)] = span + side(a + 1);
    }
    auto cost = [&](double span) {
        if (span > total) return 10000000.0;
        const double u = span == 0 ? upperWidth * 1000.0 : upperWidth / span;
        const double v = total == span ? lowerWidth * 1000.0 : lowerWidth / (total - span);
        return u + v;
    };
    std::pair<int, int> best{1, 1};
    double bestCost = std::numeric_limits<double>::infinity();
    auto offer = [&](int a, int b, double span) {
        const double c = cost(span);
        if (c < bestCost) {
            bestCost = c;
            best = {a, b};
        }
    };
    for (int i = 0; i <= m; ++i) {
        const auto next = static_cast<std::size_t>(i + 1);
        offer(i + 1, i + 1, level[next]);
        offer(i, i + 1, above[static_cast<std::size_t>(i)]);
        offer(i + 1, i, below[next]);
    }
    return best;
}

namespace {

// The sharings of words over sides as the enumeration walks them: a state is
// (side, next word); the score adds side by side, left to right.
class Sharing {
public:
    Sharing(const std::vector<double>& lengths, const std::vector<int>& widths)
        : lengths_(lengths), n_(static_cast<int>(lengths.size())),
          nw_(static_cast<int>(widths.size())), prefix_(widths.size() + 1, 0) {
        for (std::size_t w = 0; w < widths.size(); ++w)
            prefix_[w + 1] = prefix_[w] + widths[w];
    }

    [[nodiscard]] int sides() const { return n_; }
    [[nodiscard]] int done() const { return nw_ + 1; }

    // The run lengths side s may take from word w, fewest first: nothing once
    // the words are used up, the rest on the last side.
    [[nodiscard]] std::pair<int, int> choices(int s, int w) const {
        if (w > nw_) return {0, 0};
        if (s == n_ - 1) return {nw_ + 1 - w, nw_ + 1 - w};
        return {1, nw_ + 1 - w};
    }

    [[nodiscard]] double term(int s, int w, int j) const {
        const double length = lengths_[static_cast<std::size_t>(s)];
        const long long width =
            prefix_[static_cast<std::size_t>(w - 1 + j)] - prefix_[static_cast<std::size_t>(w - 1)];
        return width == 0 ? length * 1000 : length / static_cast<double>(width);
    }

    // The smallest score reachable from side s at word w with `score` so far.
    // Adding in order is monotonic in floating point, so keeping the smallest
    // score per state gives the exact smallest total.
    [[nodiscard]] double smallestFrom(int s, int w, double score) const {
        std::vector<double> here(static_cast<std::size_t>(nw_) + 2, kUnreached);
        here[static_cast<std::size_t>(w)] = score;
        for (; s < n_; ++s) {
            std::vector<double> next(here.size(), kUnreached);
            for (int v = 1; v <= nw_ + 1; ++v) {
                const double at = here[static_cast<std::size_t>(v)];
                if (at == kUnreached) continue;
                const auto [from, to] = choices(s, v);
                for (int j = from; j <= to; ++j) {
                    double& best = next[static_cast<std::size_t>(v + j)];
                    best = std::min(best, at + term(s, v, j));
                }
            }
            here.swap(next);
        }
        return here[static_cast<std::size_t>(nw_ + 1)];
    }

    // The smallest sum of the terms still to come from each state, added
    // from the back: a bound close to, but not exactly, the in-order sum.
    [[nodiscard]] std::vector<std::vector<double>> restBounds() const {
        std::vector<std::vector<double>> rest(
            static_cast<std::size_t>(n_) + 1,
            std::vector<double>(static_cast<std::size_t>(nw_) + 2, kUnreached));
        rest[static_cast<std::size_t>(n_)][static_cast<std::size_t>(nw_ + 1)] = 0;
        for (int s = n_ - 1; s >= 0; --s)
            for (int w = 1; w <= nw_ + 1; ++w) {
                const auto [from, to] = choices(s, w);
                double& best = rest[static_cast<std::size_t>(s)][static_cast<std::size_t>(w)];
                for (int j = from; j <= to; ++j)
                    best = std::min(
                        best,
                        term(s, w, j) +
                            rest[static_cast<std::size_t>(s) + 1][static_cast<std::size_t>(w + j)]);
            }
        return rest;
    }

    static constexpr double kUnreached = std::numeric_limits<double>::infinity();

private:
    const std::vector<double>& lengths_;
    int n_;
    int nw_;
    std::vector<long long> prefix_;
};

} // namespace

std::vector<int> assignWordsToSides(const std::vector<double>& lengths,
                                    const std::vector<int>& widths) {
    // The enumeration keeps the first sharing, in its order, whose in-order
    // score is the smallest. Find that smallest score exactly, then walk the
    // enumeration order side by side, taking the first run that can still
    // reach it. The bounds added from the back only rule out runs that are
    // clearly worse; where two runs come close, the exact test decides.
    const Sharing sharing(lengths, widths);
    const int n = sharing.sides();
    if (n == 0) return {};
    const double smallest = sharing.smallestFrom(0, 1, 0);
    const auto rest = sharing.restBounds();
    const double slack = std::abs(smallest) * 1e-9;
    std::vector<int> first(static_cast<std::size_t>(n), 0);
    int w = 1;
    double score = 0;
    for (int s = 0; s < n; ++s) {
        const auto [from, to] = sharing.choices(s, w);
        std::vector<int> close;
        for (int j = from; j <= to; ++j)
            if (score + sharing.term(s, w, j) +
                    rest[static_cast<std::size_t>(s) + 1][static_cast<std::size_t>(w + j)] <=
                smallest + slack)
                close.push_back(j);
        // Some run reaches the smallest score, so a single close one does.
        int taken = close.empty() ? from : close.back();
        for (std::size_t k = 0; k + 1 < close.size(); ++k)
            if (sharing.smallestFrom(s + 1, w + close[k], score + sharing.term(s, w, close[k])) ==
                smallest) {
                taken = close[k];
                break;
            }
        first[static_cast<std::size_t>(s)] = taken == 0 ? 0 : w;
        score += sharing.term(s, w, taken);
        w += taken;
    }
    return first;
}

namespace {

// Side k of M counted round: 0 is M, M + 1 is 1.
int wrapped(int k, int m) {
    return ((k - 1) % m + m) % m + 1;
}

// One text shared out over its sides, each side's words centred on it.
void layText(CreateContext& c, Placement& pl, int line, const std::vector<int>& sides) {
    if (sides.empty()) return;
    const RingLine& record = pl.record;
    RingPath& path = c.lettering.path;
    const int depth = c.ringInset;
    auto sidePath = [&](int side) {
        if (c.contour.segmentGap[side] != 0)
            path.clear(); // a gap side carries nothing
        else
            buildSidePath(path, c.contour, side, depth);
    };
    std::vector<double> lengths;
    for (const int side : sides) {
        sidePath(side);
        lengths.push_back(path.length);
    }
    const std::vector<std::string> words = splitWords(record.text[static_cast<std::size_t>(line)]);
    std::vector<int> widths;
    for (const std::string& word : words)
        widths.push_back(measureRunWidth(pl, word, line));
    const std::vector<int> first = assignWordsToSides(lengths, widths);
    for (std::size_t s = 0; s < sides.size(); ++s) {
        const bool nextHasWords = s + 1 < sides.size() && first[s + 1] != 0;
        const int last = nextHasWords ? first[s + 1] - 1 : static_cast<int>(words.size());
        std::string text = "  ";
        for (int w = first[s]; w >= 1 && w <= last; ++w)
            text += words[static_cast<std::size_t>(w - 1)] + " ";
        sidePath(sides[s]);
        pl.W[static_cast<std::size_t>(line)] = measureRunWidth(pl, text, line);
        pl.Wsum = pl.W[static_cast<std::size_t>(line)];
        if (line == 0)
            placeTextsOnPath(pl, text, {});
        else
            placeTextsOnPath(pl, {}, text);
        if (!nextHasWords) break;
    }
}

} // namespace

SideLists sideLists(const std::vector<double>& len, unsigned upperWidth, unsigned lowerWidth,
                    bool upperEmpty) {
    const int m = static_cast<int>(len.size());
    auto [a, b] = findUpperSpan(len, upperWidth, lowerWidth);
    if (lowerWidth == 0) {
        a = 0;
        b = m;
    }
    SideLists lists;
    for (int k = m - a + 1; k <= m; ++k)
        lists.upper.push_back(wrapped(k, m));
    for (int k = 1; k <= b; ++k)
        lists.upper.push_back(wrapped(k, m));
    if (upperEmpty)
        for (int k = m; k >= 1; --k)
            lists.lower.push_back(k);
    else
        for (int k = m - a; k >= b + 1; --k)
            lists.lower.push_back(k);
    return lists;
}

void splitBySides(CreateContext& c, Placement& pl) {
    const int m = c.contour.vertexCount - 1;
    if (m < 1) return; // no side to lay on
    pl.F = false;
    pl.split = true;
    const RingLine& record = pl.record;
    RingPath& path = c.lettering.path;
    // The full path with its corner stars, measuring each side on the way.
    std::vector<double> len;
    double before = 0;
    const bool stars = c.design.rings.cornerStars;
    buildPolygonPath(path, c.contour, c.ringInset, [&] {
        len.push_back(path.length - before);
        before = path.length;
        if (stars) drawCornerStar(c, record);
    });
    const SideLists sides = sideLists(len, static_cast<std::uint16_t>(pl.W[0]),
                                      static_cast<std::uint16_t>(pl.W[1]), record.text[0].empty());
    layText(c, pl, 0, sides.upper);
    layText(c, pl, 1, sides.lower);
}

} // namespace orvello
