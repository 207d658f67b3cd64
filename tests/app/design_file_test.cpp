// Saving and loading whole designs through the form, as the File menu does.
#include "form_fixture.h"
#include "paramfile/o70_codec.h"
#include "paramfile/outline_blocks.h"
#include "platform/file_io.h"
#include "support/temp_dir.h"

#include <cmath>
#include <filesystem>
#include <limits>

namespace orvello::testing {
namespace {

// Fixture for tests that save and load through the menu. Dialog answers are queued in advance and
// a click uses them up; a click with no answer queued acts as a cancelled dialog.
class DesignFiles : public FormTest {
protected:
    // Saves through the menu as an .o70 file under `name` (".o70" is
    // appended when missing).
    std::string saveAs(const std::string& name) {
        // Both answers must be queued before the click, since the dialog takes them while the
        // click runs. Index 1, counted from 0, picks the .o70 type in the save dialog.
        dialogs.answers.push_back(dir.file(name));
        dialogs.filterChosen.push_back(1);
        form().saveDesignAction.click();
        // The path is worked out here, not read back from the window: "design" gives design.o70,
        // and "design.o70" stays as it is.
        return dir.file(name) + (name.ends_with(".o70") ? "" : ".o70");
    }
    // Needs the full path with its ending, because a load adds nothing to the name.
    void load(const std::string& path) {
        dialogs.answers.push_back(path);
        form().loadDesignAction.click();
    }

    // The test framework builds a new fixture object for each test, so names such as "first" do
    // not carry over from one test to another.
    TempDir dir;
};

// Every control's state keeps its place in the file: the start design is
// written byte for byte as the program has always written it.
TEST_F(DesignFiles, TheStartDesignIsWrittenAsItAlwaysWas) {
    // A new design uses the newer layout and would put 1 in the spare word. The reference file is
    // classic and holds 0 there, so the box has to be ticked before writing.
    form().ringParamsPage.ringClassicLayoutCheck.setChecked(true);
    form().writeDesignFile(dir.file("start.o70"));
    EXPECT_EQ(readFile(dir.file("start.o70")),
              readFile(std::string(ORVELLO_TEST_DESIGNS) + "/start.o70"));
}

// A new design is set in today's layout, and says so in the design
// variables' spare word, which older programs ignore; a design saved before
// holds 0 there and stays classic.
TEST_F(DesignFiles, TheLayoutIsKeptInTheSpareWordAndOldDesignsStayClassic) {
    MainWindow& f = form();
    EXPECT_FALSE(f.ringParamsPage.ringClassicLayoutCheck.checked());
    // Bit 0 stands for the newer layout, so the classic check box is the inverse of this bit:
    // unticked gives 1, ticked gives 0.
    EXPECT_EQ(f.designFile().variables.layoutFlags, 1);
    f.readDesignFile(std::string(ORVELLO_TEST_DESIGNS) + "/start.o70");
    EXPECT_TRUE(f.ringParamsPage.ringClassicLayoutCheck.checked());
    EXPECT_TRUE(f.gatherDesign().rings.classicLayout);
    EXPECT_EQ(f.designFile().variables.layoutFlags, 0);
    f.newDesign();
    EXPECT_FALSE(f.gatherDesign().rings.classicLayout);
    // Halftone is bit 1, kept through a save and a read.
    EXPECT_FALSE(f.gatherDesign().emblem.halftone);
    // The newer layout gives 1 and halftone adds 2, which makes the 3 expected next.
    f.centrePage.emblemHalftoneCheck.setChecked(true);
    EXPECT_EQ(f.designFile().variables.layoutFlags, 3);
    f.writeDesignFile(dir.file("halftone.o70"));
    // Clears the check box before the read, so the halftone seen afterwards can only have come
    // from the file.
    f.newDesign();
    EXPECT_FALSE(f.centrePage.emblemHalftoneCheck.checked());
    f.readDesignFile(dir.file("halftone.o70"));
    EXPECT_TRUE(f.gatherDesign().emblem.halftone);
    EXPECT_FALSE(f.gatherDesign().rings.classicLayout);
}

TEST_F(DesignFiles, TheDesignIsSavedUnderTheNameChosen) {
    MainWindow& f = form();
    // Connects the question recorder: replaceAnswers supplies the replies and asked keeps the text
    // of each question.
    desktop.withQuestions(questions);
    const std::string first = saveAs("design");
    EXPECT_TRUE(std::filesystem::exists(first));
    auto before = readFile(first);

    // The existing file chosen in the dialog is the one replaced.
    f.ringLinesPage.ringUpperText1Edit.setText("changed");
    saveAs("design.o70");
    // A typed ending is recognised and not added again; the next save shows the same for capitals.
    EXPECT_FALSE(std::filesystem::exists(dir.file("design.o70.o70")));
    EXPECT_NE(readFile(first), before);
    saveAs("other.O70");
    EXPECT_TRUE(std::filesystem::exists(dir.file("other.O70")));
    EXPECT_TRUE(questions.asked.empty()); // the dialog asked about those names

    // A bare name that becomes an existing file's name asks first.
    before = readFile(first);
    f.ringLinesPage.ringUpperText1Edit.setText("changed again");
    // The dialog returned "design", but the file to be written is design.o70, which exists. The
    // user has not confirmed that name yet, so the window has to ask, and a refusal leaves the
    // bytes alone.
    questions.replaceAnswers = {false};
    saveAs("design");
    EXPECT_EQ(readFile(first), before);
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0], "Файл «design.o70» уже существует. Заменить его?");
    questions.replaceAnswers = {true};
    saveAs("design");
    EXPECT_NE(readFile(first), before);

