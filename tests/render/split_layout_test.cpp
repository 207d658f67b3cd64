/*
 * The layout that shares two texts over an outline's sides is checked in three stages: splitting a
 * text into words, choosing which sides the upper text takes, and putting words on sides. For the
 * last two, a slow search that tries every candidate stands beside the fast function, and random
 * inputs must give identical answers. Ties count too: both searches keep the first best candidate,
 * so the order in which candidates are tried is part of the expected result. Sides and words are
 * numbered from 1.
 */
#include "render/split_layout.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace orvello {
namespace {

// One space between two words is dropped as the break. Of three, one stays with each word; of two,
// the spare one goes to the next word. Leading spaces stay, four trailing ones lose one, and a
// text without words still gives one entry.
TEST(SplitLayout, WordsKeepPartOfTheSpacesAroundThem) {
    const struct {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {
        {"AB CD", {"AB", "CD"}},
        {"AB  CD", {"AB", " CD"}},
        {"AB   CD", {"AB ", " CD"}},
        {"  AB CD", {"  AB", "CD"}},
        {"AB CD  ", {"AB", "CD  "}},
        {"AB    ", {"AB   "}},
        {"", {""}},
        {"   ", {"   "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitWords(c.text), c.words) << '"' << c.text << '"';
}

TEST(SplitLayout, EqualTextsOnARectangleTakeTheSidesRoundTheSeamAndTheRest) {
    // The pair counts sides back from the last and on from the first, so {1, 1} is sides 4 and 1.
    // Its cost is 500/200 + 500/200 = 5, against 500/100 + 500/300 = 6.67 for a single side.
    EXPECT_EQ(findUpperSpan({100, 100, 100, 100}, 500, 500), (std::pair{1, 1}));
}

// The span search as written: every window summed afresh, the first best kept.
std::pair<int, int> searchedAsWritten(const std::vector<double>& len, unsigned upper,
                                      unsigned lower) {
    const int m = static_cast<int>(len.size());
    double total = 0;
    for (const double l : len)
        total += l;
    // Numbers outside 1 to m wrap round: k = 0 is side m and m + 1 is side 1. The second + m is
    // needed because the remainder of a negative number is negative in C++.
    auto side = [&](int k) { return len[static_cast<std::size_t>(((k - 1) % m + m) % m)]; };
    std::pair<int, int> best{1, 1};
    double bestCost = std::numeric_limits<double>::infinity();
    // Windows grow outwards from the seam between the last side and the first, the even one before
    // the two lopsided ones. That order settles ties.
    for (int i = 0; i <= m; ++i)
        for (const auto& [a, b] :
             {std::pair{i + 1, i + 1}, std::pair{i, i + 1}, std::pair{i + 1, i}}) {
            double span = 0;
            for (int k = m - a + 1; k <= m; ++k)
                span += side(k);
            for (int k = 1; k <= b; ++k)
                span += side(k);
            // Each text costs its width per length of side. A window that counts sides twice and
            // so exceeds the total gets a prohibitive cost, and a text left with no length costs
            // 1000 times its width instead of dividing by zero.
            const double cost = span > total
                                    ? 10000000.0
                                    : (span == 0 ? upper * 1000.0 : upper / span) +
                                          (total == span ? lower * 1000.0 : lower / (total - span));
            // Strictly less, so a later window of equal cost never replaces an earlier one.
            if (cost < bestCost) {
                bestCost = cost;
                best = {a, b};
            }
        }
    return best;
}

TEST(SplitLayout, TheSpanSearchAgreesWithEveryWindowSummedAfresh) {
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; ++round) {
        std::vector<double> len(1 + rng() % 12);
        // Zero lengths reach the special costs, tenths bring rounding into the sums, and multiples
        // of 30 make ties frequent.
        for (double& l : len)
            l = rng() % 5 == 0 ? 0
                               : (rng() % 3 == 0 ? 0.1 * (rng() % 1000) : 30.0 * (1 + rng() % 3));
        const unsigned upper = rng() % 4 == 0 ? 0 : rng() % 400;
        const unsigned lower = rng() % 4 == 0 ? 0 : rng() % 400;
        ASSERT_EQ(findUpperSpan(len, upper, lower), searchedAsWritten(len, upper, lower)) << round;
    }
}

TEST(SplitLayout, SideListsForBothTextsOrOnlyOne) {
    const std::vector<double> square{100, 100, 100, 100};
    // The upper list runs on through the seam, 4 then 1; the lower one takes the remaining sides
    // backwards. A lone text gets all four in its own direction.
    SideLists both = sideLists(square, 500, 500, false);
    EXPECT_EQ(both.upper, (std::vector<int>{4, 1}));
    EXPECT_EQ(both.lower, (std::vector<int>{3, 2}));
    SideLists upperOnly = sideLists(square, 500, 0, false);
    EXPECT_EQ(upperOnly.upper, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(upperOnly.lower.empty());
    SideLists lowerOnly = sideLists(square, 0, 500, true);
    EXPECT_EQ(lowerOnly.lower, (std::vector<int>{4, 3, 2, 1}));
}

// Each entry is the number of the side's first word, 0 for a side left empty. With l = 100 the
// first two scores are 6.67 and 12.
TEST(SplitLayout, WordsGoWhereTheSumOfLengthPerWidthIsSmallest) {
    // 10, 20, 30 on two equal sides: l/30 + l/30 beats l/10 + l/50.
    EXPECT_EQ(assignWordsToSides({100, 100}, {10, 20, 30}), (std::vector<int>{1, 3}));
    // One word: the first side only.
    EXPECT_EQ(assignWordsToSides({100, 100, 100}, {40}), (std::vector<int>{1, 0, 0}));
}

// The sharing as written: every assignment in order, the first best kept.
std::vector<int> enumerated(const std::vector<double>& lengths, const std::vector<int>& widths) {
    const int n = static_cast<int>(lengths.size());
    const int nw = static_cast<int>(widths.size());
    double best = std::numeric_limits<double>::infinity();
    std::vector<int> bestFirst, first(static_cast<std::size_t>(n));
    // Places words from w on at side s, with the score of the sides before it. Nothing is undone
    // on return, since take overwrites first[s] on the next try.
    std::function<void(int, int, double)> walk = [&](int s, int w, double score) {
        auto take = [&](int j) {
            long long width = 0;
            for (int k = w; k < w + j; ++k)
                width += widths[static_cast<std::size_t>(k - 1)];
            first[static_cast<std::size_t>(s)] = j == 0 ? 0 : w;
            const double l = lengths[static_cast<std::size_t>(s)];
            return score + (width == 0 ? l * 1000 : l / static_cast<double>(width));
        };
        // The last side must take all remaining words, even if there are none.
        if (s == n - 1) {
            const double total = take(nw + 1 - w);
            if (total < best) {
                best = total;
                bestFirst = first;
            }
            return;
        }
        if (w > nw) {
            walk(s + 1, w, take(0));
            return;
        }
        // A side takes at least one word while words remain, the fewest first.
        for (int j = 1; j <= nw + 1 - w; ++j)
            walk(s + 1, w + j, take(j));
    };
    walk(0, 1, 0);
    return bestFirst;
}

TEST(SplitLayout, TheFastSharingAgreesWithTheEnumeration) {
    // Two sharings whose scores differ by a hair of rounding: the first in
    // enumeration order wins.
    const std::vector<double> sides{90, 120, 60, 30, 30};
    const std::vector<int> words{24, 6, 12, 6, 6, 6, 12, 18};
    // The shares are 24, 18, 18, 12 and 18 wide: 90/24 + 120/18 + 60/18 + 30/12 + 30/18, about
    // 17.92.
    EXPECT_EQ(assignWordsToSides(sides, words), (std::vector<int>{1, 2, 4, 7, 8}));
    EXPECT_EQ(enumerated(sides, words), (std::vector<int>{1, 2, 4, 7, 8}));

    std::mt19937 rng(12);
    for (int round = 0; round < 3000; ++round) {
        // Kept small because the number of sharings to enumerate grows very fast with sides and
        // words.
        const int n = 1 + static_cast<int>(rng() % 5);
        const int nw = 1 + static_cast<int>(rng() % 7);
        std::vector<double> lengths;
        for (int s = 0; s < n; ++s)
            lengths.push_back(static_cast<double>(rng() % 4 == 0 ? 0 : 30 * (1 + rng() % 4)));
        std::vector<int> widths;
        for (int w = 0; w < nw; ++w)
            widths.push_back(static_cast<int>(6 * (1 + rng() % 4))); // equal totals are common
        ASSERT_EQ(assignWordsToSides(lengths, widths), enumerated(lengths, widths)) << round;
    }
}

// Enumeration is out of reach here: 200 words on 100 sides can be shared in at least 199-choose-99
// ways.
TEST(SplitLayout, ManyWordsOnManySidesStayQuick) {
    const std::vector<double> lengths(100, 60);
    const std::vector<int> widths(200, 20);
    const std::vector<int> first = assignWordsToSides(lengths, widths);
    EXPECT_EQ(first.size(), 100u);
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(splitWords(std::string(600, 'x').replace(1, 1, " ").c_str()).size(), 2u);
    std::string many;
    for (int w = 0; w < 250; ++w)
        many += "w ";
    EXPECT_EQ(splitWords(many).size(), 200u); // the rest stays in the last word
}

} // namespace
} // namespace orvello
