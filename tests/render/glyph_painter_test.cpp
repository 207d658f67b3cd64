#include "render/glyph_painter.h"
#include "support/fakes.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orvello {
namespace {

// The box engine draws "AB" at 10 points as a solid 20 x 20 cell.
class GlyphPainterTest : public ::testing::Test {
protected:
    GlyphPainterTest() {
        trig.fill();
        painter.setGlyphFont(10, "Arial", 0, 768);
    }
    void draw(int angle, bool flip, bool invert = false) {
        painter.drawGlyph("AB", angle, 100, 100, flip, invert, seal, kBlack, trig);
    }
    [[nodiscard]] bool inked(int x, int y) const { return seal.at(x, y) != kWhite; }

    TrigTables trig;
    testing::BoxTextEngine engine;
    GlyphPainter painter{engine};
    Bitmap seal{200, 200};
};

TEST_F(GlyphPainterTest, SizesFromAFileAreHeldToTheSpinsRange) {
    const struct {
        int size, imagePx, points;
    } cases[] = {{32767, 768, 1000}, {1000, 768, 1000}, {0, 768, 1},
                 {-30, 768, 1},      {30, 1536, 60},    {32767, 1536, 2000}};
    for (const auto& c : cases) {
        painter.setGlyphFont(c.size, "Arial", 0, c.imagePx);
        EXPECT_EQ(painter.width("A"), c.points) << c.size << " at " << c.imagePx;
    }
}

// A die measures on the window's seal and grows the lengths, so its letters
// stand where the window's do; measured in its own font they would drift.
TEST_F(GlyphPainterTest, ADieMeasuresGlyphsAsTheWindowDoesGrown) {
    const double scale = 1890.0 / 768;
    painter.setDieScale(scale);
    painter.setGlyphFont(30, "Arial", 0, 1890); // drawn at 73 points
    EXPECT_EQ(painter.width("AB"), std::lround(60 * scale));
    EXPECT_EQ(painter.height("AB"), std::lround(60 * scale));
    painter.setDieScale(1);
    painter.setGlyphFont(30, "Arial", 0, 1890);
    EXPECT_EQ(painter.width("AB"), 146);
}

TEST_F(GlyphPainterTest, UprightTextStandsOnThePointAndFlippedTextHangsFromIt) {
    EXPECT_EQ(painter.width("AB"), 20);
    EXPECT_EQ(painter.height("AB"), 20);
    draw(0, false);
    // The middle of the cell's bottom edge on (100, 100): the cell above it.
    EXPECT_TRUE(inked(91, 82));
    EXPECT_TRUE(inked(108, 98));
    EXPECT_FALSE(inked(100, 102));
    EXPECT_FALSE(inked(100, 78));
    EXPECT_FALSE(inked(88, 90));
    seal.fill(kWhite);
    // Flipped: half a turn, the middle of its own top edge on the point;
    // it lies on the same side, above the point.
    draw(0, true);
    EXPECT_TRUE(inked(91, 82));
    EXPECT_TRUE(inked(108, 98));
    EXPECT_FALSE(inked(100, 102));
    EXPECT_FALSE(inked(100, 78));
}

TEST_F(GlyphPainterTest, AnglesAreTakenModuloAFullTurn) {
    draw(0, false);
    const Bitmap atZero = seal;
    for (int angle : {-1440, 1440, 2880}) {
        seal.fill(kWhite);
        draw(angle, false);
        EXPECT_EQ(seal, atZero) << angle;
    }
    seal.fill(kWhite);
    draw(720, false); // half a turn: hanging below the point
    EXPECT_TRUE(inked(100, 110));
    EXPECT_FALSE(inked(100, 90));
}

TEST_F(GlyphPainterTest, InvertedGlyphsWhitenInkAndLeavePaperAlone) {
    draw(0, false, true);
    EXPECT_EQ(seal, Bitmap(200, 200));
    seal.fill(0x203040);
    painter.drawGlyph("AB", 0, 100, 100, false, true, seal, 0x203040, trig);
    EXPECT_EQ(seal.at(100, 90), kWhite);
    EXPECT_EQ(seal.at(100, 110), 0x203040u);
}

} // namespace
} // namespace orvello