    // No answers are queued, so both dialogs are cancelled. The load dialog opens last, which
    // makes its filter list the one at the back.
    f.saveDesignAction.click(); // cancelled: nothing asked is nothing written
    f.loadDesignAction.click();
    EXPECT_EQ(dialogs.filtersAsked.back(),
              "Дизайны печатей|*.orvello *.o70|Дизайн Orvello|*.orvello|Файл параметров|*.o70");
}

// Saving or exporting acts on the values: a field that holds no number is
// named before any dialog opens and nothing is written.
TEST_F(DesignFiles, AFieldWithoutANumberStopsSavesAndExportsBeforeTheirDialogs) {
    MainWindow& f = form();
    // Without a created seal the seal export stops before its dialog for another reason, and the
    // field check would go untested.
    f.createPage.createSeal();
    const std::string path = dir.file("design.orvello");
    f.shapePage.frameThicknessEdit.setText("abc");
    for (ui::MenuItem* action :
         {&f.saveDesignAction, &f.saveOpenDesignAction, &f.exportSealAction, &f.exportDieAction}) {
        // An answer is queued although none should be used: an action that did open its dialog
        // would then go on and be noticed. Assigning, not appending, drops the unused answer of
        // the round before.
        dialogs.answers = {path};
        try {
            action->click();
            ADD_FAILURE() << action->name() << " went on";
        } catch (const FieldError& e) {
            EXPECT_EQ(e.field(), "frameThicknessEdit") << action->name();
        }
        EXPECT_TRUE(dialogs.filtersAsked.empty()) << action->name();
    }
    // Writing straight to a path skips the menu but meets the same check, and it fails before the
    // file is created.
    EXPECT_THROW(f.writeDesignFile(path), FieldError);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(DesignFiles, ValuesComeBackAsSavedNegativesAndClearedFlagsIncluded) {
    MainWindow& f = form();
    // Negative numbers and cleared flags are the values a format loses most easily, through a
    // dropped sign or a flag that is read back as set.
    f.createPage.rotationAngleSpin.setValue(-90);
    f.centrePage.emblemBrightnessSlider.setPosition(-100);
    f.design.lines.ringLines[7].angleDeg = -30;
    f.design.chordBiasDx = -1;
    f.design.lines.centreLines[2].bold = false;
    f.design.contour.isEllipse = 1;
    f.design.editor.shapeTracking = 0;
    const std::string path = saveAs("values");

    // Each of the seven values is changed again before the load. One that the file left out would
    // keep this second value and fail below.
    f.createPage.rotationAngleSpin.setValue(10);
    f.centrePage.emblemBrightnessSlider.setPosition(5);
    f.design.lines.ringLines[7].angleDeg = 4;
    f.design.chordBiasDx = 1;
    f.design.lines.centreLines[2].bold = true;
    f.design.contour.isEllipse = 0;
    f.design.editor.shapeTracking = 1;
    load(path);
    EXPECT_EQ(f.createPage.rotationAngleSpin.value(), -90);
    EXPECT_EQ(f.centrePage.emblemBrightnessSlider.position(), -100);
    EXPECT_EQ(f.design.lines.ringLines[7].angleDeg, -30);
    EXPECT_EQ(f.design.chordBiasDx, -1);
    EXPECT_FALSE(f.design.lines.centreLines[2].bold);
    EXPECT_EQ(f.design.contour.isEllipse, 1);
    EXPECT_EQ(f.design.editor.shapeTracking, 0);
}

TEST_F(DesignFiles, ACircleGetsBackEveryTracePointNotOnlyThoseItsBlocksHold) {
    MainWindow& f = form();
    // The trace of the start design's circle uses indexes 0 to 1439, which is 1440 points. A
    // shorter trace would make the comparison below prove less.
    ASSERT_EQ(f.design.contour.traceLast, 1439);
    const ContourState saved = f.design.contour;
    const std::string path = saveAs("circle");
    // A load that brought back only part of the trace would leave -7 in the rest of traceX.
    for (int i = 0; i <= 1439; ++i)
        f.design.contour.traceX[static_cast<std::size_t>(i)] = -7;
    load(path);
    EXPECT_EQ(f.design.contour.traceX, saved.traceX);
    EXPECT_EQ(f.design.contour.traceY, saved.traceY);
    EXPECT_EQ(f.design.contour.traceDir, saved.traceDir);
}

TEST_F(DesignFiles, APolylineWithAGapSurvivesASaveAndALoad) {
    MainWindow& f = form();
    f.shapePage.polylineToolButton.click();
    // Each left click sets a corner, so the first stroke has corners 1, 2 and 3.
    for (const auto& [x, y] : {std::pair{20, 20}, {60, 20}, {60, 60}})
        f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Left, x, y);
    f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Right, 60, 60); // ends the stroke
    f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Left, 100,
                                         100); // a second stroke: its first segment is a gap
    f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Left, 100, 120);
    f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Right, 100, 120);
    const ContourState drawn = f.design.contour;
    // Segment 3 joins the last corner of the first stroke, (60, 60), to the first corner of the
    // second, (100, 100). It exists in the numbering but is flagged as a gap.
    ASSERT_EQ(drawn.segmentGap[3], 1);
    const DesignFile file = f.designFile();
    // Two zeros, then the flags of segments 0, 1, 2, 3, ...
    EXPECT_EQ(file.vertexGaps.whole[2 + 3], 1);
    // The neighbouring flag must be clear, so a block shifted by one place would be noticed.
    EXPECT_EQ(file.vertexGaps.whole[2 + 2], 0);

    const std::string path = saveAs("polyline");
    // Replaces the polyline with a circle before the load. Otherwise the comparison would pass
    // even if the load left the contour untouched.
    f.shapePage.circleToolButton.click();
    f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Left, 90, 90);
    load(path);
    EXPECT_EQ(f.design.contour.vertexCount, drawn.vertexCount);
    // Corners and segments are numbered from 1 here, so index 0 is left out of the comparison.
    for (int k = 1; k <= drawn.vertexCount; ++k) {
        EXPECT_EQ(f.design.contour.vertexX[k], drawn.vertexX[k]) << k;
        EXPECT_EQ(f.design.contour.segmentGap[k], drawn.segmentGap[k]) << k;
    }
    EXPECT_EQ(f.design.contour.traceLast, drawn.traceLast);
}

