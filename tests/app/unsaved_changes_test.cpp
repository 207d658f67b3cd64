// The window never loses work silently: a modified design is offered for
// saving before the window closes or another design replaces it.
#include "form_fixture.h"
#include "support/temp_dir.h"

#include <filesystem>

namespace orvello::testing {
namespace {

class UnsavedChanges : public FormTest {
protected:
    UnsavedChanges() { desktop.withQuestions(questions); }
    TempDir dir;
};

TEST_F(UnsavedChanges, NothingIsAskedWhileTheDesignIsAsLastSaved) {
    TForm1& f = form();
    EXPECT_FALSE(f.modified());
    f.N7.click();
    EXPECT_EQ(programEnded, 1);
    dialogs.answers.push_back(dir.file("start"));
    f.N5.click();
    f.Edit1.setText("x");
    f.Edit1.setText("");
    EXPECT_FALSE(f.modified());
    EXPECT_TRUE(f.FormClose());
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(UnsavedChanges, EveryKindOfChangeCounts) {
    const struct {
        const char* what;
        void (*change)(TForm1&);
    } changes[] = {
        {"ring text row", [](TForm1& f) { f.Edit1.setText("ОТВЕТ"); }},
        {"ring table", [](TForm1& f) { f.lines.RingLines[20].text[1] = "x"; }},
        {"check box", [](TForm1& f) { f.CheckBox28.setChecked(!f.CheckBox28.checked()); }},
        {"spin", [](TForm1& f) { f.SpinEdit7.setValue(45); }},
        {"outline", [](TForm1& f) { f.Image2MouseUp(ui::MouseButton::Left, 90, 90); }},
        {"picture", [](TForm1& f) { f.frame.FramePictureFile = "r2.bmp"; }},
        {"Create", [](TForm1& f) { f.SpeedButton2Click(); }},
        {"ink colour", [](TForm1& f) { f.TrackBar2.setPosition(100); }},
        {"an effect on the seal", [](TForm1& f) { f.Image6.set(3, 3, kBlack); }},
    };
    for (const auto& c : changes) {
        TForm1 f(desktop);
        c.change(f);
        EXPECT_TRUE(f.modified()) << c.what;
    }
}

TEST_F(UnsavedChanges, ClosingAModifiedDesignAsksAndFollowsTheAnswer) {
    TForm1& f = form();
    f.Edit1.setText("ОТВЕТ");

    questions.saveAnswers = {SaveAnswer::Cancel};
    EXPECT_FALSE(f.FormClose());
    f.N7.click(); // the empty queue cancels too
    EXPECT_EQ(programEnded, 0);
    ASSERT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(questions.asked[0], "Сохранить изменения в «Без имени»?");

    // Save, but the save dialog is cancelled: nothing saved, nothing ended.
    questions.saveAnswers = {SaveAnswer::Save};
    EXPECT_FALSE(f.FormClose());
    EXPECT_EQ(programEnded, 0);

    questions.saveAnswers = {SaveAnswer::Save};
    dialogs.answers.push_back(dir.file("romashka"));
    EXPECT_TRUE(f.FormClose());
    EXPECT_EQ(programEnded, 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("romashka.o70")));
    EXPECT_FALSE(f.modified());
    EXPECT_EQ(f.designName(), "romashka.o70");

    f.Edit2.setText("МОСКВА");
    questions.saveAnswers = {SaveAnswer::Discard};
    EXPECT_TRUE(f.FormClose());
    EXPECT_EQ(programEnded, 2);
    EXPECT_EQ(questions.asked.back(), "Сохранить изменения в «romashka.o70»?");
}

TEST_F(UnsavedChanges, AFieldLeftWithoutANumberStillLetsTheUserChoose) {
    TForm1& f = form();
    f.TabbedNotebook1.selectPage(kPageLineParams);
    f.Edit16.setText(""); // "Отступ сверху", being retyped
    questions.saveAnswers = {SaveAnswer::Discard};
    EXPECT_TRUE(f.FormClose());
    EXPECT_EQ(programEnded, 1);
    // Saving it cannot be done: the window stays with the field to mend.
    questions.saveAnswers = {SaveAnswer::Save};
    dialogs.answers.push_back(dir.file("bad"));
    EXPECT_THROW(f.FormClose(), FieldError);
    EXPECT_EQ(programEnded, 1);
}

TEST_F(UnsavedChanges, LoadingAsksFirstAndALoadedDesignIsUnmodified) {
    TForm1& f = form();
    dialogs.answers.push_back(dir.file("kept"));
    f.N5.click();
    f.Edit1.setText("typed");

    questions.saveAnswers = {SaveAnswer::Cancel};
    dialogs.answers.push_back(dir.file("kept.o70"));
    f.N6.click();
    EXPECT_EQ(f.Edit1.text(), "typed");
    EXPECT_EQ(dialogs.answers.size(), 1u); // the open dialog never showed

    questions.saveAnswers = {SaveAnswer::Discard};
    f.N6.click();
    EXPECT_EQ(f.Edit1.text(), "");
    EXPECT_FALSE(f.modified());
    EXPECT_EQ(f.designName(), "kept.o70");
}

TEST_F(UnsavedChanges, TheQuestionSpeaksTheWindowsLanguage) {
    TForm1& f = form();
    f.EnglishUi = 1;
    f.translate();
    EXPECT_EQ(f.designName(), "Untitled");
    f.Edit1.setText("x");
    EXPECT_FALSE(f.FormClose());
    EXPECT_EQ(questions.asked.back(), "Save changes to \u201CUntitled\u201D?");
}

TEST_F(UnsavedChanges, TheFileMenuKeepsItsPlacesAndSavingTheSealWaitsForCreate) {
    TForm1& f = form();
    for (const ui::MenuItem* item : {&f.N4, &f.N5, &f.N6, &f.N7})
        EXPECT_TRUE(item->visible()) << item->name();
    EXPECT_FALSE(f.N4.enabled());
    f.SpeedButton2Click();
    EXPECT_TRUE(f.N4.enabled());
    EXPECT_TRUE(f.N4.visible());
}

} // namespace
} // namespace orvello::testing
