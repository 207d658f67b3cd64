/*
 * Builds outlines in one shared ContourState and checks them in pixels measured from the view's
 * centre, with y growing downward. An outline is either a trace, the points 0 to traceLast, or a
 * vertex list numbered from 1 whose last entry repeats the first; retraceVertexContour turns the
 * second into the first. The fixture is built anew for each test, but within a test later calls
 * work on what earlier ones left in contour and view.
 */
#include "contour/shapes.h"
#include "platform/numbers.h"

#include <climits>
#include <gtest/gtest.h>

namespace orvello {
namespace {

class Shapes : public ::testing::Test {
protected:
    Shapes() { trig.fill(); }

    // Twice the signed area of the closed vertex list; positive runs
    // clockwise on screen (y grows downward).
    [[nodiscard]] long long doubleArea() const {
        // Shoelace sum. The last vertex repeats the first, so k + 1 reaches the closing vertex and
        // no wrap to the start is needed. The products are taken in long long to keep them from
        // overflowing an int.
        long long sum = 0;
        for (int k = 1; k < contour.vertexCount; ++k)
            sum += static_cast<long long>(contour.vertexX[k]) * contour.vertexY[k + 1] -
                   static_cast<long long>(contour.vertexX[k + 1]) * contour.vertexY[k];
        return sum;
    }

