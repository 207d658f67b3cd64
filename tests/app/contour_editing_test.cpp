/*
 * Drives the contour view with mouse moves and releases, typed radii and spin arrows, then checks
 * the design's contour, the view's pixels and the radius fields. A shape button starts a figure,
 * moves draw it as a rubber band, and a left release fixes and traces it in seal pixels; a
 * polyline instead gathers vertices until a right release. Typed radii act only on a fixed figure,
 * so a click in the view has to come first. The view's centre is (66, 66), and 132 view pixels
 * span the seal.
 */
#include "form_fixture.h"

#include <cmath>

namespace orvello::testing {
namespace {

class ContourEditing : public FormTest {
protected:
    void move(int x, int y) { form().shapePage.contourViewImage.mouseMove(x, y); }
    void left(int x, int y) {
        form().shapePage.contourViewImage.mouseUp(ui::MouseButton::Left, x, y);
    }
    void right(int x, int y) {
        form().shapePage.contourViewImage.mouseUp(ui::MouseButton::Right, x, y);
    }
    // A left release fixes the figure last shown, so the pointer has to move there before the
    // button is let go.
    void leftClick(int x, int y) {
        move(x, y);
        left(x, y);
    }
    const Bitmap& view() { return form().shapePage.contourViewImage.picture(); }
};

TEST_F(ContourEditing, PixelSizeChangeRescalesTheViewButNotTheContour) {
    MainWindow& f = form();
    const ContourState before = f.design.contour;
    // A trace rescaled to 700 and back could pick up rounding errors, so comparing it after the
    // round trip shows it was left alone. viewScale, by contrast, follows the new size.
    f.shapePage.sealSizePxSpin.setValue(700);
    f.shapePage.sealSizePxSpin.setValue(768);
    EXPECT_DOUBLE_EQ(f.design.geometry.viewScale, 768.0 / 133);
    EXPECT_EQ(f.createPage.previewXScrollBar.maxValue(), 617);
    EXPECT_EQ(f.design.contour.traceX, before.traceX);
    EXPECT_EQ(f.sealBitmap.width(), 768);
    f.shapePage.sealSizeMmSpin.setValue(60);
    EXPECT_EQ(f.design.geometry.sealMm, 60);
}

TEST_F(ContourEditing, ShapeButtonClearsTheViewButKeepsTheContour) {
    MainWindow& f = form();
    const ContourState before = f.design.contour;
    f.shapePage.rectangleToolButton.click();
    EXPECT_EQ(f.design.contour.shapeTool, ShapeCode::Rectangle);
    EXPECT_TRUE(f.shapePage.rectangleToolButton.down());
    // The form starts with a circle of 19.1 mm, which is 19.1 * 132 / 40 = 63 view pixels, so its
    // left edge stood at 66 - 63 = 3.
    EXPECT_EQ(view().at(3, 66), kWhite);
    EXPECT_EQ(view().at(66, 66), 0x0000FFu); // the centre cross
    EXPECT_EQ(f.design.contour.traceX, before.traceX);
    EXPECT_EQ(f.design.contour.isEllipse, 1);
    EXPECT_TRUE(f.ringParamsPage.ringCornerStarsCheck.visible());
    EXPECT_FALSE(f.shapePage.polygonSidesSpin.visible());
}

TEST_F(ContourEditing, ShapeButtonsShowTheirControls) {
    MainWindow& f = form();
    const struct {
        ui::Button* button;
        ShapeCode tool;
        bool radius, sides, vertexOptions;
    } cases[] = {
        {&f.shapePage.polylineToolButton, ShapeCode::Polyline, false, false, true},
        {&f.shapePage.polygonToolButton, ShapeCode::Polygon, true, true, true},
        {&f.shapePage.ellipseToolButton, ShapeCode::Ellipse, true, false, false},
        {&f.shapePage.circleToolButton, ShapeCode::Circle, true, false, false},
        {&f.shapePage.rectangleToolButton, ShapeCode::Rectangle, true, false, true},
    };
    // The cases share one form, so a click also has to hide what the previous tool showed. The
    // polyline starts with tracking off, because there is no line to follow the mouse until a
    // first vertex is set.
    for (const auto& c : cases) {
        c.button->click();
        EXPECT_EQ(f.design.contour.shapeTool, c.tool);
        EXPECT_EQ(f.design.editor.shapeTracking, c.tool == ShapeCode::Polyline ? 0 : 1);
        EXPECT_EQ(f.shapePage.radiusXEdit.visible(), c.radius);
        EXPECT_EQ(f.shapePage.radiusYArrows.visible(), c.radius);
        EXPECT_EQ(f.shapePage.polygonSidesLabel.visible(), c.sides);
        EXPECT_EQ(f.shapePage.frameMitredCheck.visible(), c.vertexOptions);
    }
}

TEST_F(ContourEditing, MouseReadoutInMillimetres) {
    // (100 - 66) * 40 / 132 = 10.30 mm, shown with one decimal; a zero fraction is dropped, so Y
    // reads 0 and not 0,0.
    move(100, 66);
    EXPECT_EQ(form().statusBar.text(), "X=10,3 mm    Y=0 mm");
}

TEST_F(ContourEditing, CircleFollowsTheMouseAndIsFixedByALeftRelease) {
    MainWindow& f = form();
    f.shapePage.circleToolButton.click();
    const Bitmap cleared = view();
    // 24 pixels from the centre are 24 * 40 / 132 = 7.27 mm, and the circle's left edge falls at
    // 66 - 24 = 42.
    move(90, 66);
    EXPECT_EQ(f.shapePage.radiusXEdit.text(), "7,3");
    EXPECT_EQ(view().at(42, 66), kBlack);
    move(80, 66); // the old rubber band goes, the new one comes
    EXPECT_EQ(view().at(42, 66), kWhite);
    EXPECT_EQ(view().at(52, 66), kBlack);
    move(200, 66); // read-out stops at half the seal, figure at 66
    EXPECT_EQ(f.shapePage.radiusXEdit.text(), "20");
    EXPECT_EQ(f.shapePage.radiusYEdit.text(), "20");
    move(80, 66);
    left(80, 66);
    EXPECT_EQ(f.design.contour.kind, ShapeCode::Circle);
    EXPECT_EQ(f.design.contour.radiusXPx, roundHalfEven(14 * f.design.geometry.viewScale));
    EXPECT_EQ(f.design.contour.traceLast, 1439);
    EXPECT_EQ(f.design.editor.shapeTracking, 0);
    move(30, 30); // fixed: the mouse only updates the status line
    EXPECT_EQ(f.shapePage.radiusXEdit.text(), "4,2");
    EXPECT_EQ(view().at(52, 66), kBlack);
    EXPECT_NE(view(), cleared);
}

TEST_F(ContourEditing, EllipseAndRectangleReadOutsAreSigned) {
    MainWindow& f = form();
    f.shapePage.ellipseToolButton.click();
    // The mouse is 30 pixels left of the centre and 20 above it: -30 * 40 / 132 = -9.09 and -20 *
    // 40 / 132 = -6.06. The fields keep the signs, while the contour's radii below are plain
    // sizes.
    move(36, 46);
    EXPECT_EQ(f.shapePage.radiusXEdit.text(), "-9,1");
    EXPECT_EQ(f.shapePage.radiusYEdit.text(), "-6,1");
    left(36, 46);
    EXPECT_EQ(f.design.contour.kind, ShapeCode::Ellipse);
    EXPECT_EQ(f.design.contour.radiusXPx, roundHalfEven(30 * f.design.geometry.viewScale));
    EXPECT_EQ(f.design.contour.radiusYPx, roundHalfEven(20 * f.design.geometry.viewScale));
    EXPECT_EQ(f.design.contour.traceLast, 1256);
}

TEST_F(ContourEditing, RectangleAndPolygonTraceTheLastFigureShown) {
    MainWindow& f = form();
    f.shapePage.rectangleToolButton.click();
    leftClick(96, 86);
    EXPECT_EQ(f.design.contour.kind, ShapeCode::Rectangle);
    // Four corners and the first one again to close the figure; the six-sided polygon below has
    // seven vertices for the same reason.
    EXPECT_EQ(f.design.contour.vertexCount, 5);
    EXPECT_EQ(f.design.contour.vertexX[1], roundHalfEven(30 * f.design.geometry.viewScale));
    EXPECT_EQ(f.design.contour.isEllipse, 0);
    EXPECT_GT(f.design.contour.traceLast, 0);
    EXPECT_EQ(f.design.contour.radiusXPx, roundHalfEven(30 * f.design.geometry.viewScale));

    f.shapePage.polygonSidesSpin.setValue(6);
    f.shapePage.polygonToolButton.click();
    leftClick(66, 16);
    EXPECT_EQ(f.design.contour.kind, ShapeCode::Polygon);
    EXPECT_EQ(f.design.contour.vertexCount, 7);
    EXPECT_EQ(f.design.contour.radiusXPx, roundHalfEven(50 * f.design.geometry.viewScale / 2));
    EXPECT_EQ(f.design.contour.traceX[0], f.design.contour.vertexX[1]);
}

TEST_F(ContourEditing, PolylineClosedByClickingItsFirstVertex) {
    MainWindow& f = form();
    f.shapePage.polylineToolButton.click();
    EXPECT_EQ(f.design.contour.vertexCount, 0);
    for (auto [x, y] : {std::pair{30, 30}, {100, 30}, {100, 100}, {30, 30}})
        leftClick(x, y);
    // The fourth click lands on the first vertex and is stored as vertex 4, but tracking goes on
    // until the right release.
    EXPECT_EQ(f.design.editor.shapeTracking, 1);
    right(30, 30);
    EXPECT_EQ(f.design.editor.shapeTracking, 0);
    EXPECT_EQ(f.design.contour.kind, ShapeCode::Polyline);
    ASSERT_EQ(f.design.contour.vertexCount, 4);
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(f.design.contour.segmentGap[k], 0) << k;
    const int last = f.design.contour.traceLast;
    EXPECT_GT(last, 0);
    EXPECT_EQ(f.design.contour.traceX[0], f.design.contour.traceX[last]);
    EXPECT_EQ(f.design.contour.traceY[0], f.design.contour.traceY[last]);
    // The rubber line last drawn stays as a side; the final one is erased.
    EXPECT_EQ(view().at(60, 30), kBlack);
    const Bitmap shown = view();
    right(30, 30); // a second right release only retraces
    EXPECT_EQ(f.design.contour.traceLast, last);
    EXPECT_EQ(view(), shown);
}

TEST_F(ContourEditing, ASecondStrokeStartsWithAGap) {
    MainWindow& f = form();
    f.shapePage.polylineToolButton.click();
    leftClick(20, 20);
    leftClick(60, 20);
    right(60, 20);
    // The right release ended the first stroke, so this click opens a new one with no side leading
    // from (60, 20).
    leftClick(20, 100);
    leftClick(60, 100);
    right(60, 100);
    ASSERT_EQ(f.design.contour.vertexCount, 4);
    // segmentGap[k] speaks of the side from vertex k to k + 1: 1 to 2 and 3 to 4 are the strokes,
    // and 2 to 3 is the jump between them.
    EXPECT_EQ(f.design.contour.segmentGap[1], 0);
    EXPECT_EQ(f.design.contour.segmentGap[2], 1);
    EXPECT_EQ(f.design.contour.segmentGap[3], 0);
    // A side of n seal pixels takes 1.5 * n, rounded, plus 1 trace slots: 200 pixels would take
    // 301. The gap takes none. traceLast is an index, so the number of slots is one more.
    const int perSide = roundHalfEven(roundHalfEven(40 * f.design.geometry.viewScale) * 1.5) + 1;
    EXPECT_EQ(f.design.contour.traceLast + 1, 2 * perSide);
}

TEST_F(ContourEditing, RightReleaseWithFewerThanTwoVerticesTracesNothing) {
    MainWindow& f = form();
    f.shapePage.polylineToolButton.click();
    right(50, 50);
    // -1 is the last index of an empty trace. A single vertex makes no side, so the second attempt
    // ends the same way.
    EXPECT_EQ(f.design.contour.traceLast, -1);
    leftClick(50, 50);
    right(50, 50);
    EXPECT_EQ(f.design.contour.traceLast, -1);
    EXPECT_EQ(f.design.contour.kind, ShapeCode::Polyline);
}

TEST_F(ContourEditing, PolylineIgnoresClicksBeyondItsCapacity) {
    MainWindow& f = form();
    f.shapePage.polylineToolButton.click();
    // The two remainders put successive clicks in different places. The five clicks past the limit
    // are dropped, and the vertices already stored can still be traced.
    for (int i = 0; i < kMaxVertices + 5; ++i)
        leftClick(10 + i % 100, 10 + i % 7);
    EXPECT_EQ(f.design.contour.vertexCount, kMaxVertices);
    right(10, 10);
    EXPECT_GT(f.design.contour.traceLast, 0);
}

TEST_F(ContourEditing, ClickWithoutAToolSetsKindNone) {
    left(40, 40);
    EXPECT_EQ(form().design.contour.kind, ShapeCode::NoShape);
    EXPECT_EQ(form().design.editor.clickX, 40);
}

TEST_F(ContourEditing, TypedRadiusIsHeldAtHalfTheSealForTheFieldLeft) {
    MainWindow& f = form();
    // Half of the 40 mm seal is 20 mm, so 25 is cut to 20 on leaving the field. The starting
    // figure is a circle, so the Y field takes the same radius.
    f.shapePage.radiusXEdit.setText("25");
    f.shapePage.radiusXEdit.exit();
    EXPECT_EQ(f.shapePage.radiusXEdit.text(), "20");
    EXPECT_EQ(f.shapePage.radiusYEdit.text(), "20");
    EXPECT_EQ(f.design.contour.radiusXPx, roundHalfEven(66 * f.design.geometry.viewScale));
    EXPECT_EQ(view().at(0, 66), kBlack); // circle of radius 66 view pixels
}

TEST_F(ContourEditing, TypedRadiusShowsOneDecimalButTracesTheValue) {
    MainWindow& f = form();
    // With 768 pixels for 40 mm, 19.16 mm is 367.87 pixels and 19.2 mm is 368.64. They round to
    // different numbers, so the pixel radius tells whether it came from the typed value or from
    // the shortened text.
    f.shapePage.radiusYEdit.setText("19,16");
    f.shapePage.radiusYEdit.keyPress('\r');
    EXPECT_EQ(f.shapePage.radiusYEdit.text(), "19,2");
    EXPECT_EQ(f.shapePage.radiusXEdit.text(), "19,2");
    EXPECT_EQ(f.design.contour.radiusYPx, 368); // 19.16 mm, where 19.2 would give 369
}

TEST_F(ContourEditing, TypedRadiiRebuildEveryFixedFigure) {
    MainWindow& f = form();
    f.shapePage.ellipseToolButton.click();
    leftClick(80, 80);
    f.shapePage.radiusXEdit.setText("10");
    f.shapePage.radiusYEdit.setText("-5");
    // Leaving one field applies both. The ellipse takes the size of -5 and drops its sign.
    f.shapePage.radiusXEdit.exit();
    EXPECT_EQ(f.design.contour.radiusXPx,
              roundHalfEven(10 * 132.0 / 40 * f.design.geometry.viewScale));
    EXPECT_EQ(f.design.contour.radiusYPx,
              roundHalfEven(5 * 132.0 / 40 * f.design.geometry.viewScale));

    f.shapePage.rectangleToolButton.click();
    leftClick(80, 80);
    f.shapePage.radiusXEdit.setText("-10");
    f.shapePage.radiusYEdit.setText("5");
    f.shapePage.radiusYEdit.exit();
    // Unlike the ellipse, the rectangle keeps the signs: its first vertex lies on the side of the
    // centre that they point to.
    EXPECT_EQ(f.design.contour.vertexX[1],
              roundHalfEven(-10 * 132.0 / 40 * f.design.geometry.viewScale));
    EXPECT_EQ(f.design.contour.vertexY[1],
              roundHalfEven(5 * 132.0 / 40 * f.design.geometry.viewScale));
    EXPECT_GT(f.design.contour.traceLast, 0);

    f.shapePage.polygonToolButton.click();
    leftClick(80, 80);
    f.shapePage.radiusXEdit.setText("-10");
    f.shapePage.radiusXEdit.exit();
    EXPECT_GT(f.design.contour.vertexY[1], 0); // upside down
    EXPECT_EQ(f.design.contour.vertexCount, 4);
    f.shapePage.polygonSidesSpin.setValue(5);
    EXPECT_EQ(f.design.contour.vertexCount, 4); // only the next entry rebuilds it
}

// value * 132 / sealMm: at 60 mm, 27.5 mm is exactly 60.5 view pixels, and
// Round takes that to 60 (132 / 60 first would give 60.50000000000001 -> 61).
TEST_F(ContourEditing, TypedRadiiAreScaledInTheWrittenOrder) {
    MainWindow& f = form();
    f.shapePage.sealSizeMmSpin.setValue(60);
    f.shapePage.circleToolButton.click();
    leftClick(80, 80);
    // 27.5 is under this seal's half of 30 mm, so it is not cut. The edges 66 - 60.5 = 5.5 and 66
    // + 60.5 = 126.5 both fall on halves, which go to the even neighbour, 6 and 126.
    f.shapePage.radiusXEdit.setText("27,5");
    f.shapePage.radiusXEdit.exit();
    EXPECT_EQ(view().at(5, 66), kWhite); // the circle's box starts at roundHalfEven(5.5) = 6
    EXPECT_EQ(view().at(6, 66), kBlack);
    EXPECT_EQ(view().at(125, 66), kBlack); // and ends before roundHalfEven(126.5) = 126
    EXPECT_EQ(view().at(126, 66), kWhite);

    f.shapePage.rectangleToolButton.click();
    leftClick(80, 80); // the fields now read the mouse
    f.shapePage.radiusXEdit.setText("27,5");
    f.shapePage.radiusYEdit.setText("27,5");
    f.shapePage.radiusXEdit.exit();
    EXPECT_EQ(view().at(6, 66), kBlack); // the rectangle's last column is 126 - 1
    EXPECT_EQ(view().at(125, 66), kBlack);
    EXPECT_EQ(view().at(126, 66), kWhite);
}

// Values far outside the seal, typed in the field not being left, used to
// take seconds or hang and overflow the view's coordinates.
TEST_F(ContourEditing, AnyTypedValueDrawsWithinTheSeal) {
    MainWindow& f = form();
    const struct {
        ui::Button* tool;
        const char* other;
    } cases[] = {
        {&f.shapePage.rectangleToolButton, "100000"}, {&f.shapePage.rectangleToolButton, "1e8"},
        {&f.shapePage.rectangleToolButton, "-1e300"}, {&f.shapePage.ellipseToolButton, "1e7"},
        {&f.shapePage.ellipseToolButton, "1e300"},    {&f.shapePage.polygonToolButton, "1e8"},
    };
    // Half the seal in the units of the trace, which no traced point may pass on either axis.
    const int half = roundHalfEven(66 * f.design.geometry.viewScale);
    for (const auto& c : cases) {
        c.tool->click();
        leftClick(80, 80);
        f.shapePage.radiusXEdit.setText("10");
        f.shapePage.radiusYEdit.setText(c.other);
        f.shapePage.radiusXEdit.exit();
        // The std::string makes this a comparison of text, not of pointers. Outside the polygon
        // case the field keeps its huge text; only the figure is held to the seal.
        EXPECT_EQ(f.shapePage.radiusYEdit.text(),
                  c.other == std::string("1e8") && c.tool == &f.shapePage.polygonToolButton
                      ? "10"
                      : c.other); // a polygon copies its radius
        EXPECT_LT(f.design.contour.traceLast, kTraceSlots);
        for (int i = 0; i <= f.design.contour.traceLast; ++i) {
            ASSERT_LE(std::abs(f.design.contour.traceX[i]), half) << c.other;
            ASSERT_LE(std::abs(f.design.contour.traceY[i]), half) << c.other;
        }
    }
}

TEST_F(ContourEditing, TypingWhileTheFigureFollowsTheMouseChangesNothing) {
    MainWindow& f = form();
    f.shapePage.circleToolButton.click();
    const ContourState before = f.design.contour;
    // No release has fixed the circle, so neither leaving the field nor the arrow is applied. A
    // working arrow would have changed the text from 5 to 5,1.
    f.shapePage.radiusXEdit.setText("5");
    f.shapePage.radiusXEdit.exit();
    f.shapePage.radiusXArrows.clickUp();
    EXPECT_EQ(f.design.contour.radiusXPx, before.radiusXPx);
    EXPECT_EQ(f.shapePage.radiusXEdit.text(), "5");
}

TEST_F(ContourEditing, SpinButtonsStepByATenth) {
    MainWindow& f = form();
    // The circle starts at 19,1. The step up in X also writes 19,2 into Y, and the step down in Y
    // starts from there.
    f.shapePage.radiusXArrows.clickUp();
    EXPECT_EQ(f.shapePage.radiusXEdit.text(), "19,2");
    f.shapePage.radiusYArrows.clickDown();
    EXPECT_EQ(f.shapePage.radiusYEdit.text(), "19,1");
    EXPECT_EQ(f.shapePage.radiusXEdit.text(), "19,1");
}

TEST_F(ContourEditing, NotANumberKeepsTheViewAndTheContourAndNamesTheField) {
    MainWindow& f = form();
    const ContourState before = f.design.contour;
    const Bitmap shown = view();
    for (ui::Edit* field : {&f.shapePage.radiusXEdit, &f.shapePage.radiusYEdit}) {
        field->setText("abc");
        try {
            field->exit();
            // Reached only when exit() did not throw; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const FieldError& e) {
            EXPECT_EQ(e.field(), field->name());
            EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
        }
        EXPECT_EQ(f.design.contour.radiusXPx, before.radiusXPx);
        EXPECT_EQ(view(), shown);
        EXPECT_EQ(field->text(), "abc");
        // The X arrow fails even when the bad text is in Y, so a step needs both fields to be
        // numbers.
        EXPECT_THROW(f.shapePage.radiusXArrows.clickUp(), ConversionError);
        // A number again, so that in the next round the error can come only from the field under
        // test.
        field->setText("19,1");
    }
}

} // namespace
} // namespace orvello::testing
