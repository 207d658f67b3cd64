// The fast clipped primitives against the plain pixel-by-pixel ones on random
// shapes, many of them partly or wholly outside the bitmap.

#include "platform/raster.h"
#include "support/reference_raster.h"

#include <climits>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace orvello {
namespace {

// Side of the square bitmaps, small enough that comparing them whole after each figure costs
// little.
constexpr int kSide = 48;

// The fixed seed makes each test that builds its own Shapes replay the same numbers, so a failing
// round comes back on the next run. Any added or moved call shifts every value drawn after it.
struct Shapes {
    std::mt19937 rng{20261212};
    int reach = 80; // coordinates run from -reach to kSide + reach

    // Both bounds can be drawn. With the default reach they are -80 and 128, so 48 of the 209
    // values lie inside the bitmap.
    int coord() { return std::uniform_int_distribution<int>(-reach, kSide + reach)(rng); }
    Colour colour() { return std::uniform_int_distribution<Colour>(0, kColourMask)(rng); }
    // Every pixel gets its own random colour, so a mode that combines with what lies beneath is
    // tested on many values instead of on plain white.
    Bitmap background() {
        Bitmap b(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                b.set(x, y, colour());
        return b;
    }
};

struct PenCase {
    const char* name;
    PenMode mode;
};

class CanvasAgainstReference : public testing::TestWithParam<PenCase> {};

TEST_P(CanvasAgainstReference, FiguresPaintTheSamePixels) {
    Shapes shapes;
    for (int round = 0; round < 300; ++round) {
        Bitmap fast = shapes.background();
        // Copied before anything is drawn, so both bitmaps start equal and any later difference
        // comes from the figures.
        Bitmap slow = fast;
        Canvas canvas(fast);
        reference::Pen pen{shapes.colour(), GetParam().mode, shapes.colour()};
        canvas.penColour = pen.colour;
        canvas.penMode = pen.mode;
        canvas.brushColour = pen.brush;
        const int x1 = shapes.coord(), y1 = shapes.coord();
        const int x2 = shapes.coord(), y2 = shapes.coord();
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
        // The figures pile up on the same two bitmaps. Each comparison stops the test at the first
        // mismatch, so the figure named in the message is the one that differed.
        reference::line(slow, pen, x1, y1, x2, y2);
        ASSERT_EQ(fast, slow) << "line " << x1 << ',' << y1 << ' ' << x2 << ',' << y2;
        canvas.rectangle(x1, y1, x2, y2);
        reference::rectangle(slow, pen, x1, y1, x2, y2);
        ASSERT_EQ(fast, slow) << "rectangle " << x1 << ',' << y1 << ' ' << x2 << ',' << y2;
        // The x coordinates are swapped, so the ellipse gets its corners in another order than the
        // rectangle just did.
        canvas.ellipse(x2, y1, x1, y2);
        reference::ellipse(slow, pen, x2, y1, x1, y2);
        ASSERT_EQ(fast, slow) << "ellipse " << x1 << ',' << y1 << ' ' << x2 << ',' << y2;
        // Polygons are compared in Copy mode only. Their corner count runs from 3 to 22 as the
        // rounds go by.
        if (pen.mode == PenMode::Copy) {
            std::vector<Point> points(static_cast<std::size_t>(3 + round % 20));
            for (Point& p : points)
                p = {shapes.coord(), shapes.coord()};
            canvas.polygon(points);
            reference::polygon(slow, pen, points);
            ASSERT_EQ(fast, slow) << "polygon of " << points.size();
        }
    }
}

// Slivers from far mitred corners: rows stepped in integers and, past their
// limits, in floating point, both as the plain crossing rule has them. The
// outline is the fast line on both sides (checked against the plain one
// above), since the plain one would walk every far step.
TEST(CanvasAgainstReference, PolygonsWithFarCornersPaintTheSamePixels) {
    Shapes shapes;
    // The last reach is the hard one: coordinates run from -1073741823 to 1073741871, so two of
    // them can lie 2147483694 apart, which is 47 more than an int holds.
    for (const int reach : {1000, 3000000, 1 << 29, INT_MAX / 2}) {
        // The generator is not restarted here, so the shapes at one reach depend on all the rounds
        // drawn before it.
        shapes.reach = reach;
        for (int round = 0; round < 200; ++round) {
            Bitmap fast = shapes.background();
            Bitmap slow = fast;
            Canvas canvas(fast);
            reference::Pen pen{shapes.colour(), PenMode::Copy, shapes.colour()};
            canvas.penColour = pen.colour;
            canvas.brushColour = pen.brush;
            // One corner near the bitmap, the others anywhere.
            std::vector<Point> points{{kSide / 2, kSide / 2}};
            // Two to five further corners make polygons of three to six.
            for (int i = 0; i < 2 + round % 4; ++i)
                points.push_back({shapes.coord(), shapes.coord()});
            canvas.polygon(points);
            // The inside goes first and the outline over it, because border pixels must end in the
            // pen's colour.
            reference::polygonInside(slow, pen, points);
            Canvas outline(slow);
            outline.penColour = pen.colour;
            // Starting at the last corner closes the figure: for A, B, C the lines are C-A, A-B,
            // B-C. Each line leaves its end point to the next one, which begins there.
            outline.moveTo(points.back().x, points.back().y);
            for (const Point p : points)
                outline.lineTo(p.x, p.y);
            ASSERT_EQ(fast, slow) << "reach " << reach << " round " << round;
        }
    }
}

// Runs the parameterised test once for each mode. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pens, CanvasAgainstReference,
                         testing::Values(PenCase{"Copy", PenMode::Copy},
                                         PenCase{"NotXor", PenMode::NotXor}),
                         [](const auto& info) { return info.param.name; });

TEST(RasterAgainstReference, BlockCopiesMasksAndShrinksMatch) {
    Shapes shapes;
    for (int round = 0; round < 200; ++round) {
        const Bitmap src = shapes.background();
        Bitmap fast = shapes.background();
        Bitmap slow = fast;
        // Four independent numbers, so the edges may be reversed or lie outside the source.
        const Rect from{shapes.coord(), shapes.coord(), shapes.coord(), shapes.coord()};
        const int dx = shapes.coord(), dy = shapes.coord();
        // Successive rounds take the mode values 0, 1 and 2 in turn.
        const auto mode = static_cast<CopyMode>(round % 3);
        copyRect(fast, dx, dy, src, from, mode);
        reference::copyRect(slow, dx, dy, src, from, mode);
        ASSERT_EQ(fast, slow) << "copy " << round;

        // Widths run from 0 to 29 and heights from 0 to 24, so empty masks occur: round 0 is 0 by
        // 0, round 25 has no rows and round 30 no columns.
        InkMask mask{round % 30, (round * 7) % 25, {}};
        mask.ink.resize(static_cast<std::size_t>(mask.width * mask.height));
        for (auto& b : mask.ink)
            b = shapes.rng() % 3 == 0 ? 1 : 0;
        const Colour ink = shapes.colour();
        mergeMask(fast, dx, dy, mask, mode, ink);
        reference::mergeMask(slow, dx, dy, mask, mode, ink);
        ASSERT_EQ(fast, slow) << "mask " << round;

        // The target is as random as the source, so the stretch may enlarge as well as shrink.
        const Rect to{shapes.coord(), shapes.coord(), shapes.coord(), shapes.coord()};
        stretchAnd(fast, to, src, from);
        reference::stretchAnd(slow, to, src, from);
        ASSERT_EQ(fast, slow) << "shrink " << round;
    }
}

TEST(RasterAgainstReference, FarAwayShapesClipLikeNearOnes) {
    Shapes shapes;
    shapes.reach = 1000;
    for (int round = 0; round < 40; ++round) {
        Bitmap fast = shapes.background();
        Bitmap slow = fast;
        Canvas canvas(fast);
        // Neither side sets a colour or mode here, so the comparison also needs the defaults of
        // Canvas and of the reference pen to agree.
        const reference::Pen pen;
        const int x1 = shapes.coord(), y1 = shapes.coord();
        const int x2 = shapes.coord(), y2 = shapes.coord();
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
        reference::line(slow, pen, x1, y1, x2, y2);
        canvas.ellipse(x1, y1, x2, y2);
        reference::ellipse(slow, pen, x1, y1, x2, y2);
        ASSERT_EQ(fast, slow) << x1 << ',' << y1 << ' ' << x2 << ',' << y2;
    }
}

TEST(Raster, HugeCoordinatesDrawOnlyWhatIsVisible) {
    Bitmap b(kSide, kSide);
    Canvas canvas(b);
    // The distance along each axis is 4294967295, too much for an int. Both axes are equal, so the
    // line must pass through every pixel (i, i).
    canvas.moveTo(INT_MIN, INT_MIN);
    canvas.lineTo(INT_MAX, INT_MAX); // through the whole bitmap's diagonal
    for (int i = 0; i < kSide; ++i)
        EXPECT_EQ(b.at(i, i), kBlack) << i;
    canvas.brushColour = kBlack;
    canvas.ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    canvas.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    const std::vector<Point> square{
        {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    canvas.polygon(square);
    EXPECT_EQ(b, Bitmap(kSide, kSide, kBlack));
    // No result is checked for these two calls. They have to return although the widths exceed an
    // int, where plain signed subtraction would be undefined behaviour.
    copyRect(b, INT_MAX, INT_MIN, b, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, CopyMode::Copy);
    stretchAnd(b, {INT_MIN, 0, INT_MAX, 10}, b, {0, 0, 10, 10});
}

} // namespace
} // namespace orvello
