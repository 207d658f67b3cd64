#include "render/ring_placement.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

TEST(RingPlacement, AutoDistributedPairOnACircleGoesOnceRound) {
    // Three 20-pixel glyphs above and below, spacing 2: W = 66 each,
    // Wsum = 132; on a circle the upper text starts at -W0 / 2 and the lower
    // at -Wsum / 2 + W1 / 2.
    const std::vector<int> glyphs(3, 20);
    const PairAnchors a = pairAnchors(glyphs, glyphs, -33, -66 + 33, 2, false);
    EXPECT_EQ(a.upper, (std::vector<long long>{-23, -1, 21}));
    EXPECT_EQ(a.lower, (std::vector<long long>{-43, -65, -87}));
}

TEST(RingPlacement, ALoneTextStartsCentredOnItsStart) {
    const std::vector<int> glyphs(3, 20);
    const PairAnchors a = pairAnchors(glyphs, {}, 0, 0, 2, true);
    EXPECT_EQ(a.upper, (std::vector<long long>{0, 22, 44}));
    const PairAnchors b = pairAnchors({}, glyphs, 0, 0, 2, true);
    EXPECT_EQ(b.lower, (std::vector<long long>{0, -22, -44}));
}

} // namespace
} // namespace orvello
