// Walking a ring path by length: the pixel staircase measured as the curve it
// stands for, whichever way the outline was drawn.
#include "render/path_walk.h"
#include "support/outlines.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace orvello {
namespace {

// Ramanujan's close approximation of an ellipse's perimeter.
double perimeter(double a, double b) {
    return std::numbers::pi * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));
}

TEST(PathWalk, AnEllipsesPathIsAsLongAsTheCurve) {
    const struct { int rx, ry; } cases[] = {{360, 360}, {120, 120}, {380, 230}, {200, 380}};
    for (const auto& c : cases) {
        const ContourState contour = testing::ellipseOutline(c.rx, c.ry);
        RingPath path;
        buildEllipsePath(path, contour, 20);
        const PathWalk walk(path, false);
        EXPECT_NEAR(walk.length() / perimeter(c.rx - 20, c.ry - 20), 1, 0.005)
            << c.rx << "x" << c.ry;
        // Clockwise on screen: from the top a quarter on is the right.
        EXPECT_NEAR(walk.arc(walk.top(), walk.right()), walk.length() / 4, 2);
        EXPECT_NEAR(walk.at(walk.top()).y, -(c.ry - 20), 1);
        EXPECT_NEAR(walk.at(walk.top()).travelDeg, 0, 1); // left to right along the top
    }
}

// A square drawn either way round is walked clockwise, its sides' joins the
// corners, four sides' length in all.
TEST(PathWalk, AVertexOutlineIsWalkedClockwiseWithItsCorners) {
    for (const bool clockwise : {true, false}) {
        const int sign = clockwise ? 1 : -1;
        const ContourState c = testing::vertexOutline({{-300, -300},
                                                       {300 * sign, -300 * sign},
                                                       {300, 300},
                                                       {-300 * sign, 300 * sign},
                                                       {-300, -300}});
        RingPath path;
        buildPolygonPath(path, c, 0);
        const PathWalk walk(path, true);
        EXPECT_NEAR(walk.length(), 2400, 6) << clockwise;
        ASSERT_EQ(walk.corners().size(), 4u) << clockwise;
        for (const double at : walk.corners()) {
            const PathWalk::Spot corner = walk.at(at);
            EXPECT_NEAR(std::abs(corner.x), 300, 2) << clockwise;
            EXPECT_NEAR(std::abs(corner.y), 300, 2) << clockwise;
        }
        EXPECT_NEAR(walk.at(walk.top(), 20).travelDeg, 0, 1) << clockwise;
        EXPECT_NEAR(std::abs(walk.at(walk.bottom(), 20).travelDeg), 180, 1) << clockwise;
    }
}

} // namespace
} // namespace orvello
