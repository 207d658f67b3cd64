/*
 * Paths are built from small outlines of known size and checked for point count, coordinates,
 * direction codes and length. A path is parallel arrays indexed from 0 to L, so L is the last
 * index and -1 means no points. Outline vertices and sides count from 1, and y grows downwards.
 */
#include "platform/raster.h"
#include "render/ring_path.h"
#include "support/outlines.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace orvello {
namespace {

using testing::vertexOutline;

TEST(RingPath, ARectangleAtDepth20HasFourSidesOf601Points) {
    const ContourState c =
        vertexOutline({{200, 200}, {-200, 200}, {-200, -200}, {200, -200}, {200, 200}});
    RingPath path;
    buildPolygonPath(path, c, 20);
    // Both ends of a side are stored, so each corner appears twice: 601 points cut 360 pixels into
    // steps of 0.6.
    ASSERT_EQ(path.L, 4 * 601 - 1);
    EXPECT_EQ(path.x[0], 180);
    EXPECT_EQ(path.y[0], 180);
    EXPECT_EQ(path.x[600], -180);
    EXPECT_EQ(path.y[600], 180);
    // In order: left along the bottom, up, right along the top, down.
    const int codes[] = {1800, 720, 1080, 1440};
    for (int side = 0; side < 4; ++side)
        for (int i = 0; i <= 600; i += 100)
            EXPECT_EQ(path.dir[static_cast<std::size_t>(side * 601 + i)], codes[side]) << side;
    EXPECT_DOUBLE_EQ(path.length, 4 * 360.0);
}

TEST(RingPath, AShortVerticalSideTakesTheSteepSubstitute) {
    const ContourState c =
        vertexOutline({{-100, -10}, {100, -10}, {100, 10}, {-100, 10}, {-100, -10}});
    RingPath path;
    buildSidePath(path, c, 2, 0); // down the right side, 20 pixels
    ASSERT_GE(path.L, 0);
    // A long side going down has code 1440, as in the rectangle above.
    EXPECT_EQ(path.dir[0], 1434);
}

TEST(RingPath, GapsAndEmptySidesAddNothing) {
    ContourState c = vertexOutline({{200, 200}, {-200, 200}, {-200, 200}, {-200, -200}});
    // Side 3 runs from vertex 3 to 4; side 2 joins two equal vertices and has no length.
    c.segmentGap[3] = 1;
    RingPath path;
    int sides = 0;
    buildPolygonPath(path, c, 20, [&] { ++sides; });
    EXPECT_EQ(sides, 3);    // the hook runs after every side, gaps included
    EXPECT_EQ(path.L, 600); // only the first side has points
    buildPolygonPath(path, vertexOutline({{5, 5}}), 10);
    EXPECT_EQ(path.L, -1);
    EXPECT_EQ(path.length, 0);
}

TEST(RingPath, ACircleOfRadius300AtDepth30StartsAtTheBottom) {
    ContourState c;
    c.radiusXPx = c.radiusYPx = 300;
    RingPath path;
    buildEllipsePath(path, c, 30);
    EXPECT_EQ(path.L, 1256);
    EXPECT_EQ(path.x[0], 0);
    EXPECT_EQ(path.y[0], 270);
    EXPECT_EQ(path.dir[0], 360);
    EXPECT_NEAR(path.length, 2 * std::numbers::pi * 270, 2);
    // 314 is 1256 / 4.
    EXPECT_LT(path.x[314], 0); // a quarter on: the left side, clockwise on screen
}

TEST(RingPath, APathStopsAtItsCapacity) {
    ContourState c;
    int k = 0;
    for (int i = 0; i < 400; ++i) { // a long zigzag
        // Vertices fill from index 1.
        c.vertexX[++k] = (i % 2) * 300 - 150;
        c.vertexY[k] = i - 200;
    }
    c.vertexCount = k;
    for (int i = 1; i <= k; ++i)
        c.segmentGap[i] = 0;
    RingPath path;
    buildPolygonPath(path, c, 0);
    EXPECT_EQ(path.L, RingPath::kCapacity - 1);
}

} // namespace
} // namespace orvello
