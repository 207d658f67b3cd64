// The frame pass of Create and the frame controls.
#include "form_fixture.h"
#include "platform/raster.h"
#include "render/frame_geometry.h"
#include "render/frame_pass.h"
#include "render/kept_frame.h"
#include "render/painted_layer.h"
#include "support/ink.h"

#include <algorithm>
#include <tuple>
#include <variant>
#include <vector>

namespace orvello::testing {
namespace {

// Groups of touching ink pixels (eight neighbours).
int inkBlobs(const Bitmap& b) {
    // One mark per pixel, row by row, as y * width + x. The fill uses its own stack instead of
    // recursion, so a large inked area cannot exhaust the call stack.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(b.width()) * b.height(), 0);
    int blobs = 0;
    std::vector<Point> stack;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            // An ink pixel with no mark yet belongs to a group not met before; the fill below
            // marks the whole group, so it is counted once.
            if (b.at(x, y) == kWhite || seen[static_cast<std::size_t>(y) * b.width() + x]) continue;
            ++blobs;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const Point p = stack.back();
                stack.pop_back();
                // Neighbours are pushed without a check, so points outside the bitmap arrive here.
                // contains() has to come first, because it guards both the read and the index into
                // the marks.
                if (!b.contains(p.x, p.y) || b.at(p.x, p.y) == kWhite) continue;
                auto& mark = seen[static_cast<std::size_t>(p.y) * b.width() + p.x];
                // A pixel can be pushed by several neighbours before it is popped. Expanding it on
                // the first visit alone is what makes the loop end.
                if (mark) continue;
                mark = 1;
                // Includes the pixel itself at 0, 0, which the mark just set turns away when it is
                // popped.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        stack.push_back({p.x + dx, p.y + dy});
            }
        }
    return blobs;
}

