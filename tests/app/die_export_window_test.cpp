// "Экспорт для изготовления…": the options asked, the last ones offered
// again, the file type chosen in the dialog.
#include "form_fixture.h"
#include "platform/file_io.h"
#include "support/temp_dir.h"

#include <filesystem>

namespace orvello::testing {
namespace {

class DieExportWindow : public FormTest {
protected:
    DieExportWindow() {
        desktop.withDieChooser(chooser).withDieEncoder(dies).withSettings(settings);
    }
    ScriptedDieChooser chooser;
    RecordingDies dies;
    RunSettings settings;
    TempDir dir;
};

TEST_F(DieExportWindow, WritesTheDieChosenAndOffersItsOptionsNextTime) {
    MainWindow& f = form();
    f.exportDieAction.click(); // cancelled: nothing is asked for a name
    EXPECT_TRUE(dialogs.filtersAsked.empty());
    EXPECT_EQ(chooser.offered.at(0).dpi, 1200);

    chooser.answers.push_back(
        DieOptions{.dpi = 600, .mirror = true, .marginMm = 1.5, .finishing = true});
    dialogs.answers.push_back(dir.file("die"));
    dialogs.filterChosen.push_back(1);
    f.exportDieAction.click();
    ASSERT_EQ(dies.written.size(), 1u);
    EXPECT_EQ(dies.written[0].kind, "PDF");
    EXPECT_EQ(dies.written[0].side, pixelsAt(40, 600) + 2 * pixelsAt(1.5, 600));
    EXPECT_TRUE(std::filesystem::exists(dir.file("die.pdf")));

    MainWindow next(desktop);
    next.exportDieAction.click();
    const DieOptions& offered = chooser.offered.back();
    EXPECT_EQ(offered.dpi, 600);
    EXPECT_TRUE(offered.mirror);
    EXPECT_FALSE(offered.negative);
    EXPECT_TRUE(offered.finishing);
    EXPECT_DOUBLE_EQ(offered.marginMm, 1.5);
}

// Shoulders asked in the dialog make a grey PNG die, and are offered again.
TEST_F(DieExportWindow, ShouldersMakeAGreyPngAndAreOfferedAgain) {
    MainWindow& f = form();
    chooser.answers.push_back(DieOptions{.dpi = 300, .shoulderMm = 0.35, .roundedShoulder = true});
    dialogs.answers.push_back(dir.file("die.png"));
    f.exportDieAction.click();
    ASSERT_EQ(dies.written.size(), 1u);
    EXPECT_EQ(dies.written[0].kind, "grey PNG");
    MainWindow next(desktop);
    next.exportDieAction.click();
    EXPECT_DOUBLE_EQ(chooser.offered.back().shoulderMm, 0.35);
    EXPECT_TRUE(chooser.offered.back().roundedShoulder);
}

// The two PDF filters share the ending; the filter says dots or drawing.
TEST_F(DieExportWindow, TheVectorFiltersWriteTheDiesDrawing) {
    MainWindow& f = form();
    for (const auto& [filter, written, mark] :
         {std::tuple{2, "drawn.pdf", " re W n"}, std::tuple{3, "drawn.svg", "<path"}}) {
        chooser.answers.push_back(DieOptions{.dpi = 300, .mirror = true});
        dialogs.answers.push_back(dir.file("drawn"));
        dialogs.filterChosen.push_back(filter);
        f.exportDieAction.click();
        const auto bytes = readFile(dir.file(written));
        const std::string text(bytes.begin(), bytes.end());
        EXPECT_NE(text.find(mark), std::string::npos) << written;
        EXPECT_EQ(text.find("/Image"), std::string::npos) << written;
    }
    EXPECT_TRUE(dies.written.empty()); // no die of dots
}

} // namespace
} // namespace orvello::testing
