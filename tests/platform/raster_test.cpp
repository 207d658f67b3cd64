/*
 * Pins down the edge rules of the drawing calls on small bitmaps whose right answers can be worked
 * out by hand. Each test draws through a Canvas or a copying function and then reads single
 * pixels, counts ink or compares whole bitmaps. Right and bottom bounds, like a line's end point,
 * are left out of what is painted.
 */
#include "platform/raster.h"
#include "support/ink.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

using testing::inkCount;

TEST(Canvas, LineToLeavesItsEndPointUnpainted) {
    Bitmap b(10, 10);
    Canvas c(b);
    c.moveTo(1, 1);
    c.lineTo(5, 1);
    EXPECT_EQ(b.at(1, 1), kBlack);
    EXPECT_EQ(b.at(4, 1), kBlack);
    EXPECT_EQ(b.at(5, 1), kWhite);
    EXPECT_EQ(c.penX(), 5);
}

TEST(Canvas, EllipseOutlineTouchesFirstAndLastCoveredPixels) {
    Bitmap b(20, 20);
    Canvas c(b);
    c.ellipse(2, 3, 15, 12);
    EXPECT_EQ(b.at(2, 7), kBlack);  // left edge
    EXPECT_EQ(b.at(14, 7), kBlack); // right edge: column 15 is excluded
    EXPECT_EQ(b.at(15, 7), kWhite);
    EXPECT_EQ(b.at(8, 3), kBlack);
    EXPECT_EQ(b.at(8, 11), kBlack);
    EXPECT_EQ(b.at(8, 12), kWhite);
}

TEST(Canvas, RectangleCoversColumnsLeftToRightMinusOne) {
    Bitmap b(10, 10, kBlack);
    Canvas c(b);
    c.penColour = 0x0000FF;
    c.rectangle(6, 6, 2, 2); // corners in any order
    EXPECT_EQ(b.at(2, 2), 0x0000FFu);
    EXPECT_EQ(b.at(5, 5), 0x0000FFu);
    EXPECT_EQ(b.at(3, 3), kWhite); // the brush fills inside
    EXPECT_EQ(b.at(6, 6), kBlack);
}

TEST(Canvas, NotXorFiguresDrawnTwiceRestoreTheView) {
    Bitmap b(40, 40);
    Canvas c(b);
    c.ellipse(0, 0, 30, 30); // something underneath
    const Bitmap before = b;
    c.penMode = PenMode::NotXor;
    c.ellipse(5, 8, 38, 20);
    c.rectangle(3, 3, 25, 36);
    c.moveTo(0, 39);
    c.lineTo(39, 0);
    EXPECT_NE(b, before);
    // The second pass runs in the opposite order, which makes no difference: exclusive-or gives
    // the same result in any order, so each figure cancels itself.
    c.moveTo(0, 39);
    c.lineTo(39, 0);
    c.rectangle(3, 3, 25, 36);
    c.ellipse(5, 8, 38, 20);
    EXPECT_EQ(b, before);
}

TEST(StretchAnd, AOnePixelLineSurvivesTheShrinkToThePreview) {
    // 0 and 766 are the first and last columns inside the source rectangle, whose right bound 767
    // is excluded.
    for (int column : {0, 5, 383, 700, 766}) {
        Bitmap work(768, 768);
        for (int y = 0; y < 768; ++y)
            work.set(column, y, kBlack);
        Bitmap preview(150, 150);
        // One target column stands for about 767 / 149 = 5.1 source columns, so picking single
        // columns would lose most lines.
        stretchAnd(preview, {0, 0, 149, 149}, work, {0, 0, 767, 767});
        // One preview column, all 149 rows of it, carries the line.
        EXPECT_EQ(inkCount(preview), 149) << column;
        EXPECT_EQ(preview.at(149, 70), kWhite) << column; // column 149 is outside the target
    }
}

TEST(CopyRect, CombinesAndClipsToBothBitmaps) {
    Bitmap src(4, 4, 0x00FF00);
    Bitmap dst(4, 4, 0x0000FF);
    copyRect(dst, 2, 2, src, {0, 0, 4, 4}, CopyMode::And);
    // 0x00FF00 & 0x0000FF has no bit in common.
    EXPECT_EQ(dst.at(3, 3), 0u);
    EXPECT_EQ(dst.at(1, 1), 0x0000FFu);
    copyRect(dst, -1, 0, src, {0, 0, 4, 4}, CopyMode::OrNotSrc);
    // The inverse of 0x00FF00 is 0xFF00FF, and OR with 0x0000FF leaves it so. Source column 0
    // falls outside at -1.
    EXPECT_EQ(dst.at(0, 0), 0xFF00FFu);
}

} // namespace
} // namespace orvello