// Drives the frame pass through the window's own controls: a test sets fields on the shape page,
// runs frameInset() and then reads the pixels left in the window's seal bitmap.
class Frame : public FormTest {
protected:
    // A frame picture w x h, inked where `ink` says.
    template <class Ink> void usePicture(int w, int h, Ink ink) {
        // Pixels the predicate refuses keep the colour a new bitmap has, and the tests count on
        // that colour not being ink.
        Bitmap p(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (ink(x, y)) p.set(x, y, kBlack);
        // The same name is overwritten at each call, so a test can swap its picture midway; the
        // load that follows is what puts the new one into the design.
        images.files["test.bmp"] = p;
        form().shapePage.loadFramePicture("test.bmp");
    }
    // Takes view coordinates. The move goes first so that the pointer is already at the point
    // where the button is released.
    void click(int x, int y) {
        form().shapePage.contourViewImage.mouseMove(x, y);
        form().shapePage.contourViewImage.mouseUp(ui::MouseButton::Left, x, y);
    }
    // The frame pass alone on a white bitmap; returns the ring inset it sets.
    int frameInset() {
        // Clears the window's bitmap first, since ink from an earlier call would otherwise spoil
        // the counts. The design is gathered anew on each call, so fields changed just before it
        // take effect.
        MainWindow& f = form();
        fillRect(f.sealBitmap, {0, 0, 768, 768}, kWhite);
        CreateContext context(f.gatherDesign(), f.sealBitmap, f.glyphs, f.progress);
        orvello::drawFrame(context);
        return context.ringInset;
    }
    // The top of the traced outline, in bitmap rows.
    int outlineTop() {
        // The trace is relative to the centre of the 768-pixel bitmap, hence the 384. traceLast is
        // the index of the last point, not a count, so the end of the range is one past it. The
        // smallest y is the highest row.
        const ContourState& c = form().design.contour;
        return 384 + *std::min_element(c.traceY.begin(), c.traceY.begin() + c.traceLast + 1);
    }
};

// With a 40 mm seal on 768 pixels, one millimetre is 19.2 pixels, which rounds to 19. An inward
// frame takes that much room from the rings; an outward one lies beyond the outline and leaves the
// inset at 0.
TEST_F(Frame, ThicknessOfOneMillimetreIsNineteenPixelsAndSetsTheRingInset) {
    MainWindow& f = form();
    EXPECT_EQ(frameInset(), 19); // roundHalfEven(1 x 768 / 40)
    EXPECT_GT(inkCount(f.sealBitmap), 0);
    f.shapePage.frameOutwardCheck.setChecked(true);
    EXPECT_EQ(frameInset(), 0);
}

// Thirteen whole pictures use 13 x 110 = 1430 of the 1440 steps, which leaves 10 for a fourteenth.
// The picture is as wide as its steps and has one inked column, so each column drawn shows up as
// one separate blob.
TEST_F(Frame, TenPicturesRoundACircleAreThirteenAndTenStepsOfAFourteenth) {
    MainWindow& f = form();
    // Each picture spans 1440 div 13 = 110 steps; column c shows on step c.
    usePicture(110, 1, [](int x, int) { return x == 109; });
    frameInset();
    EXPECT_EQ(inkBlobs(f.sealBitmap), 13); // the fourteenth never reaches its last column
    // Column 9 falls on the tenth step, the last one the cut-off fourteenth picture still gets.
    usePicture(110, 1, [](int x, int) { return x == 9; });
    frameInset();
    EXPECT_EQ(inkBlobs(f.sealBitmap), 14); // but it shows its first ten
}

// The picture is one column of two rows with just the upper one inked, so the inked half of the
// band tells which way round the picture was laid.
TEST_F(Frame, ConvexFramesTurnThePictureSoItsFirstRowStaysOutside) {
    MainWindow& f = form();
    usePicture(1, 2, [](int, int y) { return y == 0; });
    // The text is followed by exit(), as when a user leaves the field, and the outline is measured
    // after that so that it has the new radius.
    f.shapePage.radiusXEdit.setText("15"); // a circle well inside the bitmap
    f.shapePage.radiusXEdit.exit();
    const int top = outlineTop();
    frameInset();
    // The band is 19 pixels deep and each picture row fills about half of it, so 3 pixels in lies
    // in row 0 and 15 pixels in lies in row 1.
    EXPECT_NE(f.sealBitmap.at(384, top + 3), kWhite); // inward: row 0 at the outline
    EXPECT_EQ(f.sealBitmap.at(384, top + 15), kWhite);
    f.shapePage.frameOutwardCheck.setChecked(true);
    frameInset();
    // Outward, the band runs from the outline up to about top - 19. Now the far half, at top - 16,
    // holds row 0, and the near half, at top - 3, holds the blank row.
    EXPECT_NE(f.sealBitmap.at(384, top - 16), kWhite); // outward: row 0 at the far edge
    EXPECT_EQ(f.sealBitmap.at(384, top - 3), kWhite);
}

// The solid one-pixel picture inks the whole band, so white pixels across a segment can only mean
// that no band was laid there.
TEST_F(Frame, APolylineGapCarriesNoBand) {
    MainWindow& f = form();
    usePicture(1, 1, [](int, int) { return true; });
    f.shapePage.polylineToolButton.click();
    click(20, 20);
    click(110, 20);
    // The right button ends the stroke at the second vertex; the next left click then starts
    // another one.
    f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Right, 110, 20);
    click(110, 110); // a new stroke: the segment to here is a gap
    click(20, 110);
    f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Right, 20, 110);
    // Vertices count from 1 here, so entry 2 is the segment from vertex 2 to vertex 3, the
    // right-hand side. The probes below rest on this numbering, hence the ASSERT.
    ASSERT_EQ(f.design.contour.segmentGap[2], 1);
    frameInset();
    const Point mid{384 + (f.design.contour.vertexX[2] + f.design.contour.vertexX[3]) / 2,
                    384 + (f.design.contour.vertexY[2] + f.design.contour.vertexY[3]) / 2};
    // The gap runs vertically, so it is probed horizontally, 25 pixels to each side. That is more
    // than the 19-pixel band, whichever side it would lie on.
    for (int dx = -25; dx <= 25; ++dx)
        EXPECT_EQ(f.sealBitmap.pixel(mid.x + dx, mid.y), kWhite) << dx;
    // For contrast, the middle of the segment from vertex 1 to vertex 2, a horizontal one that was
    // drawn.
    const Point drawn{384 + (f.design.contour.vertexX[1] + f.design.contour.vertexX[2]) / 2,
                      384 + f.design.contour.vertexY[1]};
    int ink = 0;
    for (int dy = -25; dy <= 25; ++dy)
        ink += f.sealBitmap.pixel(drawn.x, drawn.y + dy) != kWhite ? 1 : 0;
    // The full depth is 19 pixels; one is left for rounding at the edges.
    EXPECT_GE(ink, 18);
}

