// The finishing steps through the form: colour, pad, effects, sheet, print.
#include "app/print_layout.h"
#include "form_fixture.h"

namespace orvello::testing {
namespace {

using Finishing = FormTest;

TEST_F(Finishing, TheTrackBarsColourTheInkTheSwatchAndTheCross) {
    MainWindow& f = form();
    f.createPage.inkRedSlider.setPosition(252);
    f.createPage.inkGreenSlider.setPosition(252);
    f.createPage.inkBlueSlider.setPosition(254);
    EXPECT_EQ(f.design.inkColour, 0xFEFCFCu);
    EXPECT_EQ(f.createPage.inkSwatchShape.brushColour(), 0xFEFCFCu);
    EXPECT_EQ(f.createPage.sheetCrossVerticalShape.penColour(), 0xFEFCFCu);
    EXPECT_EQ(f.createPage.sheetCrossHorizontalShape.penColour(), 0xFEFCFCu);
}

TEST_F(Finishing, ThePadSetsTheStepsAndAutoKeepsThem) {
    MainWindow& f = form();
    f.createPage.chordBiasUpLeftButton.click();
    EXPECT_EQ(f.design.chordBiasDx, -1);
    EXPECT_EQ(f.design.chordBiasDy, -1);
    f.createPage.chordBiasDownRightButton.click();
    EXPECT_EQ(f.design.chordBiasDx, 1);
    EXPECT_EQ(f.design.chordBiasDy, 1);
    f.createPage.createSeal();
    const Bitmap clean = f.sealBitmap;
    f.createPage.finishing.random.seed(7);
    f.createPage.autoAgeButton.click();
    EXPECT_EQ(f.design.chordBiasDx, 1);
    EXPECT_EQ(f.design.chordBiasDy, 1);
    EXPECT_NE(f.sealBitmap, clean);
    f.createPage.undoButton.click(); // one Undo takes back both passes
    for (int y = 0; y < 767; y += 3)
        for (int x = 0; x < 767; x += 3)
            ASSERT_EQ(f.sealBitmap.at(x, y), clean.at(x, y)) << x << ',' << y;
}

TEST_F(Finishing, EffectsCanBeUndoneAndReportProgress) {
    MainWindow& f = form();
    f.createPage.createSeal();
    int repaints = 0;
    std::string first;
    f.statusBar.onRepaint = [&] {
        if (++repaints == 1) first = f.statusBar.text();
    };
    f.createPage.smudgeButton.click();
    EXPECT_TRUE(f.createPage.undoButton.visible());
    EXPECT_EQ(first, "Коррекция печати: 0%");
    EXPECT_EQ(f.statusBar.text(), "");
    for (ui::Button* effect :
         {&f.createPage.scratchButton, &f.createPage.hollowButton, &f.createPage.rotateButton}) {
        f.createPage.undoButton.click();
        effect->click();
        EXPECT_TRUE(f.createPage.undoButton.visible());
    }
    f.createPage.undoButton.click();
    EXPECT_FALSE(f.createPage.undoButton.visible()); // nothing left to undo
    f.createPage.recolourButton.click();             // recolouring is undone alike
    EXPECT_TRUE(f.createPage.undoButton.visible());
}

// Every finishing step, from a fixed seed, as the buttons do it.
void ageByHand(MainWindow& w) {
    CreatePage& page = w.createPage;
    page.finishing.random.seed(11);
    page.chordBiasRightButton.click();
    page.smudgeButton.click();
    page.scratchButton.click();
    page.autoAgeButton.click();
    page.rotationAngleSpin.setValue(17);
    page.rotateButton.click();
    page.hollowButton.click();
    page.inkRedSlider.setPosition(200);
    page.recolourButton.click();
    page.inkRedSlider.setPosition(0);
}

void createWithText(MainWindow& w, const std::string& text) {
    w.ringLinesPage.ringUpperText1Edit.setText(text);
    w.storeAllLinePages();
    w.createPage.createSeal();
}

// The steps are kept with their settings and the generator as they found
// it: a Create draws the seal afresh and finishes it again the same way.
TEST_F(Finishing, CreateFinishesTheSealAgainAsItWasFinished) {
    MainWindow& f = form();
    createWithText(f, "ROMASHKA");
    const Bitmap clean = f.sealBitmap;
    ageByHand(f);
    const Bitmap aged = f.sealBitmap;
    EXPECT_NE(aged, clean);
    f.createPage.createSeal();
    EXPECT_EQ(f.sealBitmap, aged);

    // A new text keeps the ageing: the same as ageing the new text by hand.
    createWithText(f, "LIMITED");
    MainWindow byHand(desktop);
    createWithText(byHand, "LIMITED");
    ageByHand(byHand);
    EXPECT_EQ(f.sealBitmap, byHand.sealBitmap);
}

TEST_F(Finishing, UndoneStepsDoNotComeBackWithCreate) {
    MainWindow& f = form();
    createWithText(f, "ROMASHKA");
    f.createPage.finishing.random.seed(5);
    f.createPage.smudgeButton.click();
    const Bitmap smudged = f.sealBitmap;
    f.createPage.scratchButton.click();
    f.createPage.recolourButton.click();
    f.createPage.undoButton.click();
    f.createPage.undoButton.click();
    EXPECT_EQ(f.createPage.finishing.steps.size(), 1u);
    f.createPage.createSeal();
    EXPECT_EQ(f.sealBitmap, smudged);
}

TEST_F(Finishing, TheStepsAreListedAndARemovedOneLeavesTheSeal) {
    MainWindow& f = form();
    createWithText(f, "ROMASHKA");
    f.createPage.finishing.random.seed(9);
    f.createPage.smudgeButton.click();
    f.createPage.rotationAngleSpin.setValue(-5);
    f.createPage.rotateButton.click();
    using Lines = std::vector<std::string>;
    EXPECT_EQ(f.createPage.finishingStepsList.items(), (Lines{"Размазать", "Поворот -5°"}));

    f.createPage.finishingStepsList.removeClicked(0);
    EXPECT_EQ(f.createPage.finishingStepsList.items(), (Lines{"Поворот -5°"}));
    MainWindow byHand(desktop);
    createWithText(byHand, "ROMASHKA");
    byHand.createPage.rotationAngleSpin.setValue(-5);
    byHand.createPage.rotateButton.click();
    EXPECT_EQ(f.sealBitmap, byHand.sealBitmap);
}

// The ink is part of the "Цвет" step: moving the sliders leaves the seal,
// "Цвет" recolours it, and taking the step back (undo, or the step list)
// gives back the ink it replaced, in the seal and in the sliders alike.
TEST_F(Finishing, TheColourStepTakesItsInkBackWithIt) {
    MainWindow& f = form();
    createWithText(f, "ROMASHKA");
    const Bitmap black = f.sealBitmap;
    const auto blue = [&f] {
        f.createPage.inkRedSlider.setPosition(0);
        f.createPage.inkBlueSlider.setPosition(200);
    };
    const Colour blueInk = 200U << 16;
    blue();
    EXPECT_EQ(f.sealBitmap, black); // chosen, not yet applied
    f.createPage.recolourButton.click();
    ASSERT_NE(f.sealBitmap, black);
    EXPECT_EQ(f.design.inkColour, blueInk);

    f.undoAction.click();
    EXPECT_EQ(f.sealBitmap, black);
    EXPECT_EQ(f.design.inkColour, kBlack);
    EXPECT_EQ(f.createPage.inkBlueSlider.position(), 0);
    f.redoAction.click();
    EXPECT_EQ(f.design.inkColour, blueInk);
    EXPECT_NE(f.sealBitmap, black);

    f.createPage.finishingStepsList.removeClicked(0);
    EXPECT_TRUE(f.createPage.finishing.steps.empty());
    EXPECT_EQ(f.design.inkColour, kBlack);
    EXPECT_EQ(f.sealBitmap, black);

    // Two recolourings: the later one now replaces what the first did.
    blue();
    f.createPage.recolourButton.click();
    f.createPage.inkGreenSlider.setPosition(100);
    f.createPage.recolourButton.click();
    f.createPage.finishingStepsList.removeClicked(0);
    EXPECT_EQ(f.design.inkColour, blueInk | 100U << 8);
    f.createPage.finishingStepsList.removeClicked(0);
    EXPECT_EQ(f.design.inkColour, kBlack);
    EXPECT_EQ(f.sealBitmap, black);
}

TEST_F(Finishing, ClicksOnTheSheetPlaceTheSeal) {
    MainWindow& f = form();
    const struct {
        int x, y, xmm, ymm;
    } cases[] = {{0, 0, 0, 0}, {62, 81, 206, 270}, {1, 1, 3, 3}, {45, 69, 150, 230}};
    for (const auto& c : cases) {
        f.createPage.sheetPlacementPanel.mouseUp(ui::MouseButton::Right, c.x, c.y);
        EXPECT_EQ(f.createPage.finishing.sheetXMm, c.xmm);
        EXPECT_EQ(f.createPage.finishing.sheetYMm, c.ymm);
    }
    // The sheet says where the seal's centre prints, away from the cross.
    EXPECT_EQ(f.createPage.sheetPlacementPanel.note(), "150 × 230 мм");
    EXPECT_TRUE(f.createPage.sheetPlacementPanel.noteOnTop());
    f.englishUi = 1;
    f.applyEnglishTexts();
    EXPECT_EQ(f.createPage.sheetPlacementPanel.note(), "150 × 230 mm");
    EXPECT_EQ(f.createPage.sheetCrossVerticalShape.place().left, 45);
    EXPECT_EQ(f.createPage.sheetCrossVerticalShape.place().top, 65);
    EXPECT_EQ(f.createPage.sheetCrossHorizontalShape.place().left, 41);
    EXPECT_EQ(f.createPage.sheetCrossHorizontalShape.place().top, 69);
}

TEST_F(Finishing, PrintingPutsTheSealAtItsTrueSizeAndPlace) {
    MainWindow& f = form();
    f.createPage.printButton.click(); // cancelled: nothing printed
    EXPECT_TRUE(printer.printed.empty());
    printer.page = PrintPage{4961, 7016, 600};
    f.createPage.printButton.click();
    ASSERT_EQ(printer.printed.size(), 1u);
    const Rect on = printer.printed[0].on;
    EXPECT_EQ(on, (Rect{3071, 4961, 3071 + 944, 4961 + 944}));
    EXPECT_EQ(printer.printed[0].from.right, 768);
}

// Today's seal prints at twice the window's resolution, drawn again rather
// than enlarged; the classic seal and a seal not yet created print as shown.
TEST_F(Finishing, TodaysSealPrintsFinerThanTheWindow) {
    MainWindow& f = form();
    printer.page = PrintPage{4961, 7016, 600};
    f.ringParamsPage.ringClassicLayoutCheck.setChecked(false);
    f.createPage.printButton.click();
    f.createPage.createSeal();
    f.createPage.printButton.click();
    f.ringParamsPage.ringClassicLayoutCheck.setChecked(true);
    f.createPage.createSeal();
    f.createPage.printButton.click();
    ASSERT_EQ(printer.printed.size(), 3u);
    EXPECT_EQ(printer.printed[0].bitmap.width(), 768);
    const auto& fine = printer.printed[1];
    EXPECT_EQ(fine.bitmap.width(), 1536);
    EXPECT_EQ(fine.from, (Rect{0, 0, 1536, 1536}));
    EXPECT_EQ(fine.on, printer.printed[2].on); // the same place and size
    EXPECT_EQ(printer.printed[2].bitmap, f.sealBitmap);
}

// A printer that prints the 100 mm rulers 101 mm across and 99.5 mm down
// gets the seal and its place shrunk and grown to match, and keeps that.
TEST_F(Finishing, TheMeasuredRulersCorrectWhatPrints) {
    MainWindow& f = form();
    printer.page = PrintPage{4961, 7016, 600};
    printer.measured = {PrintCorrection{101, 99.5}, std::nullopt};
    f.calibratePrinterAction.click();
    EXPECT_EQ(printer.offered.at(0), PrintCorrection{});
    f.createPage.printButton.click();
    const Rect on = printer.printed.at(0).on;
    // 40 mm (767 of 768 pixels) at 600 dpi is 943.7 dots; 150 and 230 mm.
    EXPECT_EQ(on.width(), 934);
    EXPECT_EQ(on.height(), 948);
    EXPECT_NEAR(on.left + on.width() / 2.0, 150 / 25.4 * 600 * 100 / 101, 1);
    EXPECT_NEAR(on.top + on.height() / 2.0, 230 / 25.4 * 600 * 100 / 99.5, 1);

    MainWindow next(desktop); // kept: offered again, and cancelling keeps it
    next.calibratePrinterAction.click();
    EXPECT_EQ(printer.offered.at(1), (PrintCorrection{101, 99.5}));
    EXPECT_EQ(keptPrintCorrection(desktop.settings()), (PrintCorrection{101, 99.5}));
}

TEST_F(Finishing, SealPlacementFollowsTheRulersWithinReason) {
    const PrintPage page{4961, 7016, 600};
    const struct {
        PrintCorrection measured;
        long long width, height;
    } cases[] = {
        {{100, 100}, 944, 944},
        {{102, 98}, 925, 963},
        {{50, 300}, 944, 944}, // no printer is that far out: taken as a slip
    };
    for (const auto& c : cases) {
        const Rect on = sealOnPage(page, 40, 150, 230, c.measured);
        EXPECT_EQ(on.width(), c.width) << c.measured.rulerXMm;
        EXPECT_EQ(on.height(), c.height) << c.measured.rulerYMm;
    }
}

} // namespace
} // namespace orvello::testing