    ui::ControlRegistry owner;
    ui::Image view{&owner, "contourViewImage", {}, kViewSize, kViewSize};
    TrigTables trig;
    ContourState contour;
    SealGeometry geometry; // 768 px, 40 mm, 768/132
    ContourShapes shapes{contour, geometry, trig, view};
};

// For a positive radius index 0 is the bottom and 360, a quarter turn on, is the left; a full turn
// takes 1440 points whatever the radius, zero included.
TEST_F(Shapes, AnyCircleTraces1440PointsFromTheBottomClockwise) {
    for (double r : {0.0, 1.0, 17.5, 63.0, -40.0}) {
        shapes.traceEllipticContour(r, r);
        EXPECT_EQ(contour.traceLast, 1439) << r;
        EXPECT_EQ(contour.isEllipse, 1);
        EXPECT_EQ(contour.traceX[0], 0);
        EXPECT_EQ(contour.traceY[0], contour.radiusYPx);
        EXPECT_EQ(contour.traceX[360], -contour.radiusXPx);
        EXPECT_EQ(contour.traceY[360], 0);
        EXPECT_EQ(contour.traceDir[0], 0);
    }
    shapes.traceEllipticContour(63, 63);
    EXPECT_EQ(contour.radiusXPx, 367); // roundHalfEven(63 * 768 / 132)
}

TEST_F(Shapes, EllipseWithSemiAxesOver40PixelsTakesEverySample) {
    shapes.traceEllipticContour(20, -30);
    EXPECT_EQ(contour.traceLast, 1256);
    EXPECT_EQ(contour.radiusXPx, roundHalfEven(20 * geometry.viewScale));
    EXPECT_EQ(contour.traceX[0], 0);
    EXPECT_EQ(contour.traceY[0], contour.radiusYPx);
}

TEST_F(Shapes, CircleIsDrawnOnlyWhileThePenCopies) {
    // NotXor goes first: the picture keeps what is drawn, so after a Copy call the pixel would be
    // black already. The view is drawn in the argument's own units, hence 30 pixels from the
    // centre, while the trace is scaled by viewScale.
    view.canvas().penMode = PenMode::NotXor;
    shapes.traceEllipticContour(30, 30);
    EXPECT_EQ(view.picture().at(kViewCentre - 30, kViewCentre), kWhite);
    view.canvas().penMode = PenMode::Copy;
    shapes.traceEllipticContour(30, 30);
    EXPECT_EQ(view.picture().at(kViewCentre - 30, kViewCentre), kBlack);
}

TEST_F(Shapes, SegmentTracesOneAndAHalfPointsPerPixelWithBothEnds) {
    shapes.traceSegment(0, 0, 10, 0, 1, true);
    // 10 pixels * 1.5 gives 15 steps, so 16 points with indexes 0 to 15.
    EXPECT_EQ(contour.traceLast, 15);
    EXPECT_EQ(contour.traceX[15], 10);
    contour.traceLast = -1;
    shapes.traceSegment(5, 5, 5, 5, 1, true);
    EXPECT_EQ(contour.traceLast, -1);
    contour.isEllipse = 1;
    // With false no point is added, yet isEllipse is still cleared.
    shapes.traceSegment(0, 0, 10, 0, 1, false);
    EXPECT_EQ(contour.traceLast, -1);
    EXPECT_EQ(contour.isEllipse, 0);
}

// Codes are quarter degrees counted from straight below, through right, above and left. The
// segment from (0, 100) to (100, 0) has its foot at (50, 50), 45 degrees on from below, so 45 * 4
// = 180.
TEST_F(Shapes, DirectionCodeFollowsTheFootOfThePerpendicular) {
    const struct {
        int x1, y1, x2, y2, code;
    } cases[] = {
        {50, -10, 50, 10, 360},    // foot straight right
        {-10, 50, 10, 50, 0},      // straight below
        {-50, 10, -50, -10, 1080}, // straight left
        {10, -50, -10, -50, 720},  // straight above
        {0, 100, 100, 0, 180},     // below right, at 45 degrees
    };
    for (const auto& c : cases)
        EXPECT_EQ(segmentDirection(c.x1, c.y1, c.x2, c.y2), c.code);
}

TEST_F(Shapes, TriangleHasALevelBaseAndAClosingVertex) {
    shapes.buildRegularPolygon(3, 40, 40);
    ASSERT_EQ(contour.vertexCount, 4);
    EXPECT_EQ(contour.vertexY[2], contour.vertexY[3]);
    EXPECT_LT(contour.vertexY[1], 0); // apex up
    EXPECT_EQ(contour.vertexX[4], contour.vertexX[1]);
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(contour.segmentGap[k], 0);
}

TEST_F(Shapes, PolygonRadiusIsCutTo66AndANegativeOnePointsDown) {
    shapes.buildRegularPolygon(5, 66, 66);
    const ContourState at66 = contour;
    shapes.buildRegularPolygon(5, 70, 70);
    EXPECT_EQ(contour.vertexCount, 6);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(contour.vertexX[k], at66.vertexX[k]);
        EXPECT_EQ(contour.vertexY[k], at66.vertexY[k]);
    }
    shapes.buildRegularPolygon(3, -40, -40);
    EXPECT_GT(contour.vertexY[1], 0);
}

// Vertex 1 is (a, b). Changing one sign mirrors the figure and reverses its winding; changing both
// gives it half a turn and keeps the winding.
TEST_F(Shapes, RectangleRunsClockwiseOnlyWhenBothHalfSidesHaveOneSign) {
    const struct {
        double a, b;
        bool clockwise;
    } cases[] = {{30, 20, true}, {-30, -20, true}, {-30, 20, false}, {30, -20, false}};
    for (const auto& c : cases) {
        shapes.buildRectangle(c.a, c.b);
        ASSERT_EQ(contour.vertexCount, 5);
        EXPECT_EQ(contour.vertexX[1], roundHalfEven(c.a * geometry.viewScale));
        EXPECT_EQ(contour.vertexY[1], roundHalfEven(c.b * geometry.viewScale));
        EXPECT_EQ(doubleArea() > 0, c.clockwise) << c.a << "," << c.b;
    }
}

TEST_F(Shapes, RetraceSkipsGapsAndRepeatsEveryCorner) {
    shapes.buildRectangle(10, 10);
    shapes.retraceVertexContour();
    // 10 * 768 / 132 rounds to 58, so a side is 116 pixels and takes 174 + 1 = 175 points. A
    // retrace starts the list over: 700 points at first, then 525 with one side a gap.
    const int perSide = roundHalfEven(2 * roundHalfEven(10 * geometry.viewScale) * 1.5) + 1;
    EXPECT_EQ(contour.traceLast + 1, 4 * perSide);
    EXPECT_EQ(contour.isEllipse, 0);
    contour.segmentGap[2] = 1;
    shapes.retraceVertexContour();
    EXPECT_EQ(contour.traceLast + 1, 3 * perSide);
}

TEST_F(Shapes, ClearingWipesTheViewAndDrawsTheRedCross) {
    view.canvas().penMode = PenMode::NotXor;
    view.picture().fill(kBlack);
    shapes.clearContourView();
    EXPECT_EQ(view.picture().at(66, 66), 0x0000FFu);
    EXPECT_EQ(view.picture().at(66, 63), 0x0000FFu);
    EXPECT_EQ(view.picture().at(66, 70), kWhite); // end point excluded
    EXPECT_EQ(view.picture().at(0, 0), kWhite);
    EXPECT_EQ(view.canvas().penColour, kBlack);
}

TEST_F(Shapes, TraceStopsAtItsCapacity) {
    // Each call offers 1501 points, 60,040 in all; those that no longer fit are dropped.
    for (int i = 0; i < 40; ++i)
        shapes.traceSegment(0, 0, 1000, 0, 1, true);
    EXPECT_EQ(contour.traceLast, kTraceSlots - 1);
}

// A segment across the whole integer range would take billions of steps and
// its differences overflow an int: it fills the list and stops.
TEST_F(Shapes, AHugeSegmentFillsTheTraceAndStops) {
    shapes.traceSegment(INT_MIN, INT_MAX, INT_MAX, INT_MIN, 1, true);
    EXPECT_EQ(contour.traceLast, kTraceSlots - 1);
    EXPECT_EQ(contour.traceX[0], INT_MIN);
    EXPECT_EQ(contour.traceDir[0], segmentDirection(INT_MIN, INT_MAX, INT_MAX, INT_MIN));
}

} // namespace
} // namespace orvello