// The limit lies on the sum of the three channels: 0x808080 gives 3 x 128 = 384 and is still ink,
// while 0x818080 gives 385 and is not. The preview shows the same 384 as white, so the two must
// not be made to share one test for ink.
TEST_F(Frame, GreyOf384IsInkOnTheSealAndWhiteInThePreview) {
    MainWindow& f = form();
    images.files["grey.bmp"] = Bitmap(4, 4, 0x808080);
    f.shapePage.loadFramePicture("grey.bmp");
    EXPECT_EQ(f.shapePage.framePreviewImage.picture().at(10, 10), kWhite);
    frameInset();
    EXPECT_GT(inkCount(f.sealBitmap), 1000);
    images.files["light.bmp"] = Bitmap(4, 4, 0x818080);
    f.shapePage.loadFramePicture("light.bmp");
    frameInset();
    EXPECT_EQ(inkCount(f.sealBitmap), 0);
}

TEST_F(Frame, ThicknessArrowsStopAtZeroWhichDrawsNothing) {
    MainWindow& f = form();
    // The arrows move by a tenth of a millimetre, so one click down from here reaches 0 and the
    // second has to be held there.
    f.shapePage.frameThicknessEdit.setText("0,1");
    f.shapePage.frameThicknessStepper.click(ui::UpDownButton::Down);
    EXPECT_EQ(f.shapePage.frameThicknessEdit.text(), "0");
    f.shapePage.frameThicknessStepper.click(ui::UpDownButton::Down);
    EXPECT_EQ(f.shapePage.frameThicknessEdit.text(), "0");
    EXPECT_EQ(frameInset(), 0);
    EXPECT_EQ(inkCount(f.sealBitmap), 0);
    f.shapePage.frameThicknessStepper.click(ui::UpDownButton::Up);
    EXPECT_EQ(f.shapePage.frameThicknessEdit.text(), "0,1");
    // Typing gets round the arrows' lower limit, so the frame pass has to cope with a negative
    // thickness itself.
    f.shapePage.frameThicknessEdit.setText("-2"); // typed negative: no frame either
    EXPECT_EQ(frameInset(), 0);
    EXPECT_EQ(inkCount(f.sealBitmap), 0);
}

// A first Create supplies the inset and a copy of the seal to compare with, so the failing one can
// be shown to have changed neither.
TEST_F(Frame, AThicknessThatIsNotANumberStopsCreateBeforeTheFrame) {
    MainWindow& f = form();
    f.createPage.createSeal();
    const int inset = f.lastRender.ringInset;
    const Bitmap seal = f.sealBitmap;
    f.shapePage.frameThicknessEdit.setText("abc");
    // Puts a known text into the status line. Finding it there after the throw shows that the
    // failed Create wrote no progress of its own.
    f.progress.write(Stage::RingLines, 5);
    EXPECT_THROW(f.createPage.createSeal(), ConversionError);
    EXPECT_EQ(f.lastRender.ringInset, inset); // from the Create before
    EXPECT_EQ(f.sealBitmap, seal);
    EXPECT_EQ(f.statusBar.text(), "Наложение строк: 5%");
}

