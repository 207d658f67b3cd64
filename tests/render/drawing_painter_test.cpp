// Painting a drawing's shapes into pixels, and straightening traced edges.
#include "render/drawing_painter.h"
#include "render/polyline_simplify.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

VectorPath square(double left, double top, double side, bool clockwise = true) {
    VectorPath p;
    p.moveTo({left, top});
    if (clockwise) {
        p.lineTo({left + side, top});
        p.lineTo({left + side, top + side});
        p.lineTo({left, top + side});
    } else {
        p.lineTo({left, top + side});
        p.lineTo({left + side, top + side});
        p.lineTo({left + side, top});
    }
    p.close();
    return p;
}

long long inked(const Bitmap& b) {
    long long n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (const Colour c : b.row(y))
            n += c != kWhite ? 1 : 0;
    return n;
}

// A pixel is painted when its centre lies inside: a square of whole units
// covers exactly its pixels at every scale, a half-pixel shift none more.
TEST(DrawingPainter, APixelIsInkWhenItsCentreIsInside) {
    const struct {
        double left, side, scale;
        long long pixels;
    } cases[] = {
        {1, 2, 1, 4},   {1, 2, 3, 36},    {1.4, 2, 1, 4},
        {1.6, 2, 1, 4}, {0.6, 0.3, 1, 0}, {-5, 8, 1, 9},
    };
    for (const auto& c : cases) {
        Bitmap b(10, 10);
        const auto painted =
            paintShapes({{square(c.left, c.left, c.side), false, 0}}, c.scale, b, kBlack);
        EXPECT_EQ(inked(b), c.pixels) << c.left << " " << c.side << " x" << c.scale;
        EXPECT_EQ(painted.at(0), c.pixels);
    }
}

// Holes by either rule, and paper whitening what lies under it.
TEST(DrawingPainter, HolesAndPaperLeaveWhite) {
    VectorPath ring = square(0, 0, 6);
    const VectorPath hole = square(2, 2, 2, false); // turning the other way
    ring.verbs.insert(ring.verbs.end(), hole.verbs.begin(), hole.verbs.end());
    ring.points.insert(ring.points.end(), hole.points.begin(), hole.points.end());
    for (const bool evenOdd : {false, true}) {
        Bitmap b(8, 8);
        ring.evenOdd = evenOdd;
        paintShapes({{ring, false, 0}}, 1, b, kBlack);
        EXPECT_EQ(inked(b), 36 - 4) << evenOdd;
        EXPECT_EQ(b.at(2, 2), kWhite);
    }
    Bitmap b(8, 8);
    paintShapes({{square(0, 0, 6), false, 0}, {square(1, 1, 2), true, 0}}, 1, b, 0x123456);
    EXPECT_EQ(inked(b), 36 - 4);
    EXPECT_EQ(b.at(0, 0), 0x123456);
}

TEST(DrawingPainter, CurvesFollowTheirOutline) {
    // A quarter circle of radius 100 as one cubic, closed through its centre.
    VectorPath quarter;
    constexpr double k = 0.5522847498307936 * 100;
    quarter.moveTo({0, 0});
    quarter.lineTo({100, 0});
    quarter.cubicTo({100, k}, {k, 100}, {0, 100});
    quarter.close();
    Bitmap b(120, 120);
    paintShapes({{quarter, false, 0}}, 1, b, kBlack);
    EXPECT_NEAR(static_cast<double>(inked(b)), 3.14159265 * 100 * 100 / 4, 40);
}

TEST(PolylineSimplify, AStaircaseBecomesOneLineAndCornersStay) {
    std::vector<PointF> stairs;
    for (int i = 0; i <= 40; ++i)
        stairs.push_back({static_cast<double>(i), static_cast<double>(i / 2)});
    EXPECT_EQ(simplified(stairs, 1.5).size(), 2u);
    std::vector<PointF> corner = stairs;
    for (int i = 1; i <= 40; ++i)
        corner.push_back({40.0 + i, 20.0 - i / 2});
    const std::vector<PointF> kept = simplified(corner, 1.5);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[1], (PointF{40, 20}));
}

} // namespace
} // namespace orvello
