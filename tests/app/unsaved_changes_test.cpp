// The window never loses work silently: a modified design is offered for
// saving before the window closes or another design replaces it.
#include "form_fixture.h"
#include "support/temp_dir.h"

#include <filesystem>

namespace orvello::testing {
namespace {

// The recording questions are connected in the constructor, before a test builds its window. Tests
// queue answers in saveAnswers and file paths in dialogs.answers, and read the questions put to
// the user from asked.
class UnsavedChanges : public FormTest {
protected:
    UnsavedChanges() { desktop.withQuestions(questions); }
    TempDir dir;
};

TEST_F(UnsavedChanges, NothingIsAskedWhileTheDesignIsAsLastSaved) {
    MainWindow& f = form();
    EXPECT_FALSE(f.modified());
    f.exitAction.click();
    EXPECT_EQ(programEnded, 1);
    dialogs.answers.push_back(dir.file("start"));
    f.saveDesignAction.click();
    f.ringLinesPage.ringUpperText1Edit.setText("x");
    // Typing a text and taking it back leaves the design equal to the saved one, so modified() has
    // to compare contents and not remember that an edit took place.
    f.ringLinesPage.ringUpperText1Edit.setText("");
    EXPECT_FALSE(f.modified());
    // Drawing the seal changes only what follows from the design.
    f.createPage.createSeal();
    EXPECT_FALSE(f.modified());
    EXPECT_TRUE(f.onWindowClosed());
    EXPECT_TRUE(questions.asked.empty());
}

// Changes made through controls count, and so do those written straight into the design without
// any control noticing, such as the second text of ring 20.
TEST_F(UnsavedChanges, EveryKindOfChangeCounts) {
    const struct {
        const char* what;
        void (*change)(MainWindow&);
    } changes[] = {
        {"ring text row",
         [](MainWindow& f) { f.ringLinesPage.ringUpperText1Edit.setText("ОТВЕТ"); }},
        {"ring table", [](MainWindow& f) { f.design.lines.ringLines[20].text[1] = "x"; }},
        {"check box",
         [](MainWindow& f) {
             f.centrePage.emblemEnabledCheck.setChecked(!f.centrePage.emblemEnabledCheck.checked());
         }},
        {"spin", [](MainWindow& f) { f.shapePage.sealSizeMmSpin.setValue(45); }},
        {"outline",
         [](MainWindow& f) {
             f.shapePage.onContourViewMouseReleased(ui::MouseButton::Left, 90, 90);
         }},
        {"picture", [](MainWindow& f) { f.design.framePictureFile = "r2.bmp"; }},
        {"ink colour", [](MainWindow& f) { f.createPage.inkRedSlider.setPosition(100); }},
        {"an effect on the seal", [](MainWindow& f) { f.createPage.smudgeButton.click(); }},
        {"a recolouring", [](MainWindow& f) { f.createPage.recolourButton.click(); }},
    };
    for (const auto& c : changes) {
        // Each change gets a fresh window; in a shared one the first change would keep modified()
        // true and hide a later one that does not count.
        MainWindow f(desktop);
        c.change(f);
        EXPECT_TRUE(f.modified()) << c.what;
    }
}

// The count of program ends follows the answers: it stays 0 through two cancels and an abandoned
// save, becomes 1 after a real save and 2 after a discard.
TEST_F(UnsavedChanges, ClosingAModifiedDesignAsksAndFollowsTheAnswer) {
    MainWindow& f = form();
    f.ringLinesPage.ringUpperText1Edit.setText("ОТВЕТ");

    questions.saveAnswers = {SaveAnswer::Cancel};
    EXPECT_FALSE(f.onWindowClosed());
    f.exitAction.click(); // the empty queue cancels too
    EXPECT_EQ(programEnded, 0);
    ASSERT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(questions.asked[0], "Сохранить изменения в «Без имени»?");

    // Save, but the save dialog is cancelled: nothing saved, nothing ended.
    questions.saveAnswers = {SaveAnswer::Save};
    EXPECT_FALSE(f.onWindowClosed());
    EXPECT_EQ(programEnded, 0);

    questions.saveAnswers = {SaveAnswer::Save};
    // The path is given without an extension; the save adds .orvello, and the design then goes by
    // that file name without its folder.
    dialogs.answers.push_back(dir.file("romashka"));
    EXPECT_TRUE(f.onWindowClosed());
    EXPECT_EQ(programEnded, 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("romashka.orvello")));
    EXPECT_FALSE(f.modified());
    EXPECT_EQ(f.designName(), "romashka.orvello");