TEST_F(DesignFiles, TheContourViewComesBackInBlackWithItsCross) {
    MainWindow& f = form();
    f.shapePage.rectangleToolButton.click(); // a wiped view with its red cross
    // Colours are held as 0x00BBGGRR, so 0x0000FF is pure red.
    ASSERT_EQ(f.shapePage.contourViewImage.picture().at(66, 66), 0x0000FFu);
    load(saveAs("view"));
    // The colour of the cross is not kept: its pixel comes back black, while the pixel four rows
    // below is still background.
    EXPECT_EQ(f.shapePage.contourViewImage.picture().at(66, 66), kBlack);
    EXPECT_EQ(f.shapePage.contourViewImage.picture().at(66, 70), kWhite);
}

TEST_F(DesignFiles, SavingKeepsThePageWindowsAndLoadingShowsRecordsOneToThree) {
    MainWindow& f = form();
    f.ringLinesPage.ringLinesForwardButton.click(); // "Строки" at records 2..4
    f.ringLinesPage.ringLinesForwardButton.click();
    f.ringLinesPage.ringLinesForwardButton.click();
    // After three steps forward from record 1, the first edit field on the page stands for record
    // 4, so the text typed next belongs to ringLines[4].
    ASSERT_EQ(f.design.lines.ringLinesTop, 4);
    f.ringLinesPage.ringUpperText1Edit.setText("four");
    const std::string path = saveAs("pages");
    // The save has to bring the edit field's text into its record, or the file would miss what was
    // typed last.
    EXPECT_EQ(f.design.lines.ringLines[4].text[0], "four");
    // Had the save moved the page back to records 1 to 3, this text would end up in record 1 when
    // the next click leaves the page.
    f.ringLinesPage.ringUpperText1Edit.setText("four again");
    f.ringLinesPage.ringLinesForwardButton.click();
    EXPECT_EQ(f.design.lines.ringLines[4].text[0], "four again"); // still working on 4..6

    load(path);
    // A load, unlike a save, does move both pages back to the first record.
    EXPECT_EQ(f.design.lines.ringLinesTop, 1);
    EXPECT_EQ(f.design.lines.ringParamsTop, 1);
    EXPECT_EQ(f.ringLinesPage.ringUpperNumber1Label.caption(), "1:");
    // The record holds "four" from the file, not the "four again" typed after the save.
    EXPECT_EQ(f.design.lines.ringLines[4].text[0], "four");
}

