// The finishing steps through the form: colour, pad, effects, sheet, print.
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
    EXPECT_EQ(printer.printed[0].side, 944);
    EXPECT_EQ(printer.printed[0].x, 3071);
    EXPECT_EQ(printer.printed[0].y, 4961);
    EXPECT_EQ(printer.printed[0].from.right, 768);
}

} // namespace
} // namespace orvello::testing
