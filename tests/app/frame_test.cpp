// The frame pass of Create and the frame controls.
#include "form_fixture.h"
#include "platform/raster.h"
#include "render/frame_geometry.h"
#include "render/frame_pass.h"
#include "support/ink.h"

#include <algorithm>
#include <vector>

namespace orvello::testing {
namespace {

// Groups of touching ink pixels (eight neighbours).
int inkBlobs(const Bitmap& b) {
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(b.width()) * b.height(), 0);
    int blobs = 0;
    std::vector<Point> stack;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            if (b.at(x, y) == kWhite || seen[static_cast<std::size_t>(y) * b.width() + x]) continue;
            ++blobs;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const Point p = stack.back();
                stack.pop_back();
                if (!b.contains(p.x, p.y) || b.at(p.x, p.y) == kWhite) continue;
                auto& mark = seen[static_cast<std::size_t>(p.y) * b.width() + p.x];
                if (mark) continue;
                mark = 1;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        stack.push_back({p.x + dx, p.y + dy});
            }
        }
    return blobs;
}

class Frame : public FormTest {
protected:
    // A frame picture w x h, inked where `ink` says.
    template <class Ink> void usePicture(int w, int h, Ink ink) {
        Bitmap p(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (ink(x, y)) p.set(x, y, kBlack);
        images.files["test.bmp"] = p;
        form().loadbmp2("test.bmp");
    }
    void click(int x, int y) {
        form().Image2.mouseMove(x, y);
        form().Image2.mouseUp(ui::MouseButton::Left, x, y);
    }
    // The frame pass alone on a white bitmap; returns the ring inset it sets.
    int drawFrame() {
        TForm1& f = form();
        fillRect(f.Image6, {0, 0, 768, 768}, kWhite);
        CreateContext context = f.createContext();
        makeram(context);
        return context.RingInset;
    }
    // The top of the traced outline, in bitmap rows.
    int outlineTop() {
        const ContourState& c = form().contour;
        return 384 + *std::min_element(c.TraceY.begin(), c.TraceY.begin() + c.TraceLast + 1);
    }
};

TEST_F(Frame, ThicknessOfOneMillimetreIsNineteenPixelsAndSetsTheRingInset) {
    TForm1& f = form();
    EXPECT_EQ(drawFrame(), 19); // Round(1 x 768 / 40)
    EXPECT_GT(inkCount(f.Image6), 0);
    f.CheckBox14.setChecked(true);
    EXPECT_EQ(drawFrame(), 0);
}

TEST_F(Frame, TenPicturesRoundACircleAreThirteenAndTenStepsOfAFourteenth) {
    TForm1& f = form();
    // Each picture spans 1440 div 13 = 110 steps; column c shows on step c.
    usePicture(110, 1, [](int x, int) { return x == 109; });
    drawFrame();
    EXPECT_EQ(inkBlobs(f.Image6), 13); // the fourteenth never reaches its last column
    usePicture(110, 1, [](int x, int) { return x == 9; });
    drawFrame();
    EXPECT_EQ(inkBlobs(f.Image6), 14); // but it shows its first ten
}

TEST_F(Frame, ConvexFramesTurnThePictureSoItsFirstRowStaysOutside) {
    TForm1& f = form();
    usePicture(1, 2, [](int, int y) { return y == 0; });
    f.Edit7.setText("15"); // a circle well inside the bitmap
    f.Edit7.exit();
    const int top = outlineTop();
    drawFrame();
    EXPECT_NE(f.Image6.at(384, top + 3), kWhite); // inward: row 0 at the outline
    EXPECT_EQ(f.Image6.at(384, top + 15), kWhite);
    f.CheckBox14.setChecked(true);
    drawFrame();
    EXPECT_NE(f.Image6.at(384, top - 16), kWhite); // outward: row 0 at the far edge
    EXPECT_EQ(f.Image6.at(384, top - 3), kWhite);
}

TEST_F(Frame, APolylineGapCarriesNoBand) {
    TForm1& f = form();
    usePicture(1, 1, [](int, int) { return true; });
    f.SpeedButton3.click();
    click(20, 20);
    click(110, 20);
    f.Image2.mouseUp(ui::MouseButton::Right, 110, 20);
    click(110, 110); // a new stroke: the segment to here is a gap
    click(20, 110);
    f.Image2.mouseUp(ui::MouseButton::Right, 20, 110);
    ASSERT_EQ(f.contour.ContourGap[2], 1);
    drawFrame();
    const Point mid{384 + (f.contour.ContourX[2] + f.contour.ContourX[3]) / 2,
                    384 + (f.contour.ContourY[2] + f.contour.ContourY[3]) / 2};
    for (int dx = -25; dx <= 25; ++dx)
        EXPECT_EQ(f.Image6.pixel(mid.x + dx, mid.y), kWhite) << dx;
    const Point drawn{384 + (f.contour.ContourX[1] + f.contour.ContourX[2]) / 2,
                      384 + f.contour.ContourY[1]};
    int ink = 0;
    for (int dy = -25; dy <= 25; ++dy)
        ink += f.Image6.pixel(drawn.x, drawn.y + dy) != kWhite ? 1 : 0;
    EXPECT_GE(ink, 18);
}

TEST_F(Frame, GreyOf384IsInkOnTheSealAndWhiteInThePreview) {
    TForm1& f = form();
    images.files["grey.bmp"] = Bitmap(4, 4, 0x808080);
    f.loadbmp2("grey.bmp");
    EXPECT_EQ(f.Image3.picture().at(10, 10), kWhite);
    drawFrame();
    EXPECT_GT(inkCount(f.Image6), 1000);
    images.files["light.bmp"] = Bitmap(4, 4, 0x818080);
    f.loadbmp2("light.bmp");
    drawFrame();
    EXPECT_EQ(inkCount(f.Image6), 0);
}

TEST_F(Frame, ThicknessArrowsStopAtZeroWhichDrawsNothing) {
    TForm1& f = form();
    f.Edit9.setText("0,1");
    f.UpDown1.click(ui::UpDownButton::Down);
    EXPECT_EQ(f.Edit9.text(), "0");
    f.UpDown1.click(ui::UpDownButton::Down);
    EXPECT_EQ(f.Edit9.text(), "0");
    EXPECT_EQ(drawFrame(), 0);
    EXPECT_EQ(inkCount(f.Image6), 0);
    f.UpDown1.click(ui::UpDownButton::Up);
    EXPECT_EQ(f.Edit9.text(), "0,1");
    f.Edit9.setText("-2"); // typed negative: no frame either
    EXPECT_EQ(drawFrame(), 0);
    EXPECT_EQ(inkCount(f.Image6), 0);
}

TEST_F(Frame, AThicknessThatIsNotANumberStopsCreateBeforeTheFrame) {
    TForm1& f = form();
    f.SpeedButton2Click();
    const int inset = f.frame.RingInset;
    f.Edit9.setText("abc");
    f.progress.write(Stage::RingLines, 5);
    EXPECT_THROW(f.SpeedButton2Click(), ConversionError);
    EXPECT_EQ(f.frame.RingInset, inset); // from the Create before
    EXPECT_EQ(inkCount(f.Image6), 0);
    EXPECT_EQ(f.StatusBar1.text(), "Наложение строк: 5%");
}

TEST_F(Frame, PresetsLoadTheirPictureAndSettings) {
    TForm1& f = form();
    for (const char* name : {"r2.bmp", "r3.bmp", "r4.bmp"})
        images.files[name] = Bitmap(6, 3, kBlack);
    const struct {
        int position;
        bool convex, uniform, bySide;
        const char* thickness;
        int tenths, pictures;
    } cases[] = {
        {3, true, false, true, "1,5", 15, 40},
        {4, true, false, true, "1,5", 15, 40},
        {2, false, true, false, "0,3", 3, 10},
        {1, false, true, false, "1", 10, 10},
    };
    for (const auto& c : cases) {
        f.UpDown18.setPosition(c.position);
        f.UpDown18Click();
        EXPECT_EQ(f.frame.FramePictureFile, "r" + std::to_string(c.position) + ".bmp");
        EXPECT_EQ(f.CheckBox14.checked(), c.convex);
        EXPECT_EQ(f.CheckBox15.checked(), c.uniform);
        EXPECT_EQ(f.CheckBox16.checked(), c.bySide);
        EXPECT_EQ(f.Edit9.text(), c.thickness);
        EXPECT_EQ(f.UpDown1.position(), c.tenths);
        EXPECT_EQ(f.SpinEdit10.value(), c.pictures);
    }
}

TEST_F(Frame, APresetWhosePictureCannotBeReadIsNotApplied) {
    TForm1& f = form();
    f.UpDown18.setPosition(3); // no r3.bmp among the pictures
    EXPECT_THROW(f.UpDown18.click(ui::UpDownButton::Up), FileError);
    EXPECT_FALSE(f.CheckBox14.checked());
    EXPECT_EQ(f.Edit9.text(), "1");
    EXPECT_EQ(f.frame.FramePictureFile, "r1.bmp");
}

TEST_F(Frame, PicturesFromTheDialogOnlyWhenOneIsChosen) {
    TForm1& f = form();
    images.files["mine.bmp"] = Bitmap(3, 3, kBlack);
    f.SpeedButton1.click(); // cancelled
    EXPECT_EQ(f.frame.FramePictureFile, "r1.bmp");
    dialogs.answers.push_back("mine.bmp");
    f.SpeedButton1.click();
    EXPECT_EQ(f.frame.FramePictureFile, "mine.bmp");
    EXPECT_EQ(dialogs.filtersAsked.back(), "Неупакованный BMP|*.bmp");
}

TEST_F(Frame, ManyPicturesOnShortRunsStillGetAStepEach) {
    TForm1& f = form();
    f.SpinEdit10.setValue(1000);
    f.SpeedButton5.click();
    click(120, 90);
    drawFrame(); // an ellipse: steps would be 0
    EXPECT_GT(inkCount(f.Image6), 0);
    f.SpeedButton7.click();
    click(70, 70); // a tiny rectangle
    f.CheckBox16.setChecked(true);
    drawFrame();
    EXPECT_GT(inkCount(f.Image6), 0);
}

TEST(FrameGeometry, NormalsPointAwayFromTheCentreWithTheGivenLength) {
    const struct {
        Point p1, p2;
        Point normal;
    } cases[] = {
        {{100, -50}, {100, 50}, {19, 0}},    // vertical on the right: outwards is +x
        {{-100, 50}, {-100, -50}, {-19, 0}}, // and on the left
        {{-50, 100}, {50, 100}, {0, 19}},    // horizontal below
        {{-50, -100}, {50, -100}, {0, -19}}, {{0, -100}, {100, 0}, {13, -13}}, // a diagonal
    };
    for (const auto& c : cases) {
        const Point n = sidenormal(c.p1, c.p2, 19);
        EXPECT_EQ(n.x, c.normal.x) << c.p1.x << ',' << c.p1.y;
        EXPECT_EQ(n.y, c.normal.y) << c.p1.x << ',' << c.p1.y;
    }
}

TEST(FrameGeometry, CornersOfOffsetLines) {
    // A vertical line takes the slope dy / 0.5.
    const LineCoef vertical = linecoef({10, 0}, {10, 5});
    EXPECT_FLOAT_EQ(vertical.m, 10.0f);
    const LineCoef horizontal = linecoef({0, 7}, {20, 7});
    const Point corner = linecross(horizontal, vertical);
    EXPECT_EQ(corner.y, 7);
    EXPECT_NEAR(corner.x, 10, 1);
    // Parallel lines divide by 1e-5 instead of 0.
    const Point far = linecross(horizontal, linecoef({0, 8}, {20, 8}));
    EXPECT_EQ(far.x, 100000);
}

} // namespace
} // namespace orvello::testing

namespace orvello::testing {
namespace {

TEST_F(FormTest, TheFrameThicknessIsCheckedWhenLeftOrOnEnter) {
    TForm1& f = form();
    f.Edit9.setText("1,"); // still being typed: nothing is said
    EXPECT_NO_THROW(f.Edit9.exit());
    f.Edit9.setText("-");
    try {
        f.Edit9.keyPress('\r');
        ADD_FAILURE() << "'-' was taken";
    } catch (const FieldError& e) {
        EXPECT_EQ(e.field(), "Edit9");
        EXPECT_EQ(f.fieldCaption(e.field()), "Толщина рамки в мм");
    }
    EXPECT_THROW(f.Edit9.exit(), FieldError);
    f.Edit9.setText("");
    EXPECT_NO_THROW(f.Edit9.exit());
}

} // namespace
} // namespace orvello::testing