TEST_F(DesignFiles, ALoadThenASaveGivesTheSameBytes) {
    MainWindow& f = form();
    // Text outside ASCII is included, so its conversion has to work in both directions for the
    // bytes to match.
    f.ringLinesPage.ringUpperText1Edit.setText("ОРВЕЛЛО");
    f.shapePage.rectangleToolButton.click();
    f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Left, 90, 100);
    const std::string first = saveAs("first");
    load(first);
    const std::string second = saveAs("second");
    // The view's red cross is stored as drawn pixels and comes back black,
    // so it is drawn in both; field 27 is always written the same.
    EXPECT_EQ(readFile(first), readFile(second));
}

TEST_F(DesignFiles, ABadFileChangesNothingAndSaysWhatIsWrong) {
    MainWindow& f = form();
    const std::string good = saveAs("good");
    const auto bytes = readFile(good);
    f.ringLinesPage.ringUpperText1Edit.setText("before");
    // Moves pending edits into the line records first. The snapshot below then includes "before"
    // and can be compared with the window after each failed read.
    f.storeAllLinePages();
    const DesignFile before = f.designFile();

    // All three contents stop short: no bytes at all, the first third of a good file, and three
    // bytes. The error has to give both the path and the reason.
    const struct {
        const char* name;
        std::vector<std::uint8_t> content;
        const char* says;
    } cases[] = {
        {"empty.o70", {}, "ends too early"},
        {"cut.o70",
         {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 3)},
         "ends too early"},
        {"text.o70", {5, 'a', 'b'}, "ends too early"},
    };
    for (const auto& c : cases) {
        writeFileAtomically(dir.file(c.name), c.content);
        try {
            f.readDesignFile(dir.file(c.name));
            ADD_FAILURE() << c.name;
        } catch (const DesignFileError& e) {
            EXPECT_NE(std::string(e.what()).find(dir.file(c.name)), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        // Compared after each file, so a read that applied its first values and then failed is
        // caught at the file that caused it.
        EXPECT_EQ(f.designFile(), before) << c.name;
    }
    // Not getting at the bytes is reported as FileError, while contents that cannot be read raise
    // DesignFileError above. A file just one byte over kMaxDesignFileBytes belongs to the first
    // kind.
    EXPECT_THROW(f.readDesignFile(dir.file("missing.o70")), FileError);
    writeFileAtomically(dir.file("huge.o70"), std::vector<std::uint8_t>(kMaxDesignFileBytes + 1));
    EXPECT_THROW(f.readDesignFile(dir.file("huge.o70")), FileError);
    EXPECT_EQ(f.designFile(), before);
}

TEST_F(DesignFiles, DamagedSizesAndCoordinatesAreRefusedNamingTheFileInBothLanguages) {
    MainWindow& f = form();
    // Each case damages a copy of this design and saves it with the real writer, so the file is
    // well formed and only the chosen value is out of range.
    const DesignFile good = f.designFile();
    const struct {
        const char* name;
        void (*damage)(DesignFile&);
        const char* says;
    } cases[] = {
        {"size0.o70", [](DesignFile& d) { d.variables.sealMm = 0; }, "seal size in mm"},
        {"spin.o70", [](DesignFile& d) { d.controls.spins[6] = 161; }, "seal size in mm"},
        {"pixels.o70", [](DesignFile& d) { d.variables.sealPx = 30000; }, "seal size in pixels"},
        {"radius.o70", [](DesignFile& d) { d.variables.radiusXPx = INT32_MIN; }, "x radius"},
        {"trace.o70", [](DesignFile& d) { d.traceY.whole[3] = 32768; }, "traced y"},
        {"vertex.o70",
         [](DesignFile& d) {
             // The lengths of the corner blocks depend on the corner count, so all three blocks
             // are cut again for 2 corners. Count and blocks then agree, and the refusal is about
             // the coordinate.
             d.variables.vertexCount = 2;
             // Only corner 2 is out of range; the others get 0.
             auto far = [](int i) { return i == 2 ? -1000000 : 0; };
             auto zero = [](int) { return 0; };
             d.vertexX = cutBlock(kVertexLeadingZeros, blockBytes(2), far);
             d.vertexY = cutBlock(kVertexLeadingZeros, blockBytes(2), zero);
             // The gap block has its own number of leading zeros, whereas the x and y blocks share
             // one.
             d.vertexGaps = cutBlock(kGapLeadingZeros, blockBytes(2), zero);
         },
         "vertex x"},
    };
    for (const auto& c : cases) {
        DesignFile damaged = good;
        c.damage(damaged);
        writeFileAtomically(dir.file(c.name), writeDesign(damaged));
        try {
            f.readDesignFile(dir.file(c.name));
            ADD_FAILURE() << c.name;
        } catch (const DesignFileError& e) {
            // One exception carries both languages: what() gives the English text and russian()
            // the Russian one, each naming the file.
            const std::string english = e.what();
            EXPECT_NE(english.find("Cannot load \"" + dir.file(c.name)), std::string::npos)
                << english;
            EXPECT_NE(english.find(c.says), std::string::npos) << english;
            EXPECT_NE(e.russian().find("Не удалось загрузить «" + dir.file(c.name)),
                      std::string::npos)
                << e.russian();
        }
        // A refused value must not reach the window, even when the values read before it were
        // good.
        EXPECT_EQ(f.designFile(), good) << c.name;
    }
}

// Every real number of a design file at the ends of what a double holds:
// the view scale only within what a window makes, lengths in millimetres as
// any number a field takes (the seal then draws), never an infinity or NaN.
TEST_F(DesignFiles, ExtremeRealNumbersAreHeldToWhatAWindowWrites) {
    // Gives the seal ring and centre text to draw, so createSeal() below has lines to which the
    // loaded lengths apply.
    MainWindow& f = form();
    f.ringLinesPage.ringUpperText1Edit.setText("ПЕЧАТЬ");
    f.centrePage.centreText1Edit.setText("ЦЕНТР");
    const DesignFile good = f.designFile();
    // Each function returns a reference to one number inside the design, which lets a single loop
    // damage any of them. anyFinite is false for the view scale alone, as that has a range of its
    // own.
    const struct {
        const char* field;
        double& (*in)(DesignFile&);
        bool anyFinite;
    } fields[] = {
        {"view scale", [](DesignFile& d) -> double& { return d.variables.viewScale; }, false},
        {"underline", [](DesignFile& d) -> double& { return d.rings[0].underlineMm; }, true},
        {"upper indent", [](DesignFile& d) -> double& { return d.rings[0].indentAboveMm; }, true},
        {"lower indent", [](DesignFile& d) -> double& { return d.rings[49].indentBelowMm; }, true},
        {"indent", [](DesignFile& d) -> double& { return d.centres[0].indentMm; }, true},
    };
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // denorm_min is the smallest positive double, and 1e308 is close to the largest finite one.
    const double extremes[] = {std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::denorm_min(),
                               kInf,
                               -kInf,
                               std::numeric_limits<double>::quiet_NaN(),
                               1e308,
                               -1e308};
    for (const auto& field : fields) {
        for (const double x : extremes) {
            // Starts from the good design each time, so a single number is extreme and the error
            // can be matched to its field.
            DesignFile damaged = good;
            field.in(damaged) = x;
            writeFileAtomically(dir.file("real.o70"), writeDesign(damaged));
            // For example, 1e308 is taken as an underline but refused as a view scale, while
            // infinities and NaN are refused everywhere.
            const bool taken = field.anyFinite && std::isfinite(x);
            try {
                f.readDesignFile(dir.file("real.o70"));
                EXPECT_TRUE(taken) << field.field << " " << x;
                // A value that is taken must also be drawable. If createSeal() threw a
                // DesignFileError, the handler below would report it.
                f.createPage.createSeal();
            } catch (const DesignFileError& e) {
                EXPECT_FALSE(taken) << field.field << " " << x << ": " << e.what();
                EXPECT_NE(std::string(e.what()).find(field.field), std::string::npos) << e.what();
            }
        }
    }
    // The ends of what a window makes are taken.
    for (const double scale : {20 / 25.4 / 133 * 1.0001, 160 * 4800 / 25.4 / 132 * 0.9999}) {
        // The two scales come to about 0.00592 and 229. The factors 1.0001 and 0.9999 place them
        // just inside the limits, so rounding cannot push them out.
        DesignFile edge = good;
        edge.variables.viewScale = scale;
        writeFileAtomically(dir.file("edge.o70"), writeDesign(edge));
        EXPECT_NO_THROW(f.readDesignFile(dir.file("edge.o70"))) << scale;
        f.createPage.createSeal();
    }
}

TEST_F(DesignFiles, RefusedValuesAreNamedByFieldOnOneLine) {
    MainWindow& f = form();
    DesignFile design = f.designFile();
    // Two fields are wrong in the same file. The message has to list both, joined by a semicolon,
    // so checking must go on after the first refusal.
    design.controls.edits[12] = "x";    // ringUnderline1Edit
    // The line break inside this value has to show up in the message as a backslash and an n,
    // which keeps the message on one line.
    design.controls.edits[29] = "1\n2"; // centreIndent2Edit
    writeFileAtomically(dir.file("values.o70"), writeDesign(design));
    try {
        f.readDesignFile(dir.file("values.o70"));
        ADD_FAILURE() << "refused values must be reported";
    } catch (const DesignFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot load \"" + dir.file("values.o70") +
                                             "\": ringUnderline1Edit: 'x' is not a valid floating "
                                             "point value; centreIndent2Edit: '1\\n2' is "
                                             "not a valid floating point value");
    }
}

