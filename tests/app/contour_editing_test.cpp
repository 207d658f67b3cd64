#include "form_fixture.h"

#include <cmath>

namespace orvello::testing {
namespace {

class ContourEditing : public FormTest {
protected:
    void move(int x, int y) { form().Image2.mouseMove(x, y); }
    void left(int x, int y) { form().Image2.mouseUp(ui::MouseButton::Left, x, y); }
    void right(int x, int y) { form().Image2.mouseUp(ui::MouseButton::Right, x, y); }
    void leftClick(int x, int y) {
        move(x, y);
        left(x, y);
    }
    const Bitmap& view() { return form().Image2.picture(); }
};

TEST_F(ContourEditing, PixelSizeChangeRescalesTheViewButNotTheContour) {
    TForm1& f = form();
    const ContourState before = f.contour;
    f.SpinEdit8.setValue(700);
    f.SpinEdit8.setValue(768);
    EXPECT_DOUBLE_EQ(f.geometry.ViewScale, 768.0 / 133);
    EXPECT_EQ(f.ScrollBar1.maxValue(), 617);
    EXPECT_EQ(f.contour.TraceX, before.TraceX);
    EXPECT_EQ(f.Image6.width(), 768);
    f.SpinEdit7.setValue(60);
    EXPECT_EQ(f.geometry.SealMm, 60);
}

TEST_F(ContourEditing, ShapeButtonClearsTheViewButKeepsTheContour) {
    TForm1& f = form();
    const ContourState before = f.contour;
    f.SpeedButton7.click();
    EXPECT_EQ(f.contour.ShapeTool, kShapeRectangle);
    EXPECT_TRUE(f.SpeedButton7.down());
    EXPECT_EQ(view().at(3, 66), kWhite);
    EXPECT_EQ(view().at(66, 66), 0x0000FFu); // the centre cross
    EXPECT_EQ(f.contour.TraceX, before.TraceX);
    EXPECT_EQ(f.contour.ContourIsEllipse, 1);
    EXPECT_TRUE(f.CheckBox30.visible());
    EXPECT_FALSE(f.SpinEdit9.visible());
}

TEST_F(ContourEditing, ShapeButtonsShowTheirControls) {
    TForm1& f = form();
    const struct {
        ui::Button* button;
        std::uint8_t tool;
        bool radius, sides, vertexOptions;
    } cases[] = {
        {&f.SpeedButton3, kShapePolyline, false, false, true},
        {&f.SpeedButton4, kShapePolygon, true, true, true},
        {&f.SpeedButton5, kShapeEllipse, true, false, false},
        {&f.SpeedButton6, kShapeCircle, true, false, false},
        {&f.SpeedButton7, kShapeRectangle, true, false, true},
    };
    for (const auto& c : cases) {
        c.button->click();
        EXPECT_EQ(f.contour.ShapeTool, c.tool);
        EXPECT_EQ(f.editor.ShapeTracking, c.tool == kShapePolyline ? 0 : 1);
        EXPECT_EQ(f.Edit7.visible(), c.radius);
        EXPECT_EQ(f.SpinButton2.visible(), c.radius);
        EXPECT_EQ(f.Label18.visible(), c.sides);
        EXPECT_EQ(f.CheckBox15.visible(), c.vertexOptions);
    }
}

TEST_F(ContourEditing, MouseReadoutInMillimetres) {
    move(100, 66);
    EXPECT_EQ(form().StatusBar1.text(), "X=10,3 mm    Y=0 mm");
}

TEST_F(ContourEditing, CircleFollowsTheMouseAndIsFixedByALeftRelease) {
    TForm1& f = form();
    f.SpeedButton6.click();
    const Bitmap cleared = view();
    move(90, 66);
    EXPECT_EQ(f.Edit7.text(), "7,3");
    EXPECT_EQ(view().at(42, 66), kBlack);
    move(80, 66); // the old rubber band goes, the new one comes
    EXPECT_EQ(view().at(42, 66), kWhite);
    EXPECT_EQ(view().at(52, 66), kBlack);
    move(200, 66); // read-out stops at half the seal, figure at 66
    EXPECT_EQ(f.Edit7.text(), "20");
    EXPECT_EQ(f.Edit8.text(), "20");
    move(80, 66);
    left(80, 66);
    EXPECT_EQ(f.contour.ContourKind, kShapeCircle);
    EXPECT_EQ(f.contour.RadiusXPx, Round(14 * f.geometry.ViewScale));
    EXPECT_EQ(f.contour.TraceLast, 1439);
    EXPECT_EQ(f.editor.ShapeTracking, 0);
    move(30, 30); // fixed: the mouse only updates the status line
    EXPECT_EQ(f.Edit7.text(), "4,2");
    EXPECT_EQ(view().at(52, 66), kBlack);
    EXPECT_NE(view(), cleared);
}

TEST_F(ContourEditing, EllipseAndRectangleReadOutsAreSigned) {
    TForm1& f = form();
    f.SpeedButton5.click();
    move(36, 46);
    EXPECT_EQ(f.Edit7.text(), "-9,1");
    EXPECT_EQ(f.Edit8.text(), "-6,1");
    left(36, 46);
    EXPECT_EQ(f.contour.ContourKind, kShapeEllipse);
    EXPECT_EQ(f.contour.RadiusXPx, Round(30 * f.geometry.ViewScale));
    EXPECT_EQ(f.contour.RadiusYPx, Round(20 * f.geometry.ViewScale));
    EXPECT_EQ(f.contour.TraceLast, 1256);
}

TEST_F(ContourEditing, RectangleAndPolygonTraceTheLastFigureShown) {
    TForm1& f = form();
    f.SpeedButton7.click();
    leftClick(96, 86);
    EXPECT_EQ(f.contour.ContourKind, kShapeRectangle);
    EXPECT_EQ(f.contour.ContourVertexCount, 5);
    EXPECT_EQ(f.contour.ContourX[1], Round(30 * f.geometry.ViewScale));
    EXPECT_EQ(f.contour.ContourIsEllipse, 0);
    EXPECT_GT(f.contour.TraceLast, 0);
    EXPECT_EQ(f.contour.RadiusXPx, Round(30 * f.geometry.ViewScale));

    f.SpinEdit9.setValue(6);
    f.SpeedButton4.click();
    leftClick(66, 16);
    EXPECT_EQ(f.contour.ContourKind, kShapePolygon);
    EXPECT_EQ(f.contour.ContourVertexCount, 7);
    EXPECT_EQ(f.contour.RadiusXPx, Round(50 * f.geometry.ViewScale / 2));
    EXPECT_EQ(f.contour.TraceX[0], f.contour.ContourX[1]);
}

TEST_F(ContourEditing, PolylineClosedByClickingItsFirstVertex) {
    TForm1& f = form();
    f.SpeedButton3.click();
    EXPECT_EQ(f.contour.ContourVertexCount, 0);
    for (auto [x, y] : {std::pair{30, 30}, {100, 30}, {100, 100}, {30, 30}})
        leftClick(x, y);
    EXPECT_EQ(f.editor.ShapeTracking, 1);
    right(30, 30);
    EXPECT_EQ(f.editor.ShapeTracking, 0);
    EXPECT_EQ(f.contour.ContourKind, kShapePolyline);
    ASSERT_EQ(f.contour.ContourVertexCount, 4);
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(f.contour.ContourGap[k], 0) << k;
    const int last = f.contour.TraceLast;
    EXPECT_GT(last, 0);
    EXPECT_EQ(f.contour.TraceX[0], f.contour.TraceX[last]);
    EXPECT_EQ(f.contour.TraceY[0], f.contour.TraceY[last]);
    // The rubber line last drawn stays as a side; the final one is erased.
    EXPECT_EQ(view().at(60, 30), kBlack);
    const Bitmap shown = view();
    right(30, 30); // a second right release only retraces
    EXPECT_EQ(f.contour.TraceLast, last);
    EXPECT_EQ(view(), shown);
}

TEST_F(ContourEditing, ASecondStrokeStartsWithAGap) {
    TForm1& f = form();
    f.SpeedButton3.click();
    leftClick(20, 20);
    leftClick(60, 20);
    right(60, 20);
    leftClick(20, 100);
    leftClick(60, 100);
    right(60, 100);
    ASSERT_EQ(f.contour.ContourVertexCount, 4);
    EXPECT_EQ(f.contour.ContourGap[1], 0);
    EXPECT_EQ(f.contour.ContourGap[2], 1);
    EXPECT_EQ(f.contour.ContourGap[3], 0);
    const int perSide = Round(Round(40 * f.geometry.ViewScale) * 1.5) + 1;
    EXPECT_EQ(f.contour.TraceLast + 1, 2 * perSide);
}

TEST_F(ContourEditing, RightReleaseWithFewerThanTwoVerticesTracesNothing) {
    TForm1& f = form();
    f.SpeedButton3.click();
    right(50, 50);
    EXPECT_EQ(f.contour.TraceLast, -1);
    leftClick(50, 50);
    right(50, 50);
    EXPECT_EQ(f.contour.TraceLast, -1);
    EXPECT_EQ(f.contour.ContourKind, kShapePolyline);
}

TEST_F(ContourEditing, PolylineIgnoresClicksBeyondItsCapacity) {
    TForm1& f = form();
    f.SpeedButton3.click();
    for (int i = 0; i < kMaxVertices + 5; ++i)
        leftClick(10 + i % 100, 10 + i % 7);
    EXPECT_EQ(f.contour.ContourVertexCount, kMaxVertices);
    right(10, 10);
    EXPECT_GT(f.contour.TraceLast, 0);
}

TEST_F(ContourEditing, ClickWithoutAToolSetsKindNone) {
    left(40, 40);
    EXPECT_EQ(form().contour.ContourKind, kShapeNone);
    EXPECT_EQ(form().editor.ClickX, 40);
}

TEST_F(ContourEditing, TypedRadiusIsHeldAtHalfTheSealForTheFieldLeft) {
    TForm1& f = form();
    f.Edit7.setText("25");
    f.Edit7.exit();
    EXPECT_EQ(f.Edit7.text(), "20");
    EXPECT_EQ(f.Edit8.text(), "20");
    EXPECT_EQ(f.contour.RadiusXPx, Round(66 * f.geometry.ViewScale));
    EXPECT_EQ(view().at(0, 66), kBlack); // circle of radius 66 view pixels
}

TEST_F(ContourEditing, TypedRadiusShowsOneDecimalButTracesTheValue) {
    TForm1& f = form();
    f.Edit8.setText("19,16");
    f.Edit8.keyPress('\r');
    EXPECT_EQ(f.Edit8.text(), "19,2");
    EXPECT_EQ(f.Edit7.text(), "19,2");
    EXPECT_EQ(f.contour.RadiusYPx, 368); // 19.16 mm, where 19.2 would give 369
}

TEST_F(ContourEditing, TypedRadiiRebuildEveryFixedFigure) {
    TForm1& f = form();
    f.SpeedButton5.click();
    leftClick(80, 80);
    f.Edit7.setText("10");
    f.Edit8.setText("-5");
    f.Edit7.exit();
    EXPECT_EQ(f.contour.RadiusXPx, Round(10 * 132.0 / 40 * f.geometry.ViewScale));
    EXPECT_EQ(f.contour.RadiusYPx, Round(5 * 132.0 / 40 * f.geometry.ViewScale));

    f.SpeedButton7.click();
    leftClick(80, 80);
    f.Edit7.setText("-10");
    f.Edit8.setText("5");
    f.Edit8.exit();
    EXPECT_EQ(f.contour.ContourX[1], Round(-10 * 132.0 / 40 * f.geometry.ViewScale));
    EXPECT_EQ(f.contour.ContourY[1], Round(5 * 132.0 / 40 * f.geometry.ViewScale));
    EXPECT_GT(f.contour.TraceLast, 0);

    f.SpeedButton4.click();
    leftClick(80, 80);
    f.Edit7.setText("-10");
    f.Edit7.exit();
    EXPECT_GT(f.contour.ContourY[1], 0); // upside down
    EXPECT_EQ(f.contour.ContourVertexCount, 4);
    f.SpinEdit9.setValue(5);
    EXPECT_EQ(f.contour.ContourVertexCount, 4); // only the next entry rebuilds it
}

// value * 132 / SealMm: at 60 mm, 27.5 mm is exactly 60.5 view pixels, and
// Round takes that to 60 (132 / 60 first would give 60.50000000000001 -> 61).
TEST_F(ContourEditing, TypedRadiiAreScaledInTheWrittenOrder) {
    TForm1& f = form();
    f.SpinEdit7.setValue(60);
    f.SpeedButton6.click();
    leftClick(80, 80);
    f.Edit7.setText("27,5");
    f.Edit7.exit();
    EXPECT_EQ(view().at(5, 66), kWhite); // the circle's box starts at Round(5.5) = 6
    EXPECT_EQ(view().at(6, 66), kBlack);
    EXPECT_EQ(view().at(125, 66), kBlack); // and ends before Round(126.5) = 126
    EXPECT_EQ(view().at(126, 66), kWhite);

    f.SpeedButton7.click();
    leftClick(80, 80); // the fields now read the mouse
    f.Edit7.setText("27,5");
    f.Edit8.setText("27,5");
    f.Edit7.exit();
    EXPECT_EQ(view().at(6, 66), kBlack); // the rectangle's last column is 126 - 1
    EXPECT_EQ(view().at(125, 66), kBlack);
    EXPECT_EQ(view().at(126, 66), kWhite);
}

// Values far outside the seal, typed in the field not being left, used to
// take seconds or hang and overflow the view's coordinates.
TEST_F(ContourEditing, AnyTypedValueDrawsWithinTheSeal) {
    TForm1& f = form();
    const struct {
        ui::Button* tool;
        const char* other;
    } cases[] = {
        {&f.SpeedButton7, "100000"}, {&f.SpeedButton7, "1e8"},   {&f.SpeedButton7, "-1e300"},
        {&f.SpeedButton5, "1e7"},    {&f.SpeedButton5, "1e300"}, {&f.SpeedButton4, "1e8"},
    };
    const int half = Round(66 * f.geometry.ViewScale);
    for (const auto& c : cases) {
        c.tool->click();
        leftClick(80, 80);
        f.Edit7.setText("10");
        f.Edit8.setText(c.other);
        f.Edit7.exit();
        EXPECT_EQ(f.Edit8.text(), c.other == std::string("1e8") && c.tool == &f.SpeedButton4
                                      ? "10"
                                      : c.other); // a polygon copies its radius
        EXPECT_LT(f.contour.TraceLast, kTraceSlots);
        for (int i = 0; i <= f.contour.TraceLast; ++i) {
            ASSERT_LE(std::abs(f.contour.TraceX[i]), half) << c.other;
            ASSERT_LE(std::abs(f.contour.TraceY[i]), half) << c.other;
        }
    }
}

TEST_F(ContourEditing, TypingWhileTheFigureFollowsTheMouseChangesNothing) {
    TForm1& f = form();
    f.SpeedButton6.click();
    const ContourState before = f.contour;
    f.Edit7.setText("5");
    f.Edit7.exit();
    f.SpinButton1.clickUp();
    EXPECT_EQ(f.contour.RadiusXPx, before.RadiusXPx);
    EXPECT_EQ(f.Edit7.text(), "5");
}

TEST_F(ContourEditing, SpinButtonsStepByATenth) {
    TForm1& f = form();
    f.SpinButton1.clickUp();
    EXPECT_EQ(f.Edit7.text(), "19,2");
    f.SpinButton2.clickDown();
    EXPECT_EQ(f.Edit8.text(), "19,1");
    EXPECT_EQ(f.Edit7.text(), "19,1");
}

TEST_F(ContourEditing, NotANumberKeepsTheViewAndTheContourAndNamesTheField) {
    TForm1& f = form();
    const ContourState before = f.contour;
    const Bitmap shown = view();
    for (ui::Edit* field : {&f.Edit7, &f.Edit8}) {
        field->setText("abc");
        try {
            field->exit();
            ADD_FAILURE() << "no error";
        } catch (const FieldError& e) {
            EXPECT_EQ(e.field(), field->name());
            EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
        }
        EXPECT_EQ(f.contour.RadiusXPx, before.RadiusXPx);
        EXPECT_EQ(view(), shown);
        EXPECT_EQ(field->text(), "abc");
        EXPECT_THROW(f.SpinButton1.clickUp(), ConversionError);
        field->setText("19,1");
    }
}

} // namespace
} // namespace orvello::testing
