#include "form_fixture.h"
#include "platform/raster.h"

namespace orvello::testing {
namespace {

using CreateAndPreview = FormTest;

TEST_F(CreateAndPreview, CreateStartsFromWhiteAndShowsTheFinishingButtons) {
    TForm1& f = form();
    f.Edit9.setText("0");           // no frame
    f.Edit34.setText("0");          // no outline ring
    f.CheckBox28.setChecked(false); // and no centre picture
    fillRect(f.Image6, {0, 0, 768, 768}, kBlack);
    f.StatusBar1.setText("something");
    f.SpeedButton31.setVisible(true);
    f.SpeedButton2.click();
    for (int y = 0; y < 768; y += 7)
        for (int x = 0; x < 768; x += 5)
            ASSERT_EQ(f.Image6.at(x, y), kWhite) << x << "," << y;
    // Ink of an earlier seal on the last row and column does not survive.
    EXPECT_EQ(f.Image6.at(767, 767), kWhite);
    EXPECT_EQ(f.Image6.at(767, 5), kWhite);
    EXPECT_EQ(f.Image6.at(5, 767), kWhite);
    EXPECT_EQ(f.Image5.picture().at(10, 10), kWhite);
    EXPECT_TRUE(f.SpeedButton15.visible());
    EXPECT_TRUE(f.N4.enabled());
    EXPECT_FALSE(f.SpeedButton31.visible());
    EXPECT_EQ(f.StatusBar1.text(), "");
}

TEST_F(CreateAndPreview, CreatingTwiceGivesTheSameBitmap) {
    TForm1& f = form();
    f.SpeedButton2Click();
    const Bitmap first = f.Image6;
    f.Image6.set(100, 100, kBlack);
    f.SpeedButton2Click();
    EXPECT_EQ(f.Image6, first);
}

TEST_F(CreateAndPreview, ZoomShowsA149PixelWindowAtTheScrollPositions) {
    TForm1& f = form();
    f.SpeedButton2Click();
    f.Image6.set(617, 617, kBlack);
    f.Image6.set(765, 700, kBlack);
    f.Image6.set(766, 700, kBlack);
    f.SpeedButton15.click();
    EXPECT_EQ(f.SpeedButton15.caption(), "-");
    EXPECT_TRUE(f.ScrollBar1.visible());
    f.ScrollBar1.setPosition(617);
    f.ScrollBar2.setPosition(700); // held at the maximum 617
    EXPECT_EQ(f.ScrollBar2.position(), 617);
    const Bitmap& shown = f.Image5.picture();
    EXPECT_EQ(shown.at(0, 0), kBlack);
    EXPECT_EQ(shown.at(148, 83), kBlack); // pixel 765
    EXPECT_EQ(shown.at(149, 83), kWhite); // 766 is never shown 1:1
    f.SpeedButton15.click();
    EXPECT_EQ(f.SpeedButton15.caption(), "+");
    EXPECT_FALSE(f.ScrollBar2.visible());
    EXPECT_EQ(f.ScrollBar1.position(), 617);
}

TEST_F(CreateAndPreview, UndoRestoresPixels0To766AndLeavesTheLastRowAndColumn) {
    TForm1& f = form();
    f.SpeedButton2Click();
    f.Image6.set(10, 10, kBlack);
    f.undos();
    EXPECT_TRUE(f.SpeedButton31.visible());
    fillRect(f.Image6, {0, 0, 768, 768}, 0x00FF00);
    f.SpeedButton31.click();
    EXPECT_FALSE(f.SpeedButton31.visible());
    EXPECT_EQ(f.Image6.at(10, 10), kBlack);
    EXPECT_EQ(f.Image6.at(766, 766), kWhite);
    EXPECT_EQ(f.Image6.at(767, 5), 0x00FF00u);
    EXPECT_EQ(f.Image6.at(5, 767), 0x00FF00u);
}

TEST_F(CreateAndPreview, ProgressWriterTouchesTheStatusLineOnlyOnAChange) {
    TForm1& f = form();
    int repaints = 0;
    f.StatusBar1.onRepaint = [&] { ++repaints; };
    for (int i = 0; i < 1000; ++i)
        f.progress.write(Stage::RingLines, i / 100);
    EXPECT_EQ(repaints, 10);
    EXPECT_EQ(f.StatusBar1.text(), "Наложение строк: 9%");
    f.StatusBar1.setText("X=1 mm    Y=2 mm");
    f.progress.write(Stage::RingLines, 9); // the line was overwritten meanwhile
    EXPECT_EQ(f.StatusBar1.text(), "Наложение строк: 9%");
    f.EnglishUi = 1;
    f.progress.write(Stage::Export, 3);
    EXPECT_EQ(f.StatusBar1.text(), "Сохранение печати: 3%");
    f.progress.write(Stage::Frame, 3);
    EXPECT_EQ(f.StatusBar1.text(), "Making of frame: 3%");
}

} // namespace
} // namespace orvello::testing
