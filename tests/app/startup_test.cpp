/*
 * Checks what the main window holds once it has been built: design numbers, line tables, edit
 * fields, font boxes and pictures, then how the start dialog hands over to it. The first call of
 * form() builds the window, so a test that needs another decimal separator or a missing picture
 * arranges that before calling it. Later tests put a StartDialog over the same window and continue
 * in English or Russian, which sets the language and shows the window. The last test leaves the
 * window aside and checks the seeded random source.
 */
#include "app/english_table.h"
#include "form_fixture.h"

namespace orvello::testing {
namespace {

using StartUp = FormTest;

// The window is built hidden and without failures. The numbers below hang together, so a change to
// the seal size, the view size or the start radius moves several of them at once.
TEST_F(StartUp, PutsTheWholeDesignStateInPlace) {
    MainWindow& f = form();
    EXPECT_TRUE(f.startupFailures().empty());
    EXPECT_FALSE(f.visible());
    // The tables go in quarter degrees, scaled by 1000: entry 1 is the sine of 0.25 degrees, 4.36
    // cut to 4, entry 360 is 90 degrees and entry 720 is 180 degrees.
    EXPECT_EQ(f.trig.sine[1], 4);
    EXPECT_EQ(f.trig.sine[360], 1000);
    EXPECT_EQ(f.trig.cosine[720], -1000);
    EXPECT_EQ(f.design.geometry.sealPx, 768);
    EXPECT_EQ(f.design.geometry.sealMm, 40);
    EXPECT_DOUBLE_EQ(f.design.geometry.viewScale, 768.0 / 132);
    EXPECT_EQ(f.design.contour.kind, ShapeCode::Circle);
    EXPECT_EQ(f.design.contour.shapeTool, ShapeCode::NoShape);
    // A full turn in quarter degrees is 4 * 360 = 1440 steps, so the last index is 1439.
    EXPECT_EQ(f.design.contour.traceLast, 1439);
    // 768 pixels over 40 mm make 19.2 pixels a millimetre, so 367 pixels are 19.11 mm, shown as
    // 19,1 in the radius fields.
    EXPECT_EQ(f.design.contour.radiusXPx, 367);
    EXPECT_EQ(f.shapePage.radiusXEdit.text(), "19,1");
    EXPECT_EQ(f.shapePage.radiusYEdit.text(), "19,1");
    EXPECT_EQ(f.ringParamsPage.ringLetterSpacingEdit.text(), "0,1");
    EXPECT_EQ(f.centrePage.innerRingThicknessEdit.text(), "0,2");
    EXPECT_EQ(f.design.emblemFile, "rusgerb.bmp");
    EXPECT_EQ(f.design.framePictureFile, "r1.bmp");
    // This corner lies far outside the circle of 367 pixels round the centre at 384, so it must be
    // blank paper.
    EXPECT_EQ(f.sealBitmap.pixel(766, 766), kWhite);
    EXPECT_EQ(f.createPage.sheetCrossVerticalShape.place().left, 45);
    EXPECT_EQ(f.createPage.sheetCrossVerticalShape.place().top, 65);
    EXPECT_EQ(f.createPage.sheetCrossHorizontalShape.place().left, 41);
    EXPECT_EQ(f.createPage.sheetCrossHorizontalShape.place().top, 69);
    // The view is 132 pixels wide with its centre at 66. The radius of 367 seal pixels divided by
    // the view scale of 5.82 gives 63, so the circle's leftmost point is at x = 3.
    EXPECT_EQ(f.shapePage.contourViewImage.picture().at(66 - 63, 66),
              kBlack); // the start circle, drawn
}

TEST_F(StartUp, RadiusFieldsFollowADotLocale) {
    // Must come before the first form() call, because the fields get their text while the window
    // is being built.
    setDecimalSeparator('.');
    EXPECT_EQ(form().shapePage.radiusXEdit.text(), "19.1");
    EXPECT_EQ(form().ringParamsPage.ringIndentAbove1Edit.text(), "0.2");
}

TEST_F(StartUp, LineTablesAndPagesHoldTheirStartValues) {
    MainWindow& f = form();
    // The line tables are read from index 1 to 50, matching the numbers shown on the pages.
    for (int k = 1; k <= 50; ++k) {
        const RingLine& ring = f.design.lines.ringLines[k];
        EXPECT_EQ(ring.font[0], "Arial");
        EXPECT_EQ(ring.font[1], "Arial");
        EXPECT_EQ(ring.pointSize[1], 30);
        EXPECT_DOUBLE_EQ(ring.indentBelowMm, 0.1);
        // Only the first ring starts with a gap above it; from ring 2 on it is zero, and the page
        // shows that as a plain 0 without decimals.
        EXPECT_DOUBLE_EQ(ring.indentAboveMm, k == 1 ? 0.2 : 0.0);
        EXPECT_EQ(f.design.lines.centreLines[k].font, "Arial");
        EXPECT_EQ(f.design.lines.centreLines[k].pointSize, 30);
    }
    EXPECT_EQ(f.ringLinesPage.ringUpperNumber1Label.caption(), "1:");
    EXPECT_EQ(f.ringLinesPage.ringLowerNumber3Label.caption(), "3:");
    EXPECT_EQ(f.ringParamsPage.ringParamsNumber3Label.caption(), "3:");
    EXPECT_EQ(f.centrePage.centreNumber3Label.caption(), "3:");
    EXPECT_EQ(f.ringLinesPage.ringLowerFont1Combo.text(), "Arial");
    EXPECT_EQ(f.ringLinesPage.ringLowerSize3Spin.value(), 30);
    EXPECT_EQ(f.ringParamsPage.ringIndentAbove1Edit.text(), "0,2");
    EXPECT_EQ(f.ringParamsPage.ringIndentAbove2Edit.text(), "0");
    EXPECT_EQ(f.ringParamsPage.ringIndentBelow3Edit.text(), "0,1");
    EXPECT_EQ(f.ringParamsPage.ringIndentBelow3Stepper.position(), 1);
    EXPECT_EQ(f.ringParamsPage.ringStar1Edit.text(), "*");
    EXPECT_EQ(f.ringParamsPage.ringStar1Edit.font().face, "Symbol");
    EXPECT_EQ(f.ringLinesPage.ringUpperText1Edit.font().face, "Arial");
}

// Filling a box with the installed families must not disturb its chosen font: each box checked
// holds the full sorted list and still shows Arial.
TEST_F(StartUp, FontBoxesListEveryFamilyAndKeepArial) {
    MainWindow& f = form();
    const std::vector<std::string> sorted{"Arial", "DejaVu Sans", "Liberation Serif"};
    for (ui::ComboBox* box :
         {&f.ringLinesPage.ringUpperFont1Combo, &f.ringLinesPage.ringLowerFont3Combo,
          &f.centrePage.centreFont1Combo, &f.centrePage.centreFont3Combo}) {
        EXPECT_EQ(box->items(), sorted);
        EXPECT_EQ(box->text(), "Arial");
    }
}

TEST_F(StartUp, MissingPictureIsReportedOnceAndEveryLaterStepStillRuns) {
    // Taken away before form() builds the window, so the loading of the frame picture fails during
    // the start itself.
    images.files.erase("r1.bmp");
    MainWindow& f = form();
    ASSERT_EQ(f.startupFailures().size(), 1u);
    EXPECT_NE(f.startupFailures()[0].find("r1.bmp"), std::string::npos);
    EXPECT_EQ(f.design.framePictureFile, ""); // the design names only what it shows
    // The checks from here on sample separate parts of the start state, such as geometry, tables,
    // font boxes and fields, to show that one failure does not cut the rest short.
    EXPECT_EQ(f.design.geometry.sealPx, 768);
    EXPECT_EQ(f.trig.cosine[720], -1000);
    EXPECT_EQ(f.design.contour.traceLast, 1439);
    EXPECT_EQ(f.design.lines.ringLines[50].pointSize[0], 30);
    EXPECT_EQ(f.ringLinesPage.ringUpperFont1Combo.items().size(), 3u);
    EXPECT_EQ(f.shapePage.radiusYEdit.text(), "19,1");
    EXPECT_EQ(f.centrePage.innerRingThicknessEdit.text(), "0,2");
}

// A design saved afterwards must name the pictures the seal shows.
TEST_F(StartUp, AnUnreadablePictureKeepsThePreviousPictureAndItsName) {
    MainWindow& f = form();
    const Bitmap thumbnail = f.centrePage.emblemThumbnailImage.picture();
    const Bitmap preview = f.shapePage.framePreviewImage.picture();
    // One row for each picture the design holds, so both loaders keep the same rule. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    const struct {
        void (*load)(MainWindow&, const std::string&);
        std::string (*name)(MainWindow&);
        const Bitmap& (*picture)(MainWindow&);
    } cases[] = {
        {[](MainWindow& t, const std::string& n) { t.centrePage.loadEmblem(n); },
         [](MainWindow& t) { return t.design.emblemFile; },
         [](MainWindow& t) -> const Bitmap& { return t.design.emblemBitmap; }},
        {[](MainWindow& t, const std::string& n) { t.shapePage.loadFramePicture(n); },
         [](MainWindow& t) { return t.design.framePictureFile; },
         [](MainWindow& t) -> const Bitmap& { return t.design.framePictureBitmap; }},
    };
    for (const auto& c : cases) {
        // Name and picture are copied before the load. The picture getter returns a reference into
        // the design, and comparing through it afterwards would compare the bitmap with itself.
        const std::string name = c.name(f);
        const Bitmap picture = c.picture(f);
        // Caught by hand instead of with EXPECT_THROW because the message has to name the file
        // that could not be read.
        try {
            c.load(f, "gone.bmp");
            ADD_FAILURE() << "an unreadable picture must be reported";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("gone.bmp"), std::string::npos);
        }
        EXPECT_EQ(c.name(f), name);
        EXPECT_EQ(c.picture(f), picture);
    }
    // The small pictures on the pages must stay in step with the design, so a failed load leaves
    // them alone too.
    EXPECT_EQ(f.centrePage.emblemThumbnailImage.picture(), thumbnail);
    EXPECT_EQ(f.shapePage.framePreviewImage.picture(), preview);
}

