// The ring pass of Create through the form: depths, bands and placement.
#include "form_fixture.h"

namespace orvello::testing {
namespace {

class RingText : public FormTest {
protected:
    // The box engine makes a character `points` wide and twice as high.
    linetype& record(int i) { return form().lines.RingLines[i]; }
    int depthAfterCreate() {
        form().SpeedButton2Click();
        return form().frame.RingInset;
    }
    // The centre of the ink, relative to the seal's centre.
    std::pair<double, double> inkCentre() {
        const Bitmap& b = form().Image6;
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
    TForm1& f = form();
    EXPECT_EQ(depthAfterCreate(), 27);         // frame 19, ring 1's indent 4, outline 4
    const int top = 384 - f.contour.RadiusYPx; // the circle's top, seal pixels
    EXPECT_NE(f.Image6.at(384, top + 24), kWhite);
    EXPECT_NE(f.Image6.at(384, top + 26), kWhite);
    EXPECT_EQ(f.Image6.at(384, top + 21), kWhite);
    EXPECT_EQ(f.Image6.at(384, top + 29), kWhite);
}

TEST_F(RingText, BandHeightFromTheLargerTextOrWithTheBoxTicked) {
    TForm1& f = form();
    record(1).text = {"A", "B"};
    record(1).size = {20, 15}; // heights 40 and 30
    const int larger = depthAfterCreate();
    f.CheckBox21.setChecked(true);
    EXPECT_EQ(depthAfterCreate(), larger - 10);
    record(1).text[1].clear(); // one text: its height either way
    EXPECT_EQ(depthAfterCreate(), larger);
}

TEST_F(RingText, AnEmptyRecordAddsItsUpperIndentAndUnderlineButNotItsLowerIndent) {
    const int before = depthAfterCreate();
    record(2).upindent = 1;    // 19 pixels
    record(2).underline = 0.5; // 10 pixels, drawn
    record(2).downindent = 1;  // not counted without text
    EXPECT_EQ(depthAfterCreate(), before + 29);
    record(2).underline = -0.5; // counts, rounded, but draws nothing
    EXPECT_EQ(depthAfterCreate(), before + 19 - 10);
}

TEST_F(RingText, TheRingAngleTurnsTheTextClockwiseAlongThePath) {
    TForm1& f = form();
    f.Edit9.setText("0");
    f.Edit34.setText("0");
    f.CheckBox20.setChecked(false); // natural spacing: the text keeps together
    f.CheckBox28.setChecked(false); // and no emblem
    record(1).text[0] = "ABC";
    f.SpeedButton2Click();
    const auto [x0, y0] = inkCentre();
    EXPECT_LT(y0, -250); // centred on the top
    EXPECT_NEAR(x0, 0, 10);
    record(1).angle = 90;
    f.SpeedButton2Click();
    const auto [x1, y1] = inkCentre();
    EXPECT_GT(x1, 250); // a quarter on: the right
    EXPECT_NEAR(y1, 0, 10);
}

TEST_F(RingText, AnOutlineThicknessThatIsNotANumberEndsCreateAfterTheRings) {
    TForm1& f = form();
    record(1).text[0] = "ABC";
    EXPECT_THROW(f.Edit34.setText("x"), ConversionError); // the text stays as typed
    EXPECT_THROW(f.SpeedButton2Click(), ConversionError);
    int ink = 0;
    for (int x = 300; x < 468; ++x)
        for (int y = 0; y < 120; ++y)
            ink += f.Image6.at(x, y) != kWhite ? 1 : 0;
    EXPECT_GT(ink, 1000); // frame and lettering stay
    EXPECT_FALSE(f.N4.enabled());
}

TEST_F(RingText, EveryCharacterIsPlacedAndCountedHoweverLong) {
    TForm1& f = form();
    record(1).text = {std::string(300, 'A'), std::string(10, 'B')};
    record(3).text[0] = "C";
    f.SpeedButton2Click();
    EXPECT_EQ(f.lettering.RingCharTotal, 311);
    EXPECT_EQ(f.lettering.RingCharsPlaced, 311);
}

} // namespace
} // namespace orvello::testing
