#include "render/split_layout.h"

#include "render/create_context.h"
#include "render/ring_pass.h"
#include "render/ring_placement.h"

#include <algorithm>
#include <limits>

namespace orvello {

namespace {

// A text of more words than this keeps the rest in its last word.
constexpr std::size_t kMaxWords = 200;

double term(double length, long long width) {
    return width == 0 ? length * 1000 : length / static_cast<double>(width);
}

} // namespace

std::vector<std::string> splitwords(std::string_view text) {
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

std::pair<int, int> spanSearch(const std::vector<double>& len, unsigned upperWidth,
                               unsigned lowerWidth) {
    const int m = static_cast<int>(len.size());
    double total = 0;
    for (const double l : len)
        total += l;
    auto side = [&](int k) { return len[static_cast<std::size_t>(((k - 1) % m + m) % m)]; };
    auto cost = [&](int a, int b) {
        double span = 0;
        for (int k = m - a + 1; k <= m; ++k)
            span += side(k);
        for (int k = 1; k <= b; ++k)
            span += side(k);
        if (span > total) return 10000000.0;
        const double u = span == 0 ? upperWidth * 1000.0 : upperWidth / span;
        const double v = total == span ? lowerWidth * 1000.0 : lowerWidth / (total - span);
        return u + v;
    };
    std::pair<int, int> best{1, 1};
    double bestCost = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= m; ++i)
        for (const auto& [a, b] :
             {std::pair{i + 1, i + 1}, std::pair{i, i + 1}, std::pair{i + 1, i}}) {
            const double c = cost(a, b);
            if (c < bestCost) {
                bestCost = c;
                best = {a, b};
            }
        }
    return best;
}

std::vector<int> spreadwords(const std::vector<double>& lengths, const std::vector<int>& widths) {
    // A forward pass over (side, next word): the score adds side by side in
    // order, so the smallest prefix reaching a state leads to the smallest
    // total. Among equal scores the enumeration takes the one whose run
    // lengths come first read side by side; parents record the runs.
    const int n = static_cast<int>(lengths.size());
    const int nw = static_cast<int>(widths.size());
    if (n == 0) return {};
    std::vector<long long> prefix(static_cast<std::size_t>(nw) + 1, 0);
    for (int w = 0; w < nw; ++w)
        prefix[static_cast<std::size_t>(w) + 1] =
            prefix[static_cast<std::size_t>(w)] + widths[static_cast<std::size_t>(w)];
    auto runWidth = [&](int first, int count) {
        return prefix[static_cast<std::size_t>(first - 1 + count)] -
               prefix[static_cast<std::size_t>(first - 1)];
    };
    const double unreached = std::numeric_limits<double>::infinity();
    const auto states = static_cast<std::size_t>(nw + 2);
    // score[s][w]: sides 0..s-1 done, next word w (nw + 1: all used).
    std::vector<std::vector<double>> score(static_cast<std::size_t>(n) + 1,
                                           std::vector<double>(states, unreached));
    std::vector<std::vector<int>> run(static_cast<std::size_t>(n) + 1,
                                      std::vector<int>(states, -1));
    score[0][1] = 0;
    auto runsTo = [&](int s, int w) {
        std::vector<int> runs(static_cast<std::size_t>(s));
        for (int k = s; k > 0; --k) {
            const int j = run[static_cast<std::size_t>(k)][static_cast<std::size_t>(w)];
            runs[static_cast<std::size_t>(k - 1)] = j;
            w -= j;
        }
        return runs;
    };
    auto offer = [&](int s, int w, int j, double value) {
        double& best = score[static_cast<std::size_t>(s)][static_cast<std::size_t>(w + j)];
        int& bestRun = run[static_cast<std::size_t>(s)][static_cast<std::size_t>(w + j)];
        if (value < best) {
            best = value;
            bestRun = j;
            return;
        }
        if (value > best || bestRun < 0) return;
        // A tie: keep the earlier in enumeration order.
        std::vector<int> candidate = runsTo(s - 1, w);
        candidate.push_back(j);
        if (candidate < runsTo(s, w + j)) bestRun = j;
    };
    for (int s = 0; s < n; ++s) {
        const double length = lengths[static_cast<std::size_t>(s)];
        for (int w = 1; w <= nw + 1; ++w) {
            const double here = score[static_cast<std::size_t>(s)][static_cast<std::size_t>(w)];
            if (here == unreached) continue;
            if (w > nw) { // words used up: the side takes nothing
                offer(s + 1, w, 0, here + term(length, 0));
                continue;
            }
            if (s == n - 1) { // the last side takes the rest
                offer(s + 1, w, nw + 1 - w, here + term(length, runWidth(w, nw + 1 - w)));
                continue;
            }
            for (int j = 1; j <= nw + 1 - w; ++j)
                offer(s + 1, w, j, here + term(length, runWidth(w, j)));
        }
    }
    const std::vector<int> runs = runsTo(n, nw + 1);
    std::vector<int> first(static_cast<std::size_t>(n), 0);
    int next = 1;
    for (int s = 0; s < n; ++s) {
        const int j = runs[static_cast<std::size_t>(s)];
        first[static_cast<std::size_t>(s)] = j == 0 ? 0 : next;
        next += j;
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
    const linetype& record = pl.record;
    RingPath& path = c.lettering.path;
    const int depth = c.RingInset;
    auto sidePath = [&](int side) {
        if (c.contour.ContourGap[side] != 0)
            path.clear(); // a gap side carries nothing
        else
            singleSidePath(path, c.contour, side, depth);
    };
    std::vector<double> lengths;
    for (const int side : sides) {
        sidePath(side);
        lengths.push_back(path.length);
    }
    const std::vector<std::string> words = splitwords(record.text[static_cast<std::size_t>(line)]);
    std::vector<int> widths;
    for (const std::string& word : words)
        widths.push_back(runwidth(pl, word, line));
    const std::vector<int> first = spreadwords(lengths, widths);
    for (std::size_t s = 0; s < sides.size(); ++s) {
        const bool nextHasWords = s + 1 < sides.size() && first[s + 1] != 0;
        const int last = nextHasWords ? first[s + 1] - 1 : static_cast<int>(words.size());
        std::string text = "  ";
        for (int w = first[s]; w >= 1 && w <= last; ++w)
            text += words[static_cast<std::size_t>(w - 1)] + " ";
        sidePath(sides[s]);
        pl.W[static_cast<std::size_t>(line)] = runwidth(pl, text, line);
        pl.Wsum = pl.W[static_cast<std::size_t>(line)];
        if (line == 0)
            putpair(pl, text, {});
        else
            putpair(pl, {}, text);
        if (!nextHasWords) break;
    }
}

} // namespace

SideLists sideLists(const std::vector<double>& len, unsigned upperWidth, unsigned lowerWidth,
                    bool upperEmpty) {
    const int m = static_cast<int>(len.size());
    auto [a, b] = spanSearch(len, upperWidth, lowerWidth);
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
    const int m = c.contour.ContourVertexCount - 1;
    if (m < 1) return; // no side to lay on
    pl.F = false;
    pl.split = true;
    const linetype& record = pl.record;
    RingPath& path = c.lettering.path;
    // The full path with its corner stars, measuring each side on the way.
    std::vector<double> len;
    double before = 0;
    const bool stars = c.controls.rings.cornerStars.checked();
    polygonPath(path, c.contour, c.RingInset, [&] {
        len.push_back(path.length - before);
        before = path.length;
        if (stars) cornerStar(c, record);
    });
    const SideLists sides = sideLists(len, static_cast<std::uint16_t>(pl.W[0]),
                                      static_cast<std::uint16_t>(pl.W[1]), record.text[0].empty());
    layText(c, pl, 0, sides.upper);
    layText(c, pl, 1, sides.lower);
}

} // namespace orvello
