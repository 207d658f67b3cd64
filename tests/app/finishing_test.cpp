// The finishing steps through the form: colour, pad, effects, sheet, print.
#include "form_fixture.h"

namespace orvello::testing {
namespace {

using Finishing = FormTest;

TEST_F(Finishing, TheTrackBarsColourTheInkTheSwatchAndTheCross) {
    TForm1& f = form();
    f.TrackBar2.setPosition(252);
    f.TrackBar3.setPosition(252);
    f.TrackBar4.setPosition(254);
    EXPECT_EQ(f.finishing.InkColour, 0xFEFCFCu);
    EXPECT_EQ(f.Shape1.brushColour(), 0xFEFCFCu);
    EXPECT_EQ(f.Shape6.penColour(), 0xFEFCFCu);
    EXPECT_EQ(f.Shape7.penColour(), 0xFEFCFCu);
}

TEST_F(Finishing, ThePadSetsTheStepsAndAutoKeepsThem) {
    TForm1& f = form();
    f.SpeedButton26.click();
    EXPECT_EQ(f.finishing.SmudgeDx, -1);
    EXPECT_EQ(f.finishing.SmudgeDy, -1);
    f.SpeedButton18.click();
    EXPECT_EQ(f.finishing.SmudgeDx, 1);
    EXPECT_EQ(f.finishing.SmudgeDy, 1);
    f.SpeedButton2Click();
    const Bitmap clean = f.Image6;
    f.finishing.random.seed(7);
    f.SpeedButton29.click();
    EXPECT_EQ(f.finishing.SmudgeDx, 1);
    EXPECT_EQ(f.finishing.SmudgeDy, 1);
    EXPECT_NE(f.Image6, clean);
    f.SpeedButton31.click(); // one Undo takes back both passes
    for (int y = 0; y < 767; y += 3)
        for (int x = 0; x < 767; x += 3)
            ASSERT_EQ(f.Image6.at(x, y), clean.at(x, y)) << x << ',' << y;
}

TEST_F(Finishing, EffectsTakeAnUndoCopyAndReportProgress) {
    TForm1& f = form();
    f.SpeedButton2Click();
    int repaints = 0;
    std::string first;
    f.StatusBar1.onRepaint = [&] {
        if (++repaints == 1) first = f.StatusBar1.text();
    };
    f.SpeedButton27.click();
    EXPECT_TRUE(f.SpeedButton31.visible());
    EXPECT_EQ(first, "Коррекция печати: 0%");
    EXPECT_EQ(f.StatusBar1.text(), "");
    for (ui::Button* effect : {&f.SpeedButton28, &f.SpeedButton30, &f.SpeedButton17}) {
        f.SpeedButton31.click();
        effect->click();
        EXPECT_TRUE(f.SpeedButton31.visible());
    }
    f.SpeedButton31.click();
    f.SpeedButton16.click(); // recolouring takes no copy
    EXPECT_FALSE(f.SpeedButton31.visible());
}

TEST_F(Finishing, ClicksOnTheSheetPlaceTheSeal) {
    TForm1& f = form();
    const struct {
        int x, y, xmm, ymm;
    } cases[] = {{0, 0, 0, 0}, {62, 81, 206, 270}, {1, 1, 3, 3}, {45, 69, 150, 230}};
    for (const auto& c : cases) {
        f.Panel1.mouseUp(ui::MouseButton::Right, c.x, c.y);
        EXPECT_EQ(f.finishing.SheetXmm, c.xmm);
        EXPECT_EQ(f.finishing.SheetYmm, c.ymm);
    }
    EXPECT_EQ(f.Shape6.place().left, 45);
    EXPECT_EQ(f.Shape6.place().top, 65);
    EXPECT_EQ(f.Shape7.place().left, 41);
    EXPECT_EQ(f.Shape7.place().top, 69);
}

TEST_F(Finishing, PrintingPutsTheSealAtItsTrueSizeAndPlace) {
    TForm1& f = form();
    f.SpeedButton32.click(); // cancelled: nothing printed
    EXPECT_TRUE(printer.printed.empty());
    printer.page = PrintPage{4961, 7016, 600};
    f.SpeedButton32.click();
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed[0].side, 944);
    EXPECT_EQ(printer.printed[0].x, 3071);
    EXPECT_EQ(printer.printed[0].y, 4961);
    EXPECT_EQ(printer.printed[0].from.right, 768);
}

} // namespace
} // namespace orvello::testing
