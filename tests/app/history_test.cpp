// Undo and redo over design changes and finishing steps.
#include "form_fixture.h"

namespace orvello::testing {
namespace {

// Work that the window puts off runs here when a test calls runDue(), so the tests decide when a
// change is taken in and need no real waiting.
class History : public FormTest {
protected:
    // Has to happen before the first form(), which builds the window from this desktop.
    History() { desktop.withScheduler(scheduler); }
    // Undo is followed by the work that is due, so that the seal is up to date when the caller
    // compares it.
    void undo(MainWindow& f) {
        f.undoAction.click();
        scheduler.runDue();
    }
    void redo(MainWindow& f) {
        f.redoAction.click();
        scheduler.runDue();
    }

    ManualScheduler scheduler;
};

TEST_F(History, UndoAndRedoGoBothWaysOverEditsAndSteps) {
    MainWindow& f = form();
    ui::Edit& text = f.ringLinesPage.ringUpperText1Edit;
    // The scheduler runs after each keystroke, so the typing is merged into one entry because it
    // stays in the same field, not because it came quickly.
    for (const char* typed : {"R", "RO", "ROM"}) { // one visit of the field
        text.setText(typed);
        scheduler.runDue();
    }
    // Copies of the seal at two points of the history; the undo steps below must bring back
    // exactly these pixels.
    const Bitmap typed = f.sealBitmap;
    f.createPage.smudgeButton.click();
    const Bitmap smudged = f.sealBitmap;
    f.shapePage.sealSizeMmSpin.setValue(50);
    scheduler.runDue();
    EXPECT_EQ(f.undoAction.caption(), "Отменить: изменение");

    undo(f);
    EXPECT_EQ(f.shapePage.sealSizeMmSpin.value(), 40);
    EXPECT_EQ(f.sealBitmap, smudged);
    EXPECT_EQ(f.undoAction.caption(), "Отменить: Размазать");
    EXPECT_EQ(f.redoAction.caption(), "Повторить: изменение");
    undo(f);
    EXPECT_EQ(f.sealBitmap, typed);
    EXPECT_EQ(f.undoAction.caption(), "Отменить: верхний текст кольца 1");
    undo(f);
    EXPECT_EQ(text.text(), ""); // the three keystrokes were one change
    EXPECT_FALSE(f.undoAction.enabled());
    EXPECT_FALSE(f.createPage.undoButton.visible());

    // Three entries were undone: the text, the smudge and the size. They come back in the order in
    // which they were made.
    for (int i = 0; i < 3; ++i)
        redo(f);
    EXPECT_EQ(text.text(), "ROM");
    EXPECT_EQ(f.shapePage.sealSizeMmSpin.value(), 50);
    EXPECT_EQ(f.createPage.finishing.steps.size(), 1u);
    EXPECT_FALSE(f.redoAction.enabled());

    // A new change after undo leaves nothing to redo.
    undo(f);
    f.createPage.recolourButton.click();
    EXPECT_FALSE(f.redoAction.enabled());
    EXPECT_EQ(f.undoAction.caption(), "Отменить: Цвет");
}

// An undo entry says what the typing changed, in the window's language.
TEST_F(History, AnUndoEntryNamesWhatWasTyped) {
    MainWindow& f = form();
    const struct {
        ui::Edit* field;
        const char* typed;
        const char* russian;
        const char* english;
    } cases[] = {
        {&f.ringLinesPage.ringUpperText2Edit, "ООО", "Отменить: верхний текст кольца 2",
         "Undo: ring 2 upper text"},
        {&f.ringLinesPage.ringLowerText1Edit, "МОСКВА", "Отменить: нижний текст кольца 1",
         "Undo: ring 1 lower text"},
        {&f.centrePage.centreText3Edit, "ОГРН", "Отменить: строка центра 3", "Undo: centre line 3"},
    };
    // Each case types into another field, so the typing starts a new entry with its own name.
    for (const auto& c : cases) {
        c.field->setText(c.typed);
        scheduler.runDue();
        EXPECT_EQ(f.undoAction.caption(), c.russian);
    }
    f.englishUi = 1;
    f.applyEnglishTexts();
    // Clearing a field is a change as well, and now gets the English name.
    for (const auto& c : cases) {
        c.field->setText("");
        scheduler.runDue();
        EXPECT_EQ(f.undoAction.caption(), c.english);
    }
}

// Undoing a change that did not touch the outline gives back its view as it
// was, so a save after Undo writes the view the design had.
TEST_F(History, UndoGivesBackTheOutlineViewAsItWas) {
    MainWindow& f = form();
    // Lets the window's first drawing finish, so the picture taken next is the settled one.
    scheduler.runDue();
    const Bitmap view = f.shapePage.contourViewImage.picture();
    f.ringLinesPage.ringUpperText1Edit.setText("ОРВЕЛЛО");
    scheduler.runDue();
    undo(f);
    EXPECT_EQ(f.shapePage.contourViewImage.picture(), view);
}

// 210 steps against a limit of 200, so the ten oldest are dropped. The size is checked before each
// undo, at every depth of the history, against 64 x 2^20 bytes.
TEST_F(History, TheLastTwoHundredChangesAreKeptInBoundedMemory) {
    MainWindow& f = form();
    for (int i = 0; i < 210; ++i)
        f.createPage.recolourButton.click();
    int undone = 0;
    while (f.history.canUndo()) {
        EXPECT_LT(f.history.bytes(), 64u << 20);
        // Goes to the history directly, past the menu action.
        f.history.undo(f.designState());
        ++undone;
    }
    EXPECT_EQ(undone, 200);
}

TEST_F(History, ALoadedDesignStartsItsOwnHistory) {
    MainWindow& f = form();
    // Makes sure there is something to undo, or the check after loading would prove nothing.
    f.createPage.smudgeButton.click();
    EXPECT_TRUE(f.history.canUndo());
    f.writeDesignFile(::testing::TempDir() + "/history.orvello");
    f.readDesignFile(::testing::TempDir() + "/history.orvello");
    EXPECT_FALSE(f.history.canUndo());
    EXPECT_FALSE(f.createPage.undoButton.visible());
}

} // namespace
} // namespace orvello::testing