TEST_F(Frame, PresetsLoadTheirPictureAndSettings) {
    MainWindow& f = form();
    // The fixture already holds r1.bmp; the other presets need their pictures before they can be
    // applied.
    for (const char* name : {"r2.bmp", "r3.bmp", "r4.bmp"})
        images.files[name] = Bitmap(6, 3, kBlack);
    // The order counts: going from 4 to 2 shows that a preset also switches off the boxes the one
    // before had switched on. The stepper position is the thickness in tenths, so "1,5" goes with
    // 15.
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
        f.shapePage.framePresetStepper.setPosition(c.position);
        f.shapePage.onFramePresetStepped();
        EXPECT_EQ(f.design.framePictureFile, "r" + std::to_string(c.position) + ".bmp");
        EXPECT_EQ(f.shapePage.frameOutwardCheck.checked(), c.convex);
        EXPECT_EQ(f.shapePage.frameMitredCheck.checked(), c.uniform);
        EXPECT_EQ(f.shapePage.frameBySideLengthCheck.checked(), c.bySide);
        EXPECT_EQ(f.shapePage.frameThicknessEdit.text(), c.thickness);
        EXPECT_EQ(f.shapePage.frameThicknessStepper.position(), c.tenths);
        EXPECT_EQ(f.shapePage.framePictureCountSpin.value(), c.pictures);
    }
}

// A frame whose pictures reach past the seal's square is cut by its edge:
// the status line says so after Create, in the window's language.
TEST_F(Frame, AFrameTheSealsEdgeCutsIsNamedInTheStatusLine) {
    // On a 40 mm seal 0,5 mm is about 10 pixels and 1,5 mm about 29, so the margin round the
    // outline has room for the first outward frame but not for the second.
    MainWindow& f = form();
    const struct {
        bool outward;
        const char* thickness;
        bool cut;
    } cases[] = {
        {false, "1", false},
        {true, "0,5", false}, // within the margin round the outline
        {true, "1,5", true},
    };
    for (const auto& c : cases)
        for (const bool english : {false, true}) {
            // The flag alone is switched, without retranslating the window, because the note is
            // worded when Create runs.
            f.englishUi = english ? 1 : 0;
            f.shapePage.frameOutwardCheck.setChecked(c.outward);
            f.shapePage.frameThicknessEdit.setText(c.thickness);
            f.createPage.createSeal();
            const std::string note = f.statusBar.text();
            // Compares whether the note appears, not the whole text: where nothing is cut, the
            // status line may hold anything but this note.
            EXPECT_EQ(
                note == (english ? "The seal's edge cuts the frame" : "Край печати обрезает рамку"),
                c.cut)
                << c.thickness << ": " << note;
            EXPECT_EQ(f.lastRender.frameCut, c.cut) << c.thickness;
        }
}

// Of the preset pictures the fixture has r1.bmp alone, so the load throws. The settings must not
// be touched before the picture is in, or the design would be left with half a preset.
TEST_F(Frame, APresetWhosePictureCannotBeReadIsNotApplied) {
    MainWindow& f = form();
    f.shapePage.framePresetStepper.setPosition(3); // no r3.bmp among the pictures
    EXPECT_THROW(f.shapePage.framePresetStepper.click(ui::UpDownButton::Up), FileError);
    EXPECT_FALSE(f.shapePage.frameOutwardCheck.checked());
    EXPECT_EQ(f.shapePage.frameThicknessEdit.text(), "1");
    EXPECT_EQ(f.design.framePictureFile, "r1.bmp");
}

TEST_F(Frame, PicturesFromTheDialogOnlyWhenOneIsChosen) {
    MainWindow& f = form();
    images.files["mine.bmp"] = Bitmap(3, 3, kBlack);
    // The dialogs have no answer queued yet, which counts as cancelling and must leave the picture
    // as it was.
    f.shapePage.frameLoadButton.click(); // cancelled
    EXPECT_EQ(f.design.framePictureFile, "r1.bmp");
    dialogs.answers.push_back("mine.bmp");
    f.shapePage.frameLoadButton.click();
    EXPECT_EQ(f.design.framePictureFile, "mine.bmp");
    EXPECT_EQ(dialogs.filtersAsked.back(),
              "Картинки BMP, PNG, JPEG, SVG|*.bmp *.png *.jpg *.jpeg *.svg");
}

