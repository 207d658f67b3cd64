// A die's cut outline: the convex hull of its ink grown by the margin.
#include "sheet/cut_outline.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace orvello {
namespace {

// The distance from p to the segment a-b.
double distanceToSegment(PointF p, PointF a, PointF b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (dx == 0 && dy == 0) return std::hypot(p.x - a.x, p.y - a.y);
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double distanceToOutline(PointF p, const std::vector<PointF>& outline) {
    double least = INFINITY;
    for (std::size_t i = 0; i < outline.size(); ++i)
        least =
            std::min(least, distanceToSegment(p, outline[i], outline[(i + 1) % outline.size()]));
    return least;
}

// Inside a convex outline of positive area: left of every edge.
bool inside(PointF p, const std::vector<PointF>& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const PointF a = outline[i], b = outline[(i + 1) % outline.size()];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
    }
    return true;
}

TEST(CutOutline, TheHullHoldsAllInkAndTheGrownHullKeepsTheMarginToIt) {
    // A ring of ink with a stray dot, as a seal's border and a letter.
    Bitmap die(120, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x)
            if (std::abs(std::hypot(x + 0.5 - 50, y + 0.5 - 50) - 40) < 2) die.set(x, y, kBlack);
    die.set(110, 50, kBlack);
    const std::vector<PointF> hull = convexHull(inkRowEnds(die));
    ASSERT_GE(hull.size(), 3u);
    for (int y = 0; y < die.height(); ++y)
        for (int x = 0; x < die.width(); ++x)
            if (die.at(x, y) != kWhite) {
                EXPECT_TRUE(inside({x + 0.5, y + 0.5}, hull)) << x << ", " << y;
            }
    for (const double margin : {0.0, 3.0, 12.5}) {
        const std::vector<PointF> cut = grownHull(hull, margin);
        // Every corner of the cut is the margin away from the hull, and its
        // straight pieces cut no corner by more than the arc's sag.
        const double sag = margin * (1 - std::cos(2.5 * M_PI / 180));
        for (const PointF p : cut)
            EXPECT_NEAR(distanceToOutline(p, hull), margin, 1e-9) << margin;
        for (const PointF p : hull) {
            EXPECT_TRUE(inside(p, cut));
            EXPECT_GE(distanceToOutline(p, cut), margin - sag - 1e-9) << margin;
        }
    }
}

TEST(CutOutline, APointOrASegmentGrowsRound) {
    for (const std::vector<PointF>& hull :
         {std::vector<PointF>{{5, 5}}, std::vector<PointF>{{0, 0}, {10, 0}}}) {
        const std::vector<PointF> cut = grownHull(hull, 2);
        double least = INFINITY, most = 0;
        for (const PointF p : cut) {
            const double d = distanceToOutline(
                p, hull.size() == 1 ? std::vector<PointF>{hull[0], hull[0]} : hull);
            least = std::min(least, d);
            most = std::max(most, d);
        }
        EXPECT_NEAR(least, 2, 1e-9);
        EXPECT_NEAR(most, 2, 1e-9);
    }
    EXPECT_TRUE(convexHull(inkRowEnds(Bitmap(10, 10))).empty());
}

} // namespace
} // namespace orvello