TEST_F(DesignFiles, AnUnreadablePictureKeepsTheDesignsNameAndThePreviousPicture) {
    MainWindow& f = form();
    // Sets only the name, without loading a picture, so the saved design refers to a file that
    // cannot be found.
    f.design.emblemFile = "gone.bmp";
    const std::string path = saveAs("gone");
    // A different name and a copy of the current bitmap tell the two outcomes apart: after the
    // read the name has to come from the file, while the bitmap is still this one.
    f.design.emblemFile = "rusgerb.bmp";
    const Bitmap shown = f.design.emblemBitmap;
    try {
        f.readDesignFile(path);
        ADD_FAILURE() << "the missing picture must be reported";
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("gone.bmp"), std::string::npos);
    }
    // Keeping the name although the picture failed means that a later save does not lose the
    // reference.
    EXPECT_EQ(f.design.emblemFile, "gone.bmp");
    EXPECT_EQ(f.design.emblemBitmap, shown);
    EXPECT_EQ(f.design.lines.ringLinesTop, 1); // everything else was applied
}

TEST_F(DesignFiles, AFailedSaveIsReportedAndLeavesTheOldFileWhole) {
    MainWindow& f = form();
    const std::string path = saveAs("kept");
    const auto before = readFile(path);
    // A directory already occupies this name, so a file cannot take its place. The second path
    // fails for another reason: its parent folder does not exist.
    std::filesystem::create_directory(dir.file("folder.o70"));
    EXPECT_THROW(f.writeDesignFile(dir.file("folder.o70")), FileError);
    EXPECT_THROW(f.writeDesignFile(dir.file("no-such-folder/x.o70")), FileError);
    EXPECT_EQ(readFile(path), before);
    // The finished kept.o70 does not match, because the text searched for begins with a dot.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".kept"), std::string::npos)
            << "a temporary file was left behind";
}