// The dialog registers itself with the window when built and must withdraw when destroyed at the
// end of the inner block, or the window would keep a dangling pointer.
TEST_F(StartUp, TheMainWindowForgetsAStartDialogThatIsGone) {
    MainWindow& f = form();
    {
        StartDialog start(f);
        EXPECT_EQ(f.startDialog, &start);
    }
    EXPECT_EQ(f.startDialog, nullptr);
    f.show(); // would hide a dialog that no longer exists
    EXPECT_TRUE(f.visible());
}

TEST_F(StartUp, ContinueTranslatesEveryRowOfTheEnglishTable) {
    MainWindow& f = form();
    StartDialog start(f);
    start.continueInEnglish();
    EXPECT_EQ(f.englishUi, 1);
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(start.visible());
    for (const EnglishText& row : englishTable()) {
        ui::Control* c = f.find(row.control);
        // ASSERT rather than EXPECT, since the control is dereferenced just below; a row naming an
        // unknown control stops the test here.
        ASSERT_NE(c, nullptr) << row.control;
        std::string shown;
        switch (row.property) {
        case Property::Hint:
            shown = c->hint();
            break;
        case Property::Filter:
            // The cast to a reference throws for a control that is not a file dialog, so a row
            // with the wrong property fails the test.
            shown = dynamic_cast<ui::FileDialog&>(*c).filter();
            break;
        case Property::Caption:
            // Captions are read through the concrete control types. A type not tried here leaves
            // the text empty, and the comparison after the switch then fails for a row that has a
            // text.
            if (auto* l = dynamic_cast<ui::Label*>(c)) shown = l->caption();
            if (auto* b = dynamic_cast<ui::CheckBox*>(c)) shown = b->caption();
            if (auto* b = dynamic_cast<ui::Button*>(c)) shown = b->caption();
            if (auto* p = dynamic_cast<ui::Panel*>(c)) shown = p->caption();
            if (auto* m = dynamic_cast<ui::MenuItem*>(c)) shown = m->caption();
            break;
        }
        EXPECT_EQ(shown, row.text) << row.control;
    }
    // The loop compares the window with the table itself; these literal words also catch a wrong
    // text in the table.
    EXPECT_EQ(f.pageTabs.captions()[2], "Center of stamp");
    EXPECT_EQ(f.bannerImage.picture(), f.englishBannerBitmap);
    EXPECT_EQ(f.ringLinesPage.ringBoldColumnLabel.caption(), "Bold:");
    EXPECT_EQ(f.createPage.undoButton.caption(), "Undo");
}

