#include "form_fixture.h"
#include "platform/raster.h"

namespace orvello::testing {
namespace {

using CreateAndPreview = FormTest;

TEST_F(CreateAndPreview, CreateStartsFromWhiteAndShowsTheFinishingButtons) {
    MainWindow& f = form();
    f.frameThicknessEdit.setText("0");      // no frame
    f.innerRingThicknessEdit.setText("0");  // no outline ring
    f.emblemEnabledCheck.setChecked(false); // and no centre picture
    fillRect(f.sealBitmap, {0, 0, 768, 768}, kBlack);
    f.statusBar.setText("something");
    f.undoButton.setVisible(true);
    f.createButton.click();
    for (int y = 0; y < 768; y += 7)
        for (int x = 0; x < 768; x += 5)
            ASSERT_EQ(f.sealBitmap.at(x, y), kWhite) << x << "," << y;
    // Ink of an earlier seal on the last row and column does not survive.
    EXPECT_EQ(f.sealBitmap.at(767, 767), kWhite);
    EXPECT_EQ(f.sealBitmap.at(767, 5), kWhite);
    EXPECT_EQ(f.sealBitmap.at(5, 767), kWhite);
    EXPECT_EQ(f.previewImage.picture().at(10, 10), kWhite);
    EXPECT_TRUE(f.zoomButton.visible());
    EXPECT_TRUE(f.exportSealAction.enabled());
    EXPECT_FALSE(f.undoButton.visible());
    EXPECT_EQ(f.statusBar.text(), "");
}

TEST_F(CreateAndPreview, CreatingTwiceGivesTheSameBitmap) {
    MainWindow& f = form();
    f.createSeal();
    const Bitmap first = f.sealBitmap;
    f.sealBitmap.set(100, 100, kBlack);
    f.createSeal();
    EXPECT_EQ(f.sealBitmap, first);
}

TEST_F(CreateAndPreview, ZoomShowsA149PixelWindowAtTheScrollPositions) {
    MainWindow& f = form();
    f.createSeal();
    f.sealBitmap.set(617, 617, kBlack);
    f.sealBitmap.set(765, 700, kBlack);
    f.sealBitmap.set(766, 700, kBlack);
    f.zoomButton.click();
    EXPECT_EQ(f.zoomButton.caption(), "-");
    EXPECT_TRUE(f.previewXScrollBar.visible());
    f.previewXScrollBar.setPosition(617);
    f.previewYScrollBar.setPosition(700); // held at the maximum 617
    EXPECT_EQ(f.previewYScrollBar.position(), 617);
    const Bitmap& shown = f.previewImage.picture();
    EXPECT_EQ(shown.at(0, 0), kBlack);
    EXPECT_EQ(shown.at(148, 83), kBlack); // pixel 765
    EXPECT_EQ(shown.at(149, 83), kWhite); // 766 is never shown 1:1
    f.zoomButton.click();
    EXPECT_EQ(f.zoomButton.caption(), "+");
    EXPECT_FALSE(f.previewYScrollBar.visible());
    EXPECT_EQ(f.previewXScrollBar.position(), 617);
}

TEST_F(CreateAndPreview, UndoRestoresPixels0To766AndLeavesTheLastRowAndColumn) {
    MainWindow& f = form();
    f.createSeal();
    f.sealBitmap.set(10, 10, kBlack);
    f.keepUndoCopy();
    EXPECT_TRUE(f.undoButton.visible());
    fillRect(f.sealBitmap, {0, 0, 768, 768}, 0x00FF00);
    f.undoButton.click();
    EXPECT_FALSE(f.undoButton.visible());
    EXPECT_EQ(f.sealBitmap.at(10, 10), kBlack);
    EXPECT_EQ(f.sealBitmap.at(766, 766), kWhite);
    EXPECT_EQ(f.sealBitmap.at(767, 5), 0x00FF00u);
    EXPECT_EQ(f.sealBitmap.at(5, 767), 0x00FF00u);
}

TEST_F(CreateAndPreview, ProgressWriterTouchesTheStatusLineOnlyOnAChange) {
    MainWindow& f = form();
    int repaints = 0;
    f.statusBar.onRepaint = [&] { ++repaints; };
    for (int i = 0; i < 1000; ++i)
        f.progress.write(Stage::RingLines, i / 100);
    EXPECT_EQ(repaints, 10);
    EXPECT_EQ(f.statusBar.text(), "Наложение строк: 9%");
    f.statusBar.setText("X=1 mm    Y=2 mm");
    f.progress.write(Stage::RingLines, 9); // the line was overwritten meanwhile
    EXPECT_EQ(f.statusBar.text(), "Наложение строк: 9%");
    f.englishUi = 1;
    f.progress.write(Stage::Export, 3);
    EXPECT_EQ(f.statusBar.text(), "Сохранение печати: 3%");
    f.progress.write(Stage::Frame, 3);
    EXPECT_EQ(f.statusBar.text(), "Making of frame: 3%");
}

} // namespace
} // namespace orvello::testing