// Steps per picture come from a whole-number division, which gives 0 once there are more pictures
// than steps. The pass must then still use one step for each, so that it finishes and leaves ink.
TEST_F(Frame, ManyPicturesOnShortRunsStillGetAStepEach) {
    MainWindow& f = form();
    f.shapePage.framePictureCountSpin.setValue(1000);
    f.shapePage.ellipseToolButton.click();
    click(120, 90);
    frameInset(); // an ellipse: steps would be 0
    EXPECT_GT(inkCount(f.sealBitmap), 0);
    f.shapePage.rectangleToolButton.click();
    // Repeats the case for short straight sides, with the pictures shared out by side length.
    click(70, 70); // a tiny rectangle
    f.shapePage.frameBySideLengthCheck.setChecked(true);
    frameInset();
    EXPECT_GT(inkCount(f.sealBitmap), 0);
}

TEST(FrameGeometry, NormalsPointAwayFromTheCentreWithTheGivenLength) {
    // The side is chosen by where the segment lies, not by its direction: both horizontal ones run
    // left to right, yet their normals are opposite. For the diagonal, 19 / sqrt(2) = 13.4 gives
    // 13 on each axis.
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
        const Point n = outwardNormal(c.p1, c.p2, 19);
        EXPECT_EQ(n.x, c.normal.x) << c.p1.x << ',' << c.p1.y;
        EXPECT_EQ(n.y, c.normal.y) << c.p1.x << ',' << c.p1.y;
    }
}

TEST(FrameGeometry, CornersOfOffsetLines) {
    // A vertical line takes the slope dy / 0.5.
    const LineCoef vertical = lineThrough({10, 0}, {10, 5});
    // 5 / 0.5 = 10, so the line is steep rather than truly vertical. From (10, 0) it reaches y = 7
    // at x = 10.7, which is why the corner's x is checked to within 1.
    EXPECT_FLOAT_EQ(vertical.m, 10.0f);
    const LineCoef horizontal = lineThrough({0, 7}, {20, 7});
    const Point corner = lineIntersection(horizontal, vertical);
    EXPECT_EQ(corner.y, 7);
    EXPECT_NEAR(corner.x, 10, 1);
    // Parallel lines divide by 1e-5 instead of 0.
    const Point far = lineIntersection(horizontal, lineThrough({0, 8}, {20, 8}));
    // The lines are 1 apart, and 1 / 1e-5 = 100000: a far but finite point instead of a division
    // by zero.
    EXPECT_EQ(far.x, 100000);
}

} // namespace
} // namespace orvello::testing

