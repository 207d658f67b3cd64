// Centre lines and the centre picture, through the form.
#include "form_fixture.h"

namespace orvello::testing {
namespace {

// The drawing tests fill in the form, run createSeal() and then look at the ink in sealBitmap,
// whose centre is pixel 384 of 768.
class Centre : public FormTest {
protected:
    // Only what these tests draw: no frame, no outline ring, no emblem.
    MainWindow& bare() {
        MainWindow& f = form();
        f.ringParamsPage.ringClassicLayoutCheck.setChecked(true); // the classic rules
        f.shapePage.frameThicknessEdit.setText("0");
        f.centrePage.innerRingThicknessEdit.setText("0");
        f.centrePage.emblemEnabledCheck.setChecked(false);
        return f;
    }
    // Rows and columns holding ink.
    struct Box {
        // The first ink pixel beats all four starting values; on a blank bitmap right stays -1,
        // which a test can check.
        int left = 9999, top = 9999, right = -1, bottom = -1;
    };
    Box inkBox() {
        Box b;
        const Bitmap& s = form().sealBitmap;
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
    // The file has to be in images before loadEmblem() asks for it by name.
    void picture(int w, int h, Colour c) {
        images.files["p.bmp"] = Bitmap(w, h, c);
        form().centrePage.loadEmblem("p.bmp");
    }
};

TEST_F(Centre, OneLineIsCentredOnTheSeal) {
    MainWindow& f = bare();
    f.design.lines.centreLines[1].text = "AB"; // box engine: 60 x 60 at size 30
    f.createPage.createSeal();
    // The 60 rows run from 354 to 413; an even size has its middle between two pixels, hence the
    // tolerance of 1.
    const Box b = inkBox();
    // h = 60: the bottom edge at the centre plus h - h div 2.
    EXPECT_NEAR(b.bottom, 384 + 30 - 1, 1);
    EXPECT_NEAR(b.top, 384 - 30, 1);
    EXPECT_NEAR((b.left + b.right) / 2.0, 384, 1);
}

TEST_F(Centre, AnEmptyLineAddsOnlyItsIndent) {
    MainWindow& f = bare();
    f.design.lines.centreLines[1].text = "A";
    f.design.lines.centreLines[3].text = "A";
    // 768 pixels for 40 mm make 19.2 a millimetre, rounded to 19. The ink is then 60 + 19 + 60 =
    // 139 rows high: the empty line adds no text height.
    f.design.lines.centreLines[2].indentMm = 1; // 19 pixels
    f.design.lines.centreLines[1].indentMm = 0;
    f.createPage.createSeal();
    const Box b = inkBox();
    EXPECT_NEAR(b.bottom - b.top + 1, 60 + 19 + 60, 2);
}

TEST_F(Centre, ThePictureIsResampledByNearestPixel) {
    MainWindow& f = bare();
    f.centrePage.emblemEnabledCheck.setChecked(true);
    f.centrePage.emblemAutosizeCheck.setChecked(false);
    f.centrePage.emblemScaleXSpin.setValue(100);
    f.centrePage.emblemScaleYSpin.setValue(100);
    // 178 columns, only 0, 89 and 177 dark: rx = 89, a 179-pixel box.
    Bitmap p(178, 1);
    // Both end columns and one near the middle are dark, so sampling that drifted by a column
    // would move or lose a stripe.
    for (int x : {0, 89, 177})
        p.set(x, 0, kBlack);
    images.files["cols.bmp"] = p;
    f.centrePage.loadEmblem("cols.bmp");
    f.createPage.createSeal();
    std::vector<int> dark;
    for (int x = 0; x < 768; ++x)
        if (f.sealBitmap.at(x, 384) != kWhite) dark.push_back(x - 384);
    // Offsets -89 reads column 0, 0 reads 89, 88 and 89 both read 177.
    EXPECT_EQ(dark, (std::vector<int>{-89, 0, 88, 89}));
}

TEST_F(Centre, BrightnessDecidesWhatIsDark) {
    MainWindow& f = bare();
    f.centrePage.emblemEnabledCheck.setChecked(true);
    // The cases fit one sum: a colour is dark when red + green + blue + position is below 384. At
    // 0, 0x7F7F7F gives 381 and 0x808080 gives 384; at -384, 0xFFFFFE gives 764 - 384 = 380. White
    // would give 381 at -384 and 383 at -382, so those cases need the exception for white.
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
        f.centrePage.emblemBrightnessSlider.setPosition(c.position);
        picture(10, 10, c.colour);
        f.createPage.createSeal();
        EXPECT_EQ(f.sealBitmap.at(384, 384) != kWhite, c.shows) << c.position << ' ' << c.colour;
    }
}

TEST_F(Centre, SizeAndOffsetPlaceThePicture) {
    MainWindow& f = bare();
    f.centrePage.emblemEnabledCheck.setChecked(true);
    f.centrePage.emblemAutosizeCheck.setChecked(false);
    picture(4, 4, kBlack);
    f.centrePage.emblemScaleXSpin.setValue(1);
    f.centrePage.emblemScaleYSpin.setValue(1); // half-sizes 0, raised to 1: a 3 x 3 box
    f.createPage.createSeal();
    Box b = inkBox();
    EXPECT_EQ(b.right - b.left + 1, 3);
    EXPECT_EQ(b.bottom - b.top + 1, 3);
    // The offset moves the 3-pixel box as a whole: its centre goes to 384 + 96 = 480, so its first
    // column and row are 479.
    f.centrePage.emblemOffsetXEdit.setText("5");
    f.centrePage.emblemOffsetYEdit.setText("5");
    f.createPage.createSeal();
    b = inkBox();
    EXPECT_EQ(b.left, 384 + 96 - 1); // 5 mm is 96 pixels
    EXPECT_EQ(b.top, 384 + 96 - 1);
}

TEST_F(Centre, AutosizeStopsAt316PixelsOnAVertexOutline) {
    MainWindow& f = bare();
    f.centrePage.emblemEnabledCheck.setChecked(true);
    f.centrePage.emblemScaleXSpin.setValue(100);
    f.centrePage.emblemScaleYSpin.setValue(100);
    picture(4, 4, kBlack);
    // The contour is written straight into the design, past the view. Its vertices count from 1
    // and the fifth repeats the first to close the square; zero gaps keep the sides drawn.
    f.design.contour.isEllipse = 0; // a square far larger than the seal
    f.design.contour.vertexCount = 5;
    const int xs[] = {2000, -2000, -2000, 2000, 2000};
    const int ys[] = {2000, 2000, -2000, -2000, 2000};
    for (int k = 1; k <= 5; ++k) {
        f.design.contour.vertexX[k] = xs[k - 1];
        f.design.contour.vertexY[k] = ys[k - 1];
        f.design.contour.segmentGap[k] = 0;
    }
    f.design.contour.kind = ShapeCode::Rectangle;
    f.createPage.createSeal();
    const Box b = inkBox();
    // 316 pixels each way from the centre is columns 68 to 700, 633 in all, though the square's
    // sides lie 2000 pixels out.
    EXPECT_EQ(b.left, 384 - 316);
    EXPECT_EQ(b.right, 384 + 316);
}

TEST_F(Centre, AnOffsetThatIsNotANumberImposesNothing) {
    MainWindow& f = bare();
    f.centrePage.emblemEnabledCheck.setChecked(true);
    picture(4, 4, kBlack);
    f.centrePage.emblemOffsetXEdit.setText(""); // an empty field is not a number either
    EXPECT_THROW(f.createPage.createSeal(), ConversionError);
    // The failed call leaves no ink on the bitmap, so right keeps its starting value.
    EXPECT_EQ(inkBox().right, -1);
}

TEST_F(Centre, PicturesFromTheDialog) {
    MainWindow& f = form();
    images.files["emblem.bmp"] = Bitmap(3, 3, kBlack);
    // No answer is queued for this click, so the dialog yields no file and rusgerb.bmp stays.
    f.centrePage.emblemLoadButton.click();
    EXPECT_EQ(f.design.emblemFile, "rusgerb.bmp");
    dialogs.answers.push_back("emblem.bmp");
    f.centrePage.emblemLoadButton.click();
    EXPECT_EQ(f.design.emblemFile, "emblem.bmp");
}

} // namespace
} // namespace orvello::testing
