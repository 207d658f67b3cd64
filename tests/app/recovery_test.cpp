// Unsaved work outlives a crash: each window writes a copy of its own while
// its design has unsaved changes, copies no living window holds are offered
// back at the next start, newest first, and a window removes only its own
// copy once its work is saved or given up.
#include "form_fixture.h"
#include "paramfile/orvello_codec.h"
#include "platform/file_io.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvello::testing {
namespace {

namespace fs = std::filesystem;

class Recovery : public FormTest {
protected:
    Recovery() { desktop.withQuestions(questions).withScheduler(later).withRecoveryFolder(folder); }
    // The copies in the folder.
    std::vector<fs::path> copies() const {
        std::vector<fs::path> found;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error))
            if (entry.path().extension() == ".orvello") found.push_back(entry.path());
        return found;
    }
    // A window with unsaved work in a process that then dies without a
    // word: no destructor runs, its locks go with it.
    void crashWith(const std::string& text, const std::string& savedAs = {}) {
        const pid_t child = ::fork();
        if (child == 0) {
            MainWindow f(desktop);
            if (!savedAs.empty()) f.writeDesignFile(dir.file(savedAs));
            f.ringLinesPage.ringUpperText1Edit.setText(text);
            later.runDue();
            ::_exit(copies().empty() ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(status, 0) << "no copy was written";
    }

    TempDir dir;
    ManualScheduler later;
    const std::string folder = dir.file("data/orvello");
};

TEST_F(Recovery, ACrashedRunsWorkIsOfferedBackUnsaved) {
    std::vector<std::uint8_t> changedBesideTheView;
    std::vector<FinishingStep> steps;
    {
        MainWindow f(desktop);
        f.ringLinesPage.ringUpperText1Edit.setText("НЕ ПОТЕРЯТЬ");
        f.createPage.smudgeButton.click();
        steps = f.createPage.finishing.steps;
        later.runDue();
        ASSERT_EQ(copies().size(), 1u);
        EXPECT_NE(std::find(later.delays.begin(), later.delays.end(), 30'000), later.delays.end());
        changedBesideTheView = bytesBesideTheView(f.designFile());
        EXPECT_EQ(readCheckedOrvelloDesign(copies()[0].string()).values, f.designFile());
    } // the window goes without closing

    MainWindow next(desktop);
    StartDialog start(next);
    questions.restoreAnswers = {true};
    start.continueInRussian();
    later.runDue(); // the window shows, asks, and draws the seal brought back
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(bytesBesideTheView(next.designFile()), changedBesideTheView);
    EXPECT_EQ(next.ringLinesPage.ringUpperText1Edit.text(), "НЕ ПОТЕРЯТЬ");
    EXPECT_EQ(next.createPage.finishing.steps, steps); // the ageing too
    EXPECT_EQ(next.windowTitle(), "*Без имени — Orvello");
    EXPECT_EQ(copies().size(), 1u); // until the work is saved or given up
    next.writeDesignFile(dir.file("kept.orvello"));
    EXPECT_TRUE(copies().empty());
}

TEST_F(Recovery, CopiesOfTwoCrashedWindowsAreOfferedNewestFirstByTheirDesignsNames) {
    crashWith("ПЕРВАЯ", "first.o70");
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // a later write time
    crashWith("ВТОРАЯ", "second.o70");
    ASSERT_EQ(copies().size(), 2u);

    MainWindow next(desktop);
    questions.restoreAnswers = {false, true};
    next.show();
    later.runDue();
    ASSERT_EQ(questions.asked.size(), 2u);
    // Each says when its changes were made.
    using ::testing::MatchesRegex;
    EXPECT_THAT(questions.asked[0],
                MatchesRegex("Orvello закрылся, не сохранив изменения в «second.o70» "
                             "\\(на [0-2][0-9]:[0-5][0-9]\\)\\. Восстановить их\\?"));
    EXPECT_THAT(questions.asked[1],
                MatchesRegex("Orvello закрылся, не сохранив изменения в «first.o70» "
                             "\\(на [0-2][0-9]:[0-5][0-9]\\)\\. Восстановить их\\?"));
    EXPECT_EQ(next.ringLinesPage.ringUpperText1Edit.text(), "ПЕРВАЯ");
    EXPECT_EQ(next.windowTitle(), "*first.o70 — Orvello");
    EXPECT_EQ(copies().size(), 1u); // the declined one is gone, the restored one kept
    // The copy brought the pictures, which no file beside the design holds
    // here; the user agrees to name them only.
    questions.lossAnswers = {true};
    EXPECT_TRUE(next.writeDesignFile(dir.file("first.o70")));
    EXPECT_TRUE(copies().empty());
}

TEST_F(Recovery, TwoLivingWindowsKeepTheirOwnCopies) {
    MainWindow first(desktop);
    MainWindow second(desktop);
    first.ringLinesPage.ringUpperText1Edit.setText("ПЕРВОЕ ОКНО");
    second.ringLinesPage.ringUpperText1Edit.setText("ВТОРОЕ ОКНО");
    later.runDue();
    ASSERT_EQ(copies().size(), 2u);

    // A window started meanwhile offers neither: both are in use.
    MainWindow third(desktop);
    third.show();
    later.runDue();
    EXPECT_TRUE(questions.asked.empty());

    // Giving up the first window's work removes its copy only.
    questions.saveAnswers = {SaveAnswer::Discard};
    EXPECT_TRUE(first.onWindowClosed());
    ASSERT_EQ(copies().size(), 1u);
    DesignFile left = readCheckedOrvelloDesign(copies()[0].string()).values;
    EXPECT_EQ(left.controls.edits[0], "ВТОРОЕ ОКНО");
}

TEST_F(Recovery, TheCopyGoesWhenTheWorkIsGivenUpOrUndone) {
    const struct {
        const char* what;
        void (*end)(std::unique_ptr<MainWindow>&, ScriptedQuestions&, ManualScheduler&);
    } endings[] = {
        {"don't save on closing",
         [](std::unique_ptr<MainWindow>& f, ScriptedQuestions& q, ManualScheduler&) {
             q.saveAnswers = {SaveAnswer::Discard};
             EXPECT_TRUE(f->onWindowClosed());
         }},
        {"the change undone",
         [](std::unique_ptr<MainWindow>& f, ScriptedQuestions&, ManualScheduler& later) {
             f->undoChange();
             f->createPage.smudgeButton.click();
             f->undoChange();
             later.runDue();
         }},
        {"declined at the next start",
         [](std::unique_ptr<MainWindow>& f, ScriptedQuestions& q, ManualScheduler& later) {
             Desktop& desktop = f->desktop();
             f.reset();
             MainWindow next(desktop);
             q.restoreAnswers = {false};
             next.show();
             later.runDue();
         }},
    };
    for (const auto& e : endings) {
        auto f = std::make_unique<MainWindow>(desktop);
        f->ringLinesPage.ringUpperText1Edit.setText("ЧЕРНОВИК");
        later.runDue();
        ASSERT_EQ(copies().size(), 1u) << e.what;
        e.end(f, questions, later);
        EXPECT_TRUE(copies().empty()) << e.what;
    }
}

TEST_F(Recovery, NoCopyIsWrittenWhileNothingIsUnsaved) {
    MainWindow& f = form();
    later.runDue();
    f.createPage.smudgeButton.click();
    f.writeDesignFile(dir.file("saved.orvello"));
    later.runDue();
    EXPECT_TRUE(copies().empty());
}

} // namespace
} // namespace orvello::testing
