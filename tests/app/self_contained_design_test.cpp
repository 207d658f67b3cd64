// The window with .orvello designs: which file a save writes, what an .o70
// save would lose, and pictures that travel inside the design.
#include "form_fixture.h"
#include "paramfile/orvello_codec.h"
#include "platform/file_io.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace orvello::testing {
namespace {

class SelfContainedDesigns : public FormTest {
protected:
    SelfContainedDesigns() { desktop.withQuestions(questions).withScheduler(scheduler); }
    ManualScheduler scheduler;
    TempDir dir;
};

TEST_F(SelfContainedDesigns, ANewDesignSavesAsOrvelloAndAnO70StaysO70) {
    MainWindow& f = form();
    f.ringLinesPage.ringUpperText1Edit.setText("ОРВЕЛЛО");
    dialogs.answers.push_back(dir.file("new"));
    f.saveDesignAction.click();
    EXPECT_TRUE(std::filesystem::exists(dir.file("new.orvello")));

    const std::string old = dir.file("old.o70");
    dialogs.answers.push_back(old);
    f.saveDesignAction.click();
    f.readDesignFile(old);
    f.ringLinesPage.ringUpperText2Edit.setText("МОСКВА");
    f.saveOpenDesignAction.click();
    f.storeAllLinePages();
    EXPECT_EQ(readFile(old), writeDesign(f.designFile())); // the .o70 bytes, as always
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(SelfContainedDesigns, SavingIntoO70AsksFirstWhatItWouldLose) {
    MainWindow& f = form();
    f.createPage.createButton.click();
    f.createPage.smudgeButton.click();
    const std::string path = dir.file("aged.o70");
    questions.lossAnswers = {false};
    EXPECT_FALSE(f.writeDesignFile(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_NE(questions.asked[0].find("шаги отделки"), std::string::npos) << questions.asked[0];
    questions.lossAnswers = {true};
    EXPECT_TRUE(f.writeDesignFile(path));
    EXPECT_TRUE(f.writeDesignFile(path)); // asked once for the file
    EXPECT_EQ(questions.asked.size(), 2u);
}

// Text in any alphabet: today's layout sets each letter of a Kazakh,
// Azerbaijani or Greek text as one glyph, as many as an ASCII text of the
// same length; the classic layout keeps its one-byte glyphs; an .orvello
// design keeps the letters and an .o70 save names them as lost first.
TEST_F(SelfContainedDesigns, TodaysLayoutSetsLettersOfAnyAlphabet) {
    MainWindow& f = form();
    f.centrePage.emblemEnabledCheck.setChecked(false);
    const auto ringGlyphs = [&f](const std::string& text, bool classic) {
        f.ringParamsPage.ringClassicLayoutCheck.setChecked(classic);
        f.ringLinesPage.ringUpperText1Edit.setText(text);
        f.storeAllLinePages(); // as the live seal does after typing
        f.createPage.createSeal();
        return f.lastRender.ringGlyphs.at(1).glyphs;
    };
    const struct {
        const char* text;
        const char* sameLength;
    } cases[] = {
        {"ҚАЗАҚСТАН РЕСПУБЛИКАСЫ", "XXXXXXXXX XXXXXXXXXXXX"},
        {"AZƏRBAYCAN RESPUBLİKASI", "XXXXXXXXXX XXXXXXXXXXXX"},
        {"ΕΛΛΗΝΙΚΗ ΔΗΜΟΚΡΑΤΙΑ", "XXXXXXXX XXXXXXXXXX"},
        {"№ 12 © ® ★ •", "X XX X X X X"},
        {"Å\u030A", "X"}, // a letter with a combining mark is one glyph
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        EXPECT_EQ(ringGlyphs(text, false), ringGlyphs(c.sameLength, false)) << c.text;
        EXPECT_EQ(f.lastRender.ringCharTotal, std::string(c.sameLength).size()) << c.text;
        EXPECT_GT(ringGlyphs(text, true), 0) << c.text; // question marks, a byte each
    }
    f.ringParamsPage.ringClassicLayoutCheck.setChecked(false);
    f.ringLinesPage.ringUpperText1Edit.setText("ҚАЗАҚСТАН РЕСПУБЛИКАСЫ");
    const std::string path = dir.file("kazakh.orvello");
    ASSERT_TRUE(f.writeDesignFile(path));
    MainWindow other(desktop);
    other.readDesignFile(path);
    EXPECT_EQ(other.ringLinesPage.ringUpperText1Edit.text(), "ҚАЗАҚСТАН РЕСПУБЛИКАСЫ");
    questions.lossAnswers = {false};
    EXPECT_FALSE(f.writeDesignFile(dir.file("kazakh.o70")));
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_NE(questions.asked[0].find("Windows-1251"), std::string::npos) << questions.asked[0];
}

// A design opened on a machine without its picture files still has them,
// through undo too, and takes them along when saved again.
TEST_F(SelfContainedDesigns, PicturesTravelInsideTheDesign) {
    MainWindow& f = form();
    images.files["/shop/Картинки/герб.png"] = Bitmap(30, 40, kBlack);
    f.centrePage.loadEmblem("/shop/Картинки/герб.png");
    const std::string path = dir.file("travels.orvello");
    ASSERT_TRUE(f.writeDesignFile(path));
    images.files.erase("/shop/Картинки/герб.png");

    f.newDesign();
    f.readDesignFile(path);
    scheduler.runDue(); // the opened design drawn
    EXPECT_EQ(f.design.emblemBitmap, Bitmap(30, 40, kBlack));
    EXPECT_EQ(f.design.emblemFile, "/shop/Картинки/герб.png");
    f.ringLinesPage.ringUpperText1Edit.setText("ИЗМЕНЕНО");
    scheduler.runDue();
    ASSERT_TRUE(f.undoAction.enabled());
    EXPECT_NO_THROW(f.undoAction.click());
    EXPECT_EQ(f.design.emblemBitmap, Bitmap(30, 40, kBlack));
    const std::string again = dir.file("again.orvello");
    ASSERT_TRUE(f.writeDesignFile(again));
    EXPECT_EQ(readCheckedOrvelloDesign(again).emblem, readCheckedOrvelloDesign(path).emblem);
    // An .o70 would only name it.
    questions.lossAnswers = {false};
    EXPECT_FALSE(f.writeDesignFile(dir.file("named.o70")));
    EXPECT_NE(questions.asked.back().find("/shop/Картинки/герб.png"), std::string::npos);
}

// The smallest capitals a ring is fitted to are the design's own: typed,
// undone, saved with it, asked about before an .o70 drops them, and back
// to the usual 1.5 mm for a design that has none.
TEST_F(SelfContainedDesigns, TheSmallestCapitalsAreASettingOfTheDesign) {
    MainWindow& f = form();
    ui::Edit& floor = f.ringParamsPage.ringFloorEdit;
    EXPECT_EQ(floor.text(), "1,5");
    floor.setText("1,2");
    scheduler.runDue();
    EXPECT_DOUBLE_EQ(f.gatherDesign().rings.floor.capitalMm, 1.2);
    EXPECT_TRUE(f.modified());
    ASSERT_TRUE(f.undoAction.enabled());
    f.undoAction.click();
    EXPECT_EQ(floor.text(), "1,5");
    f.redoAction.click();
    EXPECT_EQ(floor.text(), "1,2");

    const std::string path = dir.file("small.orvello");
    ASSERT_TRUE(f.writeDesignFile(path));
    EXPECT_FALSE(f.modified());
    f.newDesign();
    EXPECT_EQ(floor.text(), "1,5");
    f.readDesignFile(path);
    EXPECT_EQ(floor.text(), "1,2");
    EXPECT_DOUBLE_EQ(f.gatherDesign().rings.floor.capitalMm, 1.2);

    questions.lossAnswers = {true};
    const std::string o70 = dir.file("small.o70");
    ASSERT_TRUE(f.writeDesignFile(o70));
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_NE(questions.asked[0].find("наименьший размер букв"), std::string::npos);
    f.readDesignFile(o70);
    EXPECT_EQ(floor.text(), "1,5");
}

TEST_F(SelfContainedDesigns, FieldsOfALaterVersionSurviveTheWindow) {
    MainWindow& f = form();
    const std::string path = dir.file("later.orvello");
    ASSERT_TRUE(f.writeDesignFile(path));
    const auto bytes = readFile(path);
    auto document = nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
    document["shopOrder"] = 4711;
    const std::string text = document.dump();
    writeFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()));

    f.readDesignFile(path);
    f.ringLinesPage.ringUpperText1Edit.setText("ЗАКАЗ");
    ASSERT_TRUE(f.writeDesignFile(path));
    const auto saved = readFile(path);
    EXPECT_EQ(nlohmann::ordered_json::parse(saved.begin(), saved.end())["shopOrder"], 4711);
}

} // namespace
} // namespace orvello::testing
