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
        desktop.withDieChooser(chooser)
            .withSheetChooser(sheetChooser)
            .withDieEncoder(dies)
            .withSettings(settings);
    }
    ScriptedDieChooser chooser;
    ScriptedSheetChooser sheetChooser;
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

static std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// File > Production sheet: the open design's die as the window shows it and
// a design file's, each as many times as asked, in the file the dialog
// names; the open design is left as it was, and the choice is offered again.
TEST_F(DieExportWindow, WritesASheetOfTheOpenDesignAndOtherFilesAndOffersTheChoiceAgain) {
    const std::string other = dir.file("other.o70");
    {
        MainWindow saved(desktop);
        saved.ringLinesPage.ringUpperText1Edit.setText("ДРУГАЯ ПЕЧАТЬ");
        saved.writeDesignFile(other);
    }
    MainWindow& f = form();
    f.ringLinesPage.ringUpperText1Edit.setText("ОТКРЫТАЯ ПЕЧАТЬ");
    f.storeAllLinePages(); // as the live seal does after typing
    const DesignFile before = f.designFile();
    SheetRequest request;
    request.designs = {other};
    request.copies = 2;
    request.die.dpi = 150;
    sheetChooser.answers.push_back(request);
    dialogs.answers.push_back(dir.file("sheet"));
    dialogs.filterChosen.push_back(0);
    f.exportSheetAction.click();
    const auto bytes = readFile(dir.file("sheet.pdf"));
    const std::string pdf(bytes.begin(), bytes.end());
    EXPECT_EQ(occurrences(pdf, "/D0 Do"), 2u); // the open design
    EXPECT_EQ(occurrences(pdf, "/D1 Do"), 2u); // the file
    EXPECT_NE(pdf.find("/OC /cut BDC"), std::string::npos);
    EXPECT_EQ(sheetChooser.openDesigns.at(0), "Без имени");
    EXPECT_EQ(writeDesign(f.designFile()), writeDesign(before));

    MainWindow next(desktop);
    next.exportSheetAction.click(); // cancelled
    const SheetRequest& offered = sheetChooser.offered.back();
    EXPECT_EQ(offered.designs, std::vector<std::string>{other});
    EXPECT_EQ(offered.copies, 2);
    EXPECT_EQ(offered.die.dpi, 150);
    EXPECT_TRUE(offered.cut);
    EXPECT_EQ(offered.sheet, "A4");
}

// A sheet the dialog names wrongly, or a design file that cannot be read,
// is refused with a message and no file is written.
TEST_F(DieExportWindow, ASheetThatCannotBeMadeIsRefusedAndNothingWritten) {
    MainWindow& f = form();
    SheetRequest badSize;
    badSize.sheet = "A5";
    sheetChooser.answers.push_back(badSize);
    EXPECT_THROW(f.exportSheetAction.click(), UserError);
    EXPECT_TRUE(dialogs.filtersAsked.empty());
    SheetRequest missing;
    missing.designs = {dir.file("gone.o70")};
    missing.die.dpi = 150;
    sheetChooser.answers.push_back(missing);
    dialogs.answers.push_back(dir.file("sheet.pdf"));
    try {
        f.exportSheetAction.click();
        ADD_FAILURE() << "a sheet without the missing design";
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("gone.o70"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("sheet.pdf")));
}

} // namespace
} // namespace orvello::testing
