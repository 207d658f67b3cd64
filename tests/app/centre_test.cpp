// Centre lines and the centre picture, through the form.
#include "form_fixture.h"

namespace orvello::testing {
namespace {

class Centre : public FormTest {
protected:
    // Only what these tests draw: no frame, no outline ring, no emblem.
    TForm1& bare() {
        TForm1& f = form();
        f.Edit9.setText("0");
        f.Edit34.setText("0");
        f.CheckBox28.setChecked(false);
        return f;
    }
    // Rows and columns holding ink.
    struct Box {
        int left = 9999, top = 9999, right = -1, bottom = -1;
    };
    Box inkBox() {
        Box b;
        const Bitmap& s = form().Image6;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 768; ++x)
                if (s.at(x, y) != kWhite) {
                    b.left = std::min(b.left, x);
                    b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y);
                    b.bottom = std::max(b.bottom, y);
                }
        return b;
    }
    void picture(int w, int h, Colour c) {
        images.files["p.bmp"] = Bitmap(w, h, c);
        form().loadbmp("p.bmp");
    }
};

TEST_F(Centre, OneLineIsCentredOnTheSeal) {
    TForm1& f = bare();
    f.lines.CentreLines[1].text = "AB"; // box engine: 60 x 60 at size 30
    f.SpeedButton2Click();
    const Box b = inkBox();
    // h = 60: the bottom edge at the centre plus h - h div 2.
    EXPECT_NEAR(b.bottom, 384 + 30 - 1, 1);
    EXPECT_NEAR(b.top, 384 - 30, 1);
    EXPECT_NEAR((b.left + b.right) / 2.0, 384, 1);
}

TEST_F(Centre, AnEmptyLineAddsOnlyItsIndent) {
    TForm1& f = bare();
    f.lines.CentreLines[1].text = "A";
    f.lines.CentreLines[3].text = "A";
    f.lines.CentreLines[2].indent = 1; // 19 pixels
    f.lines.CentreLines[1].indent = 0;
    f.SpeedButton2Click();
    const Box b = inkBox();
    EXPECT_NEAR(b.bottom - b.top + 1, 60 + 19 + 60, 2);
}

TEST_F(Centre, ThePictureIsResampledByNearestPixel) {
    TForm1& f = bare();
    f.CheckBox28.setChecked(true);
    f.CheckBox29.setChecked(false);
    f.SpinEdit14.setValue(100);
    f.SpinEdit15.setValue(100);
    // 178 columns, only 0, 89 and 177 dark: rx = 89, a 179-pixel box.
    Bitmap p(178, 1);
    for (int x : {0, 89, 177})
        p.set(x, 0, kBlack);
    images.files["cols.bmp"] = p;
    f.loadbmp("cols.bmp");
    f.SpeedButton2Click();
    std::vector<int> dark;
    for (int x = 0; x < 768; ++x)
        if (f.Image6.at(x, 384) != kWhite) dark.push_back(x - 384);
    // Offsets -89 reads column 0, 0 reads 89, 88 and 89 both read 177.
    EXPECT_EQ(dark, (std::vector<int>{-89, 0, 88, 89}));
}

TEST_F(Centre, BrightnessDecidesWhatIsDark) {
    TForm1& f = bare();
    f.CheckBox28.setChecked(true);
    const struct {
        int position;
        Colour colour;
        bool shows;
    } cases[] = {
        {0, 0x7F7F7F, true},
        {0, 0x808080, false},
        {383, 0x000000, true},
        {383, 0x010000, false},
        {-384, 0xFFFFFE, true},
        {-382, 0xFFFFFE, true},
        // Pure white stays paper even where every other colour is dark.
        {-384, 0xFFFFFF, false},
        {-383, 0xFFFFFF, false},
        {-382, 0xFFFFFF, false},
        {-381, 0xFFFFFF, false},
    };
    for (const auto& c : cases) {
        f.TrackBar1.setPosition(c.position);
        picture(10, 10, c.colour);
        f.SpeedButton2Click();
        EXPECT_EQ(f.Image6.at(384, 384) != kWhite, c.shows) << c.position << ' ' << c.colour;
    }
}

TEST_F(Centre, SizeAndOffsetPlaceThePicture) {
    TForm1& f = bare();
    f.CheckBox28.setChecked(true);
    f.CheckBox29.setChecked(false);
    picture(4, 4, kBlack);
    f.SpinEdit14.setValue(1);
    f.SpinEdit15.setValue(1); // half-sizes 0, raised to 1: a 3 x 3 box
    f.SpeedButton2Click();
    Box b = inkBox();
    EXPECT_EQ(b.right - b.left + 1, 3);
    EXPECT_EQ(b.bottom - b.top + 1, 3);
    f.Edit32.setText("5");
    f.Edit33.setText("5");
    f.SpeedButton2Click();
    b = inkBox();
    EXPECT_EQ(b.left, 384 + 96 - 1); // 5 mm is 96 pixels
    EXPECT_EQ(b.top, 384 + 96 - 1);
}

TEST_F(Centre, AutosizeStopsAt316PixelsOnAVertexOutline) {
    TForm1& f = bare();
    f.CheckBox28.setChecked(true);
    f.SpinEdit14.setValue(100);
    f.SpinEdit15.setValue(100);
    picture(4, 4, kBlack);
    f.contour.ContourIsEllipse = 0; // a square far larger than the seal
    f.contour.ContourVertexCount = 5;
    const int xs[] = {2000, -2000, -2000, 2000, 2000};
    const int ys[] = {2000, 2000, -2000, -2000, 2000};
    for (int k = 1; k <= 5; ++k) {
        f.contour.ContourX[k] = xs[k - 1];
        f.contour.ContourY[k] = ys[k - 1];
        f.contour.ContourGap[k] = 0;
    }
    f.contour.ContourKind = kShapeRectangle;
    f.SpeedButton2Click();
    const Box b = inkBox();
    EXPECT_EQ(b.left, 384 - 316);
    EXPECT_EQ(b.right, 384 + 316);
}

TEST_F(Centre, AnOffsetThatIsNotANumberImposesNothing) {
    TForm1& f = bare();
    f.CheckBox28.setChecked(true);
    picture(4, 4, kBlack);
    f.Edit32.setText(""); // an empty field is not a number either
    EXPECT_THROW(f.SpeedButton2Click(), ConversionError);
    EXPECT_EQ(inkBox().right, -1);
}

TEST_F(Centre, PicturesFromTheDialog) {
    TForm1& f = form();
    images.files["emblem.bmp"] = Bitmap(3, 3, kBlack);
    f.SpeedButton14.click();
    EXPECT_EQ(f.centrePicture.CentrePictureFile, "rusgerb.bmp");
    dialogs.answers.push_back("emblem.bmp");
    f.SpeedButton14.click();
    EXPECT_EQ(f.centrePicture.CentrePictureFile, "emblem.bmp");
}

} // namespace
} // namespace orvello::testing