    // A new change after the save makes the window ask again, now naming the file instead of the
    // unnamed design.
    f.ringLinesPage.ringUpperText2Edit.setText("МОСКВА");
    questions.saveAnswers = {SaveAnswer::Discard};
    EXPECT_TRUE(f.onWindowClosed());
    EXPECT_EQ(programEnded, 2);
    EXPECT_EQ(questions.asked.back(), "Сохранить изменения в «romashka.orvello»?");
}

// An empty number field cannot be read into a design, yet closing must still reach the question
// instead of failing while it looks for changes.
TEST_F(UnsavedChanges, AFieldLeftWithoutANumberStillLetsTheUserChoose) {
    MainWindow& f = form();
    f.pageTabs.selectPage(+Page::RingParams);
    f.ringParamsPage.ringIndentAbove1Edit.setText(""); // "Отступ сверху", being retyped
    questions.saveAnswers = {SaveAnswer::Discard};
    EXPECT_TRUE(f.onWindowClosed());
    EXPECT_EQ(programEnded, 1);
    // Saving it cannot be done: the window stays with the field to mend.
    questions.saveAnswers = {SaveAnswer::Save};
    dialogs.answers.push_back(dir.file("bad"));
    // The error leaves onWindowClosed before the program is ended, so the count stays at the 1
    // from the discard above.
    EXPECT_THROW(f.onWindowClosed(), FieldError);
    EXPECT_EQ(programEnded, 1);
}

// The question comes before the open dialog. A cancel therefore leaves the queued path unused, and
// the second load takes that same path.
TEST_F(UnsavedChanges, LoadingAsksFirstAndALoadedDesignIsUnmodified) {
    MainWindow& f = form();
    dialogs.answers.push_back(dir.file("kept"));
    f.saveDesignAction.click();
    f.ringLinesPage.ringUpperText1Edit.setText("typed");

    questions.saveAnswers = {SaveAnswer::Cancel};
    dialogs.answers.push_back(dir.file("kept.orvello"));
    f.loadDesignAction.click();
    EXPECT_EQ(f.ringLinesPage.ringUpperText1Edit.text(), "typed");
    EXPECT_EQ(dialogs.answers.size(), 1u); // the open dialog never showed

    questions.saveAnswers = {SaveAnswer::Discard};
    f.loadDesignAction.click();
    // The file was saved before anything was typed, so loading it brings back the empty text.
    EXPECT_EQ(f.ringLinesPage.ringUpperText1Edit.text(), "");
    EXPECT_FALSE(f.modified());
    EXPECT_EQ(f.designName(), "kept.orvello");
}

TEST_F(UnsavedChanges, TheQuestionSpeaksTheWindowsLanguage) {
    MainWindow& f = form();
    f.englishUi = 1;
    f.applyEnglishTexts();
    EXPECT_EQ(f.designName(), "Untitled");
    f.ringLinesPage.ringUpperText1Edit.setText("x");
    // No answer is queued, which counts as a cancel, so the window stays open; only the wording of
    // the question matters here.
    EXPECT_FALSE(f.onWindowClosed());
    EXPECT_EQ(questions.asked.back(), "Save changes to \u201CUntitled\u201D?");
}

// Saving the seal as a picture is visible from the start but disabled until Create has drawn one;
// Create changes whether it is enabled, not whether it is shown.
TEST_F(UnsavedChanges, TheFileMenuKeepsItsPlacesAndSavingTheSealWaitsForCreate) {
    MainWindow& f = form();
    for (const ui::MenuItem* item :
         {&f.exportSealAction, &f.saveDesignAction, &f.loadDesignAction, &f.exitAction})
        EXPECT_TRUE(item->visible()) << item->name();
    EXPECT_FALSE(f.exportSealAction.enabled());
    f.createPage.createSeal();
    EXPECT_TRUE(f.exportSealAction.enabled());
    EXPECT_TRUE(f.exportSealAction.visible());
}

} // namespace
} // namespace orvello::testing