namespace orvello::testing {
namespace {

// Create keeps the frame it painted last for the next Create. After a change
// of anything the frame is drawn from, the frame must be the one drawn
// afresh, never the one kept; unchanged, it is the kept one, the same.
TEST_F(Frame, AKeptFrameIsNeverShownForAnotherFrame) {
    images.files["a.bmp"] = Bitmap(20, 6, kBlack);
    images.files["b.bmp"] = Bitmap(20, 6, kBlack);
    // Same size as a.bmp and different in a single pixel, so a comparison of picture sizes would
    // not notice the change.
    images.files["b.bmp"].set(3, 2, kWhite);
    const struct {
        const char* change;
        void (*apply)(MainWindow&);
    } changes[] = {
        {"nothing", [](MainWindow&) {}},
        {"thickness", [](MainWindow& f) { f.shapePage.frameThicknessEdit.setText("2"); }},
        {"outward", [](MainWindow& f) { f.shapePage.frameOutwardCheck.setChecked(true); }},
        {"picture count", [](MainWindow& f) { f.shapePage.framePictureCountSpin.setValue(7); }},
        {"one picture pixel", [](MainWindow& f) { f.shapePage.loadFramePicture("b.bmp"); }},
        {"ink", [](MainWindow& f) { f.createPage.inkRedSlider.setPosition(200); }},
        {"radius",
         [](MainWindow& f) {
             f.shapePage.radiusXEdit.setText("18");
             f.shapePage.radiusXEdit.exit();
         }},
        {"rectangle",
         [](MainWindow& f) {
             f.shapePage.rectangleToolButton.click();
             f.shapePage.contourViewImage.mouseMove(116, 100);
             f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Left, 116, 100);
         }},
        {"seal size", [](MainWindow& f) { f.shapePage.sealSizeMmSpin.setValue(45); }},
    };
    for (const auto& c : changes) {
        // Each change gets a window of its own, so settings from one case cannot carry over into
        // the next.
        MainWindow f(desktop);
        f.shapePage.loadFramePicture("a.bmp");
        f.createPage.createSeal(); // the frame kept
        c.apply(f);
        const Design& design = f.gatherDesign();
        // The reference: the frame drawn directly from the changed design, with its layer
        // captured, without going through the kept frame.
        Bitmap fresh(768, 768);
        SealDrawing captured;
        CreateContext drawn(design, fresh, f.glyphs, f.progress);
        drawn.drawing = &captured;
        LayerCapture capture(drawn);
        const bool walked = drawFrame(drawn);
        capture.keep();
        // After a real change the first pass has to notice that the kept frame is out of date and
        // paint anew; the second, with the same design, may reuse that one. For "nothing" the
        // frame from Create already fits on the first pass.
        for (int pass = 0; pass < 2; ++pass) { // once painted, once as kept
            Bitmap seal(768, 768);
            SealDrawing kept;
            CreateContext context(design, seal, f.glyphs, f.progress);
            context.drawing = &kept;
            EXPECT_EQ(drawKeptFrame(context), walked) << c.change;
            EXPECT_TRUE(seal == fresh) << c.change << " " << pass;
            // Inset and cut flag are results of the pass as well, so reusing the pixels must bring
            // these back too.
            EXPECT_EQ(context.ringInset, drawn.ringInset) << c.change;
            EXPECT_EQ(context.frameCut, drawn.frameCut) << c.change;
            // The drawing keeps the frame as the layer its pass painted.
            ASSERT_EQ(kept.items.size(), captured.items.size()) << c.change;
            // The sizes were just found equal, so this one check makes index 0 valid in both
            // lists.
            if (kept.items.empty()) continue;
            const auto& layer = std::get<PaintedLayer>(kept.items[0]);
            const auto& painted = std::get<PaintedLayer>(captured.items[0]);
            EXPECT_EQ(std::tie(layer.left, layer.top, layer.width, layer.height),
                      std::tie(painted.left, painted.top, painted.width, painted.height))
                << c.change;
            // The place and size agree by now; this compares what the layer holds.
            EXPECT_TRUE(layer.cells == painted.cells) << c.change;
        }
    }
}

TEST_F(FormTest, TheFrameThicknessIsCheckedOnEnterNotWhenLeft) {
    MainWindow& f = form();
    f.shapePage.frameThicknessEdit.setText("1,"); // still being typed: nothing is said
    EXPECT_NO_THROW(f.shapePage.frameThicknessEdit.exit());
    f.shapePage.frameThicknessEdit.setText("-");
    // Written as try and catch because the test needs the exception itself: it carries the field's
    // name, from which the window finds the caption to show the user.
    try {
        f.shapePage.frameThicknessEdit.keyPress('\r');
        ADD_FAILURE() << "'-' was taken";
    } catch (const FieldError& e) {
        EXPECT_EQ(e.field(), "frameThicknessEdit");
        EXPECT_EQ(f.fieldCaption(e.field()), "Толщина рамки в мм");
    }
    // Leaving it is no act on it: the status line names it meanwhile.
    EXPECT_NO_THROW(f.shapePage.frameThicknessEdit.exit());
    // An empty field may be left without complaint too.
    f.shapePage.frameThicknessEdit.setText("");
    EXPECT_NO_THROW(f.shapePage.frameThicknessEdit.exit());
}

} // namespace
} // namespace orvello::testing