TEST_F(DesignFiles, AReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo) {
    desktop.withQuestions(questions);
    MainWindow& f = form();
    const std::string path = saveAs("kept.o70");
    // Leaves the owner read permission only, which must lead to a question instead of a silent
    // replacement or an error.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    const auto before = readFile(path);
    f.ringLinesPage.ringUpperText1Edit.setText("ИЗМЕНЕНО");
    questions.replaceAnswers = {false};
    // false means that the user declined, which is not an error. Nothing was written, so the
    // design still counts as modified.
    EXPECT_FALSE(f.writeDesignFile(path));
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(f.modified());
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0], "Файл «kept.o70» только для чтения. Заменить его?");
    questions.replaceAnswers = {true};
    // Agreeing replaces the file in spite of its permissions, and only then is the modified mark
    // cleared.
    EXPECT_TRUE(f.writeDesignFile(path));
    EXPECT_NE(readFile(path), before);
    EXPECT_FALSE(f.modified());
}

// A 0x00BBGGRR colour as #rrggbb spells it.
std::string hexOf(Colour c) {
    char text[8];
    // Red sits in the lowest byte and is printed first, so 0x0000FF becomes ff0000. Masking keeps
    // each part to two digits; six digits and the terminator fit the 8 bytes.
    std::snprintf(text, sizeof text, "%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return text;
}

TEST_F(DesignFiles, TheSealIsSavedInTheTypeChosen) {
    MainWindow& f = form();
    desktop.withQuestions(questions);
    f.exportSealAction.click(); // nothing to save before the first Create
    EXPECT_TRUE(dialogs.filtersAsked.empty());
    f.createPage.createSeal();
    // The size tells which format was written: 590902 bytes for a BMP here and 4 for a PNG. The
    // filter decides the format even where the name suggests another.
    const struct {
        const char* typed;
        int filter;
        const char* written;
        std::size_t size;
    } cases[] = {
        {"seal", 0, "seal.bmp", 590902u},   // a bare name gets the filter's ending
        {"stamp", 1, "stamp.png", 4u},      // the PNG filter writes a PNG
        {"stamp.x", 0, "stamp.x", 590902u}, // a name with its own ending is kept
        {"mark.bmp", 1, "mark.bmp", 4u},    // the filter, not the name, decides
    };
    for (const auto& c : cases) {
        dialogs.answers.push_back(dir.file(c.typed));
        dialogs.filterChosen.push_back(c.filter);
        f.exportSealAction.click();
        EXPECT_EQ(readFile(dir.file(c.written)).size(), c.size) << c.typed;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("seal")));
    EXPECT_EQ(f.statusBar.text(), "");
    EXPECT_EQ(dialogs.filtersAsked.back(), "Неупакованный BMP|*.bmp|PNG с прозрачным фоном|*.png|"
                                           "SVG (вектор)|*.svg|PDF (вектор)|*.pdf");
    // The seal's drawing, as SVG or as a PDF page of paths, in its ink.
    f.createPage.inkRedSlider.setPosition(255);
    f.createPage.inkGreenSlider.setPosition(0);
    f.createPage.inkBlueSlider.setPosition(0);
    // Read after the sliders have moved, so the colour expected in the files is the one the design
    // really holds.
    const Colour ink = f.design.inkColour;
    // Both exports are typed as "drawn" and get their ending from the filter. SVG writes the ink
    // as hex digits, PDF as three parts from 0 to 1, hence the division by 255.
    for (const auto& [written, filter, starts, inked] :
         {std::tuple{"drawn.svg", 2, "<?xml", std::string("fill=\"#") + hexOf(ink) + "\""},
          std::tuple{"drawn.pdf", 3, "%PDF-",
                     fixedPoint((ink & 0xFF) / 255.0, 3) + " " +
                         fixedPoint(((ink >> 8) & 0xFF) / 255.0, 3) + " " +
                         fixedPoint((ink >> 16) / 255.0, 3) + " rg"}}) {
        dialogs.answers.push_back(dir.file("drawn"));
        dialogs.filterChosen.push_back(filter);
        f.exportSealAction.click();
        const auto bytes = readFile(dir.file(written));
        // Stops here if the file is too short, because the next check copies its first five bytes.
        ASSERT_GE(bytes.size(), 5u) << written;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), starts) << written;
        EXPECT_NE(std::string(bytes.begin(), bytes.end()).find(inked), std::string::npos)
            << written << " " << inked;
    }

    // Appending an ending that names an existing file asks first.
    dialogs.answers.push_back(dir.file("seal"));
    questions.replaceAnswers = {false};
    // Changes the seal, so an export that ignored the refusal would leave different bytes in
    // seal.bmp.
    f.sealBitmap.set(10, 10, kBlack);
    const auto before = readFile(dir.file("seal.bmp"));
    f.exportSealAction.click();
    EXPECT_EQ(readFile(dir.file("seal.bmp")), before);
    EXPECT_EQ(questions.asked.size(), 1u);

    f.shapePage.sealSizeMmSpin.setValue(50);
    dialogs.answers.push_back(dir.file("seal.PNG"));
    dialogs.filterChosen.push_back(1);
    f.exportSealAction.click();
    // The capital ending counts as present, so the name is kept exactly as typed.
    EXPECT_EQ(readFile(dir.file("seal.PNG")).size(), 4u);
    EXPECT_EQ(png.side, 768);
    // 768 pixels across 50 mm make 15360 pixels per metre, so the resolution follows the seal size
    // set above.
    EXPECT_DOUBLE_EQ(png.pixelsPerMetre, 768 * 1000.0 / 50);

    std::filesystem::create_directory(dir.file("taken"));
    EXPECT_THROW(f.saveSeal(dir.file("taken")), FileError);
    // The status line has to be empty after a failed export too, or progress text would stay on
    // show.
    EXPECT_EQ(f.statusBar.text(), "");
}

} // namespace
} // namespace orvello::testing
