// The seal follows every change it is drawn from, once the event is done.
#include "form_fixture.h"
#include "support/temp_dir.h"

namespace orvello::testing {
namespace {

class LiveSeal : public FormTest {
protected:
    LiveSeal() { desktop.withScheduler(scheduler); }

    ManualScheduler scheduler;
};

TEST_F(LiveSeal, ABurstOfChangesDrawsTheSealOnce) {
    MainWindow& f = form();
    const Bitmap blank = f.sealBitmap;
    f.ringLinesPage.ringUpperText1Edit.setText("ROMASHKA");
    f.ringLinesPage.ringLowerText1Edit.setText("MOSCOW");
    f.shapePage.sealSizeMmSpin.setValue(45);
    EXPECT_EQ(scheduler.due.size(), 1u);
    EXPECT_EQ(scheduler.delays.back(), 0); // no wait once the event is done
    EXPECT_EQ(f.sealBitmap, blank);        // nothing drawn while the event lasts
    EXPECT_EQ(scheduler.runDue(), 1);

    // The same as storing the pages and pressing Create.
    MainWindow byHand(desktop);
    byHand.ringLinesPage.ringUpperText1Edit.setText("ROMASHKA");
    byHand.ringLinesPage.ringLowerText1Edit.setText("MOSCOW");
    byHand.shapePage.sealSizeMmSpin.setValue(45);
    byHand.storeAllLinePages();
    byHand.createPage.createSeal();
    scheduler.due.clear();
    EXPECT_EQ(f.sealBitmap, byHand.sealBitmap);
    EXPECT_TRUE(f.exportSealAction.enabled());
}

TEST_F(LiveSeal, AFieldWithoutANumberKeepsTheLastGoodSealAndIsNamed) {
    MainWindow& f = form();
    f.ringLinesPage.ringUpperText1Edit.setText("ROMASHKA");
    scheduler.runDue();
    const Bitmap good = f.sealBitmap;
    f.shapePage.frameThicknessEdit.setText(""); // being retyped
    scheduler.runDue();
    EXPECT_EQ(f.sealBitmap, good);
    EXPECT_EQ(f.fieldWithoutNumber(), "frameThicknessEdit");
    f.shapePage.frameThicknessEdit.setText("2");
    scheduler.runDue();
    EXPECT_NE(f.sealBitmap, good);
    EXPECT_EQ(f.fieldWithoutNumber(), "");
}

// The window opens on the start seal, not a blank preview, and drawing it
// is no change to undo or save.
TEST_F(LiveSeal, TheStartSealIsDrawnWhenTheWindowShows) {
    MainWindow& f = form();
    const Bitmap blank = f.sealBitmap;
    f.show();
    scheduler.runDue();
    EXPECT_NE(f.sealBitmap, blank);
    EXPECT_TRUE(f.exportSealAction.enabled());
    EXPECT_FALSE(f.modified());
    EXPECT_FALSE(f.history.canUndo());
}

TEST_F(LiveSeal, TheEnglishTextsAreNoChange) {
    MainWindow& f = form();
    f.englishUi = 1;
    f.applyEnglishTexts();
    EXPECT_TRUE(scheduler.due.empty());
    EXPECT_FALSE(f.modified());
    EXPECT_FALSE(f.history.canUndo());
}

TEST_F(LiveSeal, TheSealFollowsAFigureFixedWithTheMouse) {
    MainWindow& f = form();
    f.ringLinesPage.ringUpperText1Edit.setText("ROMASHKA");
    f.shapePage.rectangleToolButton.click();
    for (int x = 90; x < 110; ++x)
        f.shapePage.contourViewImage.mouseMove(x, 100);
    scheduler.runDue();
    const Bitmap circle = f.sealBitmap; // the figure follows the mouse, not yet the seal
    f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Left, 110, 100);
    EXPECT_EQ(scheduler.runDue(), 1);
    EXPECT_EQ(f.design.contour.kind, ShapeCode::Rectangle);
    EXPECT_NE(f.sealBitmap, circle);
}

TEST_F(LiveSeal, FinishingAndPagesAloneDrawNothing) {
    MainWindow& f = form();
    f.createPage.createSeal();
    f.pageTabs.selectPage(+Page::Create);
    f.createPage.rotationAngleSpin.setValue(30);
    f.createPage.smudgeButton.click();
    // The ink sliders choose the ink "Цвет" applies: the seal waits for it.
    f.createPage.inkRedSlider.setPosition(120);
    EXPECT_TRUE(scheduler.due.empty());
}

TEST_F(LiveSeal, DrawingALoadedDesignIsNoChangeAndAClosedWindowIsLeftAlone) {
    TempDir dir;
    {
        MainWindow f(desktop);
        f.ringLinesPage.ringUpperText1Edit.setText("ROMASHKA");
        f.storeAllLinePages();
        f.writeDesignFile(dir.file("a.o70")); // saved before any seal was drawn
    }
    EXPECT_EQ(scheduler.runDue(), 1); // the window is gone: its work does nothing
    MainWindow& f = form();
    f.readDesignFile(dir.file("a.o70"));
    scheduler.runDue();
    EXPECT_FALSE(f.modified());
    f.ringLinesPage.ringUpperText1Edit.setText("LIMITED");
    scheduler.runDue();
    EXPECT_TRUE(f.modified());
}

} // namespace
} // namespace orvello::testing
