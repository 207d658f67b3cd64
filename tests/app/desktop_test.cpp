// The window at home on the desktop: its title, new and quick save, recent
// designs, designs and pictures from outside, the language kept, tooltips
// and help.
#include "form_fixture.h"
#include "support/temp_dir.h"

#include <filesystem>

namespace orvello::testing {
namespace {

// Adds kept settings and recorded questions to the form fixture. A second MainWindow built on the
// same desktop acts as the next run of the program, since it reads what the first one stored.
class DesktopTest : public FormTest {
protected:
    // Both are connected before a test body first calls form(), so the window can use them from
    // the start.
    DesktopTest() { desktop.withQuestions(questions).withSettings(settings); }
    // Writes without a dialog. This also makes the file the window's current design and puts it on
    // the recent list, which several tests rely on.
    std::string saved(const std::string& name) {
        const std::string path = dir.file(name);
        form().writeDesignFile(path);
        return path;
    }
    RunSettings settings;
    TempDir dir;
};

TEST_F(DesktopTest, TheTitleNamesTheDesignAndMarksUnsavedChanges) {
    MainWindow& f = form();
    EXPECT_EQ(f.windowTitle(), "Без имени — Orvello");
    f.ringLinesPage.ringUpperText1Edit.setText("МОСКВА");
    EXPECT_EQ(f.windowTitle(), "*Без имени — Orvello");
    saved("seal.o70");
    EXPECT_EQ(f.windowTitle(), "seal.o70 — Orvello");
    // A finishing step counts as an unsaved change just as typed text does.
    f.createPage.smudgeButton.click();
    EXPECT_EQ(f.windowTitle(), "*seal.o70 — Orvello");
}

TEST_F(DesktopTest, SaveAsksForANameOnlyTheFirstTime) {
    MainWindow& f = form();
    dialogs.answers.push_back(dir.file("first"));
    f.saveOpenDesignAction.click();
    EXPECT_EQ(dialogs.filtersAsked.size(), 1u);
    // A new design is saved as .orvello.
    EXPECT_TRUE(std::filesystem::exists(dir.file("first.orvello")));
    // Gives the second save something new to write. The dialog count stays at 1, so the known path
    // was used without asking.
    f.ringLinesPage.ringUpperText1Edit.setText("ДРУГОЙ");
    f.saveOpenDesignAction.click();
    EXPECT_EQ(dialogs.filtersAsked.size(), 1u);
    EXPECT_FALSE(f.modified());
    // "Сохранить параметры" still asks every time, as Save As.
    f.saveDesignAction.click();
    EXPECT_EQ(dialogs.filtersAsked.size(), 2u);
}

// Save As and the exports offer the design's own name in its folder; a
// design never saved is offered nothing, and the dialog opens where that
// kind of file was last kept.
TEST_F(DesktopTest, SaveAsAndExportsSuggestTheDesignsName) {
    MainWindow& f = form();
    f.createPage.createSeal();
    f.saveDesignAction.click(); // cancelled
    EXPECT_EQ(dialogs.suggested.back(), "");
    dialogs.answers.push_back(dir.file("first.o70"));
    f.saveDesignAction.click();
    f.saveDesignAction.click(); // cancelled
    EXPECT_EQ(dialogs.suggested.back(), dir.file("first.o70"));
    f.exportSealAction.click(); // cancelled
    // The suggestion is the design's own path with its ending changed, from first.o70 to
    // first.bmp.
    EXPECT_EQ(dialogs.suggested.back(), dir.file("first.bmp"));
}

TEST_F(DesktopTest, NewBringsBackTheStartDesignAfterTheQuestion) {
    MainWindow& f = form();
    const auto start = bytesBesideTheView(f.designFile());
    // Gives the window a file name, so New has a name to forget as well as changes.
    saved("old.o70");
    f.ringLinesPage.ringUpperText1Edit.setText("ОТВЕТ");
    f.createPage.smudgeButton.click();
    // The answers are used in order: Cancel keeps the edited design on the first click, and
    // Discard lets the second one through.
    questions.saveAnswers = {SaveAnswer::Cancel, SaveAnswer::Discard};
    f.newDesignAction.click();
    EXPECT_EQ(f.ringLinesPage.ringUpperText1Edit.text(), "ОТВЕТ");
    f.newDesignAction.click();
    EXPECT_EQ(bytesBesideTheView(f.designFile()), start);
    // Finishing steps, undo history and file name belong to the old design, so New has to clear
    // them along with the values.
    EXPECT_TRUE(f.createPage.finishing.steps.empty());
    EXPECT_FALSE(f.modified());
    EXPECT_FALSE(f.history.canUndo());
    EXPECT_EQ(f.windowTitle(), "Без имени — Orvello");
}

TEST_F(DesktopTest, RecentDesignsAreKeptNewestFirstAndMissingOnesDropped) {
    MainWindow& f = form();
    std::vector<std::string> paths;
    // Ten saves are more than the list holds, so the oldest entries drop off the end.
    for (int i = 0; i < 10; ++i)
        paths.push_back(saved("design" + std::to_string(i) + ".o70"));
    // design3 is still on the list. Opening it moves its entry to the front instead of adding a
    // second one, giving the order 3, 9, 8, 7 and so on.
    f.readDesignFile(paths[3]);
    ASSERT_EQ(f.recentDesigns.paths().size(), RecentDesigns::kMost);
    EXPECT_EQ(f.recentDesigns.paths()[0], paths[3]);
    EXPECT_EQ(f.recentDesigns.paths()[1], paths[9]);
    EXPECT_EQ(f.recentDesignActions[0]->caption(), "1  design3.o70");
    EXPECT_TRUE(f.recentDesignActions[7]->visible());

    // Kept for the next run.
    MainWindow next(desktop);
    EXPECT_EQ(next.recentDesigns.paths(), f.recentDesigns.paths());
    // Opening design9 moves it to the front of this window's list. The order becomes 9, 3, 8,
    // which is why index 2 below is the removed design8.
    next.recentDesignActions[1]->click();
    EXPECT_EQ(next.designName(), "design9.o70");

    std::filesystem::remove(paths[8]);
    EXPECT_THROW(next.recentDesignActions[2]->click(), FileError);
    // A failed open drops its entry, which leaves the last menu action without a path and hides
    // it. The current design stays open.
    EXPECT_EQ(next.recentDesigns.paths().size(), RecentDesigns::kMost - 1);
    EXPECT_FALSE(next.recentDesignActions[7]->visible());
    EXPECT_EQ(next.designName(), "design9.o70");
}

TEST_F(DesktopTest, FilesFromOutsideOpenWhereTheyAreDropped) {
    const std::string design = saved("dropped.o70");
    // Supplies the picture by its path, so no image file has to exist on disk.
    images.files[dir.file("emblem.bmp")] = Bitmap(30, 10, kBlack);
    MainWindow& f = form();
    // saved() has already made dropped.o70 the current design. Starting a new one ensures that the
    // name checked below comes from the drop.
    f.newDesignAction.click();
    f.dropFile(design, nullptr);
    EXPECT_EQ(f.designName(), "dropped.o70");
    // The second argument is the control under the mouse, and it decides what a picture is used
    // for: the emblem here, the frame two lines below.
    f.dropFile(dir.file("emblem.bmp"), &f.centrePage.emblemThumbnailImage);
    EXPECT_EQ(f.design.emblemFile, dir.file("emblem.bmp"));
    f.dropFile(dir.file("emblem.bmp"), &f.shapePage.framePreviewImage);
    EXPECT_EQ(f.design.framePictureFile, dir.file("emblem.bmp"));
    EXPECT_THROW(f.dropFile(dir.file("notes.txt"), nullptr), UserError);
    // A modified design is offered for saving first.
    questions.saveAnswers = {SaveAnswer::Cancel};
    f.dropFile(design, nullptr);
    // The one question comes from this last drop. The first design replaced an unmodified one, and
    // dropped pictures do not replace the design.
    EXPECT_EQ(questions.asked.size(), 1u);
}

TEST_F(DesktopTest, TheDesignOnTheCommandLineOpensOnceALanguageIsChosen) {
    const std::string design = saved("argument.o70");
    // Deferred work waits until runDue(), which lets the test look at the window before and after
    // it.
    ManualScheduler later;
    desktop.withScheduler(later);
    // Builds its own window, because the scheduler has to be connected before the window is made.
    MainWindow f(desktop);
    StartDialog start(f);
    f.openWhenShown(design);
    // openWhenShown() does not load yet: the name changes only after a language is chosen and the
    // deferred work has run.
    EXPECT_EQ(f.designName(), "Без имени");
    start.continueInEnglish();
    later.runDue();
    EXPECT_EQ(f.designName(), "argument.o70");
    EXPECT_EQ(f.windowTitle(), "argument.o70 — Orvello");
}

TEST_F(DesktopTest, TheLanguageChosenLastIsOfferedFirst) {
    {
        // The inner block ends this dialog before the next window is built, so the choice can
        // reach that window only through the settings.
        StartDialog start(form());
        EXPECT_FALSE(start.englishChosenLast());
        start.continueInEnglish();
    }
    MainWindow next(desktop);
    StartDialog start(next);
    EXPECT_TRUE(start.englishChosenLast());
}

TEST_F(DesktopTest, ShapeToolsSayHowToDrawInTheWindowsLanguage) {
    MainWindow& f = form();
    EXPECT_EQ(f.toolTip(f.shapePage.circleToolButton),
              "Окружность\nВедите мышью в макете формы и щёлкните, чтобы закрепить фигуру");
    EXPECT_EQ(f.toolTip(f.centrePage.emblemBrightnessSlider), "Изменение яркости картинки");
    f.englishUi = 1;
    f.applyEnglishTexts();
    EXPECT_EQ(f.toolTip(f.shapePage.polylineToolButton),
              "Broken line\nClick each corner in the outline view; a right click ends the line");
    // Help is recorded by its title, which has to follow the language set just above.
    f.helpAction.click();
    ASSERT_EQ(questions.helpShown.size(), 1u);
    EXPECT_EQ(questions.helpShown[0], "Orvello help");
    EXPECT_EQ(f.helpAction.caption(), "How to work with Orvello");
}

// Help → About names the version, the copyright and the libraries used.
TEST_F(DesktopTest, TheAboutBoxNamesTheVersionAndTheLibraries) {
    desktop.withToolkit("Qt 6.4.2");
    MainWindow& f = form();
    // Russian has to come first, as the loop switches the texts to English and has no step back.
    for (const int english : {0, 1}) {
        f.englishUi = english;
        if (english == 1) f.applyEnglishTexts();
        f.aboutAction.click();
        const std::string& text = questions.helpTexts.back();
        EXPECT_EQ(questions.helpShown.back(), english ? "About Orvello" : "О программе Orvello");
        for (const char* named : {"Orvello 0.7", "© 2026", "Qt 6.4.2", "potracelib"})
            EXPECT_NE(text.find(named), std::string::npos) << named << " in " << text;
    }
    EXPECT_EQ(f.aboutAction.caption(), "About Orvello");
}

// Every button says what it does when the mouse rests on it, in the
// window's language.
TEST_F(DesktopTest, EveryButtonHasATooltipInBothLanguages) {
    MainWindow& f = form();
    for (const int english : {0, 1}) {
        f.englishUi = english;
        if (english == 1) f.applyEnglishTexts();
        for (ui::Control* control : f.controls()) {
            // controls() returns controls of other kinds too. The cast gives null for those, and
            // they are skipped.
            if (ui::controlAs<ui::Button>(*control) == nullptr) continue;
            const std::string tip = f.toolTip(*control);
            EXPECT_FALSE(tip.empty())
                << control->name() << " in " << (english ? "English" : "Russian");
            EXPECT_EQ(tip.find("perverts"), std::string::npos);
        }
    }
}

} // namespace
} // namespace orvello::testing
