// Unsaved work outlives a crash: a copy is written while the design has
// unsaved changes, offered back at the next start, and removed once the
// work is saved or given up.
#include "form_fixture.h"
#include "platform/file_io.h"
#include "support/temp_dir.h"

#include <filesystem>

namespace orvello::testing {
namespace {

class Recovery : public FormTest {
protected:
    Recovery() { desktop.withQuestions(questions).withScheduler(later).withRecoveryFile(copy); }
    bool copyExists() const { return std::filesystem::exists(copy); }

    TempDir dir;
    ManualScheduler later;
    const std::string copy = dir.file("data/orvello/recovery.o70");
};

TEST_F(Recovery, ACrashedRunsWorkIsOfferedBackUnsavedAndUnnamed) {
    std::vector<std::uint8_t> changed;
    std::vector<std::uint8_t> changedBesideTheView;
    {
        MainWindow& f = form();
        f.ringLinesPage.ringUpperText1Edit.setText("НЕ ПОТЕРЯТЬ");
        later.runDue();
        ASSERT_TRUE(copyExists());
        EXPECT_NE(std::find(later.delays.begin(), later.delays.end(), 30'000), later.delays.end());
        changed = writeDesign(f.designFile());
        changedBesideTheView = bytesBesideTheView(f.designFile());
        EXPECT_EQ(readFile(copy, kMaxDesignFileBytes), changed);
    } // the process ends here without saving

    MainWindow next(desktop);
    StartDialog start(next);
    questions.restoreAnswers = {true};
    start.continueInRussian();
    later.runDue(); // the window shows, asks, and draws the seal brought back
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(bytesBesideTheView(next.designFile()), changedBesideTheView);
    EXPECT_EQ(next.ringLinesPage.ringUpperText1Edit.text(), "НЕ ПОТЕРЯТЬ");
    EXPECT_EQ(next.windowTitle(), "*Без имени — Orvello");
    EXPECT_TRUE(copyExists()); // until the work is saved or given up
    next.writeDesignFile(dir.file("kept.o70"));
    EXPECT_FALSE(copyExists());
}

TEST_F(Recovery, TheCopyGoesWhenTheWorkIsGivenUpOrUndone) {
    const struct {
        const char* what;
        void (*end)(MainWindow&, ScriptedQuestions&, ManualScheduler&);
    } endings[] = {
        {"don't save on closing",
         [](MainWindow& f, ScriptedQuestions& q, ManualScheduler&) {
             q.saveAnswers = {SaveAnswer::Discard};
             EXPECT_TRUE(f.onWindowClosed());
         }},
        {"the change undone",
         [](MainWindow& f, ScriptedQuestions&, ManualScheduler& later) {
             f.undoChange();
             f.createPage.smudgeButton.click();
             f.undoChange();
             later.runDue();
         }},
        {"declined at the next start",
         [](MainWindow& f, ScriptedQuestions& q, ManualScheduler& later) {
             MainWindow next(f.desktop());
             q.restoreAnswers = {false};
             next.show();
             later.runDue();
         }},
    };
    for (const auto& e : endings) {
        MainWindow f(desktop);
        f.ringLinesPage.ringUpperText1Edit.setText("ЧЕРНОВИК");
        later.runDue();
        ASSERT_TRUE(copyExists()) << e.what;
        e.end(f, questions, later);
        EXPECT_FALSE(copyExists()) << e.what;
    }
}

TEST_F(Recovery, NoCopyIsWrittenWhileNothingIsUnsaved) {
    MainWindow& f = form();
    later.runDue();
    f.createPage.smudgeButton.click();
    f.writeDesignFile(dir.file("saved.o70"));
    later.runDue();
    EXPECT_FALSE(copyExists());
}

} // namespace
} // namespace orvello::testing
