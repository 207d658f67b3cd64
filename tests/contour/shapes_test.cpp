#include "contour/shapes.h"
#include "platform/numbers.h"

#include <climits>
#include <gtest/gtest.h>

namespace orvello {
namespace {

class Shapes : public ::testing::Test {
protected:
    Shapes() { trig.initcs(); }

    // Twice the signed area of the closed vertex list; positive runs
    // clockwise on screen (y grows downward).
    [[nodiscard]] long long doubleArea() const {
        long long sum = 0;
        for (int k = 1; k < contour.ContourVertexCount; ++k)
            sum += static_cast<long long>(contour.ContourX[k]) * contour.ContourY[k + 1] -
                   static_cast<long long>(contour.ContourX[k + 1]) * contour.ContourY[k];
        return sum;
    }

    ui::ControlRegistry owner;
    ui::Image view{&owner, "Image2", {}, kViewSize, kViewSize};
    TrigTables trig;
    ContourState contour;
    SealGeometry geometry; // 768 px, 40 mm, 768/132
    ContourShapes shapes{contour, geometry, trig, view};
};

TEST_F(Shapes, AnyCircleTraces1440PointsFromTheBottomClockwise) {
    for (double r : {0.0, 1.0, 17.5, 63.0, -40.0}) {
        shapes.circling(r, r);
        EXPECT_EQ(contour.TraceLast, 1439) << r;
        EXPECT_EQ(contour.ContourIsEllipse, 1);
        EXPECT_EQ(contour.TraceX[0], 0);
        EXPECT_EQ(contour.TraceY[0], contour.RadiusYPx);
        EXPECT_EQ(contour.TraceX[360], -contour.RadiusXPx);
        EXPECT_EQ(contour.TraceY[360], 0);
        EXPECT_EQ(contour.TraceDir[0], 0);
    }
    shapes.circling(63, 63);
    EXPECT_EQ(contour.RadiusXPx, 367); // Round(63 * 768 / 132)
}

TEST_F(Shapes, EllipseWithSemiAxesOver40PixelsTakesEverySample) {
    shapes.circling(20, -30);
    EXPECT_EQ(contour.TraceLast, 1256);
    EXPECT_EQ(contour.RadiusXPx, Round(20 * geometry.ViewScale));
    EXPECT_EQ(contour.TraceX[0], 0);
    EXPECT_EQ(contour.TraceY[0], contour.RadiusYPx);
}

TEST_F(Shapes, CircleIsDrawnOnlyWhileThePenCopies) {
    view.canvas().penMode = PenMode::NotXor;
    shapes.circling(30, 30);
    EXPECT_EQ(view.picture().at(kViewCentre - 30, kViewCentre), kWhite);
    view.canvas().penMode = PenMode::Copy;
    shapes.circling(30, 30);
    EXPECT_EQ(view.picture().at(kViewCentre - 30, kViewCentre), kBlack);
}

TEST_F(Shapes, SegmentTracesOneAndAHalfPointsPerPixelWithBothEnds) {
    shapes.liningt(0, 0, 10, 0, 1, true);
    EXPECT_EQ(contour.TraceLast, 15);
    EXPECT_EQ(contour.TraceX[15], 10);
    contour.TraceLast = -1;
    shapes.liningt(5, 5, 5, 5, 1, true);
    EXPECT_EQ(contour.TraceLast, -1);
    contour.ContourIsEllipse = 1;
    shapes.liningt(0, 0, 10, 0, 1, false);
    EXPECT_EQ(contour.TraceLast, -1);
    EXPECT_EQ(contour.ContourIsEllipse, 0);
}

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
    shapes.mrect(3, 40, 40);
    ASSERT_EQ(contour.ContourVertexCount, 4);
    EXPECT_EQ(contour.ContourY[2], contour.ContourY[3]);
    EXPECT_LT(contour.ContourY[1], 0); // apex up
    EXPECT_EQ(contour.ContourX[4], contour.ContourX[1]);
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(contour.ContourGap[k], 0);
}

TEST_F(Shapes, PolygonRadiusIsCutTo66AndANegativeOnePointsDown) {
    shapes.mrect(5, 66, 66);
    const ContourState at66 = contour;
    shapes.mrect(5, 70, 70);
    EXPECT_EQ(contour.ContourVertexCount, 6);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(contour.ContourX[k], at66.ContourX[k]);
        EXPECT_EQ(contour.ContourY[k], at66.ContourY[k]);
    }
    shapes.mrect(3, -40, -40);
    EXPECT_GT(contour.ContourY[1], 0);
}

TEST_F(Shapes, RectangleRunsClockwiseOnlyWhenBothHalfSidesHaveOneSign) {
    const struct {
        double a, b;
        bool clockwise;
    } cases[] = {{30, 20, true}, {-30, -20, true}, {-30, 20, false}, {30, -20, false}};
    for (const auto& c : cases) {
        shapes.setrect(c.a, c.b);
        ASSERT_EQ(contour.ContourVertexCount, 5);
        EXPECT_EQ(contour.ContourX[1], Round(c.a * geometry.ViewScale));
        EXPECT_EQ(contour.ContourY[1], Round(c.b * geometry.ViewScale));
        EXPECT_EQ(doubleArea() > 0, c.clockwise) << c.a << "," << c.b;
    }
}

TEST_F(Shapes, RetraceSkipsGapsAndRepeatsEveryCorner) {
    shapes.setrect(10, 10);
    shapes.retrace();
    const int perSide = Round(2 * Round(10 * geometry.ViewScale) * 1.5) + 1;
    EXPECT_EQ(contour.TraceLast + 1, 4 * perSide);
    EXPECT_EQ(contour.ContourIsEllipse, 0);
    contour.ContourGap[2] = 1;
    shapes.retrace();
    EXPECT_EQ(contour.TraceLast + 1, 3 * perSide);
}

TEST_F(Shapes, ClearingWipesTheViewAndDrawsTheRedCross) {
    view.canvas().penMode = PenMode::NotXor;
    view.picture().fill(kBlack);
    shapes.clearing();
    EXPECT_EQ(view.picture().at(66, 66), 0x0000FFu);
    EXPECT_EQ(view.picture().at(66, 63), 0x0000FFu);
    EXPECT_EQ(view.picture().at(66, 70), kWhite); // end point excluded
    EXPECT_EQ(view.picture().at(0, 0), kWhite);
    EXPECT_EQ(view.canvas().penColour, kBlack);
}

TEST_F(Shapes, TraceStopsAtItsCapacity) {
    for (int i = 0; i < 40; ++i)
        shapes.liningt(0, 0, 1000, 0, 1, true);
    EXPECT_EQ(contour.TraceLast, kTraceSlots - 1);
}

// A segment across the whole integer range would take billions of steps and
// its differences overflow an int: it fills the list and stops.
TEST_F(Shapes, AHugeSegmentFillsTheTraceAndStops) {
    shapes.liningt(INT_MIN, INT_MAX, INT_MAX, INT_MIN, 1, true);
    EXPECT_EQ(contour.TraceLast, kTraceSlots - 1);
    EXPECT_EQ(contour.TraceX[0], INT_MIN);
    EXPECT_EQ(contour.TraceDir[0], segmentDirection(INT_MIN, INT_MAX, INT_MAX, INT_MIN));
}

} // namespace
} // namespace orvello
