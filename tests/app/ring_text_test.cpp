// The ring pass of Create through the form: depths, bands and placement.
#include "form_fixture.h"

namespace orvello::testing {
namespace {

class RingText : public FormTest {
protected:
    // The box engine makes a character `points` wide and twice as high.
    RingLine& record(int i) { return form().design.lines.ringLines[i]; }
    int depthAfterCreate() {
        form().createPage.createSeal();
        return form().lastRender.ringInset;
    }
    // The centre of the ink, relative to the seal's centre.
    std::pair<double, double> inkCentre() {
        const Bitmap& b = form().sealBitmap;
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 768; ++x)
                if (b.at(x, y) != kWhite) {
                    sx += x - 384;
                    sy += y - 384;
                    ++n;
                }
        return {sx / n, sy / n};
    }
};

TEST_F(RingText, TheStartDesignPutsTheOutlineRingFrom23To27) {
    MainWindow& f = form();
    EXPECT_EQ(depthAfterCreate(), 27);                // frame 19, ring 1's indent 4, outline 4
    const int top = 384 - f.design.contour.radiusYPx; // the circle's top, seal pixels
    EXPECT_NE(f.sealBitmap.at(384, top + 24), kWhite);
    EXPECT_NE(f.sealBitmap.at(384, top + 26), kWhite);
    EXPECT_EQ(f.sealBitmap.at(384, top + 21), kWhite);
    EXPECT_EQ(f.sealBitmap.at(384, top + 29), kWhite);
}

TEST_F(RingText, BandHeightFromTheLargerTextOrWithTheBoxTicked) {
    MainWindow& f = form();
    record(1).text = {"A", "B"};
    record(1).pointSize = {20, 15}; // heights 40 and 30
    const int larger = depthAfterCreate();
    f.ringParamsPage.ringMinBandHeightCheck.setChecked(true);
    EXPECT_EQ(depthAfterCreate(), larger - 10);
    record(1).text[1].clear(); // one text: its height either way
    EXPECT_EQ(depthAfterCreate(), larger);
}

TEST_F(RingText, AnEmptyRecordAddsItsUpperIndentAndUnderlineButNotItsLowerIndent) {
    const int before = depthAfterCreate();
    record(2).indentAboveMm = 1; // 19 pixels
    record(2).underlineMm = 0.5; // 10 pixels, drawn
    record(2).indentBelowMm = 1; // not counted without text
    EXPECT_EQ(depthAfterCreate(), before + 29);
    record(2).underlineMm = -0.5; // counts, rounded, but draws nothing
    EXPECT_EQ(depthAfterCreate(), before + 19 - 10);
}

TEST_F(RingText, TheRingAngleTurnsTheTextClockwiseAlongThePath) {
    MainWindow& f = form();
    f.shapePage.frameThicknessEdit.setText("0");
    f.centrePage.innerRingThicknessEdit.setText("0");
    f.ringParamsPage.ringAutoDistributeCheck.setChecked(
        false);                                        // natural spacing: the text keeps together
    f.centrePage.emblemEnabledCheck.setChecked(false); // and no emblem
    record(1).text[0] = "ABC";
    f.createPage.createSeal();
    const auto [x0, y0] = inkCentre();
    EXPECT_LT(y0, -250); // centred on the top
    EXPECT_NEAR(x0, 0, 10);
    record(1).angleDeg = 90;
    f.createPage.createSeal();
    const auto [x1, y1] = inkCentre();
    EXPECT_GT(x1, 250); // a quarter on: the right
    EXPECT_NEAR(y1, 0, 10);
}

// Every field is read before anything is drawn: a wrong one refuses the
// whole Create and the seal and its ring depth stay as the last Create left them.
TEST_F(RingText, AFieldThatIsNotANumberRefusesTheWholeCreate) {
    MainWindow& f = form();
    record(1).text[0] = "ABC";
    f.createPage.createSeal();
    const Bitmap seal = f.sealBitmap;
    const int inset = f.lastRender.ringInset;
    record(1).text[0] = "XYZ";
    EXPECT_THROW(f.centrePage.innerRingThicknessEdit.setText("x"),
                 ConversionError); // the text stays as typed
    EXPECT_THROW(f.createPage.createSeal(), ConversionError);
    EXPECT_EQ(f.sealBitmap, seal);
    EXPECT_EQ(f.lastRender.ringInset, inset);

    f.centrePage.innerRingThicknessEdit.setText("0,2");
    EXPECT_THROW(f.centrePage.emblemOffsetYEdit.setText("y"), ConversionError);
    EXPECT_THROW(f.createPage.createSeal(), ConversionError);
    EXPECT_EQ(f.sealBitmap, seal);
    f.centrePage.emblemEnabledCheck.setChecked(false); // an emblem not imposed is not read
    f.createPage.createSeal();
    EXPECT_NE(f.sealBitmap, seal);
}

TEST_F(RingText, EveryCharacterIsPlacedAndCountedHoweverLong) {
    MainWindow& f = form();
    record(1).text = {std::string(300, 'A'), std::string(10, 'B')};
    record(3).text[0] = "C";
    f.createPage.createSeal();
    EXPECT_EQ(f.lastRender.ringCharTotal, 311);
    EXPECT_EQ(f.lastRender.ringCharsPlaced, 311);
}

// Today's layout sets a text too long for its ring smaller and says so,
// ring by ring and line by line, in the window's language; one too long
// even at the smallest size allowed is said to lack so many millimetres.
TEST_F(RingText, TextsSetSmallerToFitAreNamedInTheStatusLine) {
    MainWindow& f = form();
    CentreLine& line = f.design.lines.centreLines[2];
    line.text = std::string(40, 'W');
    line.pointSize = 30;
    const struct {
        std::size_t letters;
        double floorMm;
        const char* russian;
        const char* english;
    } cases[] = {
        {110, 0.2, "Кольцо 1: шрифт уменьшен до ", "Ring 1: font reduced to "},
        {400, 1.5, "Кольцо 1: буквы сужены до ", "Ring 1: letters narrowed to "},
    };
    for (const auto& c : cases) {
        record(1).text = {std::string(c.letters, 'A'), ""};
        f.ringParamsPage.ringFloorEdit.setText(formatDecimal(c.floorMm));
        for (const bool english : {false, true}) {
            f.englishUi = english ? 1 : 0;
            f.createPage.createSeal();
            const std::string note = f.statusBar.text();
            EXPECT_EQ(note.rfind(english ? c.english : c.russian, 0), 0u) << note;
            const bool lacking = c.letters == 400;
            // The window marks the letters of a ring that lacks room.
            EXPECT_EQ(f.lastRender.overflowing.size(), lacking ? c.letters : 0u);
            EXPECT_EQ(note.find(english ? " mm; Line 2" : " мм; Строка 2") != std::string::npos,
                      lacking)
                << note;
            EXPECT_EQ(note.find(english ? ", does not fit by " : ", не помещается на ") !=
                          std::string::npos,
                      lacking)
                << note;
            EXPECT_NE(note.find(english ? "; Line 2: font reduced to "
                                        : "; Строка 2: шрифт уменьшен до "),
                      std::string::npos)
                << note;
        }
    }
    // Nothing to fit, nothing said.
    record(1).text = {"ОТВЕТ", ""};
    line.text = "W";
    f.createPage.createSeal();
    EXPECT_EQ(f.statusBar.text(), "");
}

} // namespace
} // namespace orvello::testing