TEST_F(StartUp, ProdolzhitLeavesTheRussianWindowUntouched) {
    MainWindow& f = form();
    StartDialog start(f);
    const Bitmap banner = f.bannerImage.picture();
    start.continueInRussian();
    EXPECT_EQ(f.englishUi, 0);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.ringLinesPage.ringUpperHeadingLabel.caption(), "Верхние строки:");
    EXPECT_EQ(f.pageTabs.captions()[2], "Центр печти");
    EXPECT_EQ(f.loadDesignDialog.filter(),
              "Дизайны печатей|*.orvello *.o70|Дизайн Orvello|*.orvello|Файл параметров|*.o70");
    EXPECT_EQ(f.bannerImage.picture(), banner);
}

// Each of the three ways out adds one to the count. The design is unmodified, so none of them has
// a reason to ask about saving.
TEST_F(StartUp, ClosingEitherWindowOrExitEndsTheProgram) {
    MainWindow& f = form();
    StartDialog start(f);
    start.onStartDialogClosed();
    f.onWindowClosed();
    f.exitAction.click();
    EXPECT_EQ(programEnded, 3);
}

TEST(RandomSource, DrawsUniformIntegersBelowItsBoundRepeatablyForASeed) {
    RandomSource a;
    RandomSource b;
    a.seed(7);
    b.seed(7);
    // Both sources are drawn from in step, so equal seeds must give the same sequence and not just
    // the same first number.
    for (int i = 0; i < 200; ++i) {
        const int n = a.below(5);
        EXPECT_EQ(n, b.below(5));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 5);
    }
    // No integer from 0 up lies below a bound of 0; the answer is then 0.
    EXPECT_EQ(a.below(0), 0);
}

} // namespace
} // namespace orvello::testing
