/*
 * Checks what Create does to the seal bitmap and its buttons, how the zoomed preview follows its
 * scroll bars, and how progress messages share the status line with other text. Each test takes
 * the window from the fixture's form(), sets controls or pixels directly and then compares pixels
 * and captions. The zoom test must create a seal first, because its black marks are set on the
 * finished bitmap before the zoom button shows them.
 */
#include "form_fixture.h"
#include "platform/raster.h"

namespace orvello::testing {
namespace {

using CreateAndPreview = FormTest;

TEST_F(CreateAndPreview, CreateStartsFromWhiteAndShowsTheFinishingButtons) {
    MainWindow& f = form();
    f.shapePage.frameThicknessEdit.setText("0");       // no frame
    f.centrePage.innerRingThicknessEdit.setText("0");  // no outline ring
    f.centrePage.emblemEnabledCheck.setChecked(false); // and no centre picture
    fillRect(f.sealBitmap, {0, 0, 768, 768}, kBlack);
    f.statusBar.setText("something");
    f.createPage.undoButton.setVisible(true);
    f.createPage.createButton.click();
    // The steps end at y = 763 and x = 765, so the last row and column are checked separately
    // below.
    for (int y = 0; y < 768; y += 7)
        for (int x = 0; x < 768; x += 5)
            ASSERT_EQ(f.sealBitmap.at(x, y), kWhite) << x << "," << y;
    // Ink of an earlier seal on the last row and column does not survive.
    EXPECT_EQ(f.sealBitmap.at(767, 767), kWhite);
    EXPECT_EQ(f.sealBitmap.at(767, 5), kWhite);
    EXPECT_EQ(f.sealBitmap.at(5, 767), kWhite);
    EXPECT_EQ(f.createPage.previewImage.picture().at(10, 10), kWhite);
    EXPECT_TRUE(f.createPage.zoomButton.visible());
    EXPECT_TRUE(f.exportSealAction.enabled());
    EXPECT_FALSE(f.createPage.undoButton.visible());
    EXPECT_EQ(f.statusBar.text(), "");
}

TEST_F(CreateAndPreview, CreatingTwiceGivesTheSameBitmap) {
    MainWindow& f = form();
    f.createPage.createSeal();
    const Bitmap first = f.sealBitmap;
    // Spoils the bitmap between the runs: the second Create has to start afresh, not draw over
    // what is there.
    f.sealBitmap.set(100, 100, kBlack);
    f.createPage.createSeal();
    EXPECT_EQ(f.sealBitmap, first);
}

TEST_F(CreateAndPreview, ZoomShowsA149PixelWindowAtTheScrollPositions) {
    MainWindow& f = form();
    f.createPage.createSeal();
    // With both scroll bars at 617 the window covers pixels 617 to 765, and y = 700 appears at 700
    // - 617 = 83.
    f.sealBitmap.set(617, 617, kBlack);
    f.sealBitmap.set(765, 700, kBlack);
    f.sealBitmap.set(766, 700, kBlack);
    f.createPage.zoomButton.click();
    EXPECT_EQ(f.createPage.zoomButton.caption(), "-");
    EXPECT_TRUE(f.createPage.previewXScrollBar.visible());
    f.createPage.previewXScrollBar.setPosition(617);
    f.createPage.previewYScrollBar.setPosition(700); // held at the maximum 617
    EXPECT_EQ(f.createPage.previewYScrollBar.position(), 617);
    const Bitmap& shown = f.createPage.previewImage.picture();
    EXPECT_EQ(shown.at(0, 0), kBlack);
    EXPECT_EQ(shown.at(148, 83), kBlack); // pixel 765
    EXPECT_EQ(shown.at(149, 83), kWhite); // 766 is never shown 1:1
    f.createPage.zoomButton.click();
    EXPECT_EQ(f.createPage.zoomButton.caption(), "+");
    EXPECT_FALSE(f.createPage.previewYScrollBar.visible());
    // Hiding the scroll bars keeps their positions.
    EXPECT_EQ(f.createPage.previewXScrollBar.position(), 617);
}

TEST_F(CreateAndPreview, ProgressWriterTouchesTheStatusLineOnlyOnAChange) {
    MainWindow& f = form();
    int repaints = 0;
    f.statusBar.onRepaint = [&] { ++repaints; };
    // i / 100 gives each value from 0 to 9 a hundred times, so 1000 writes make ten repaints.
    for (int i = 0; i < 1000; ++i)
        f.progress.write(Stage::RingLines, i / 100);
    EXPECT_EQ(repaints, 10);
    EXPECT_EQ(f.statusBar.text(), "Наложение строк: 9%");
    f.statusBar.setText("X=1 mm    Y=2 mm");
    f.progress.write(Stage::RingLines, 9); // the line was overwritten meanwhile
    EXPECT_EQ(f.statusBar.text(), "Наложение строк: 9%");
    f.englishUi = 1;
    // The export stage keeps its Russian text with englishUi set, while the frame stage follows
    // the flag.
    f.progress.write(Stage::Export, 3);
    EXPECT_EQ(f.statusBar.text(), "Сохранение печати: 3%");
    f.progress.write(Stage::Frame, 3);
    EXPECT_EQ(f.statusBar.text(), "Making of frame: 3%");
}

} // namespace
} // namespace orvello::testing
