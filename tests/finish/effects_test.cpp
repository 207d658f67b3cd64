/*
 * Checks the effects that change a 768 by 768 seal picture in place: recolouring, rotation,
 * smudging and hollowing. Colours are numbers with blue in the high byte and red in the low one,
 * and a new bitmap is white. Ink is told from paper by a limit just below white, so the tests use
 * values on both sides of it.
 */
#include "finish/ageing.h"
#include "finish/colour_rotation.h"
#include "support/fakes.h"

#include <gtest/gtest.h>
#include <random>

namespace orvello {
namespace {

class Effects : public ::testing::Test {
protected:
    Effects() { trig.fill(); }
    TrigTables trig;
    testing::RecordingProgress progress;
    Bitmap seal{768, 768};
    Bitmap scratch{768, 768};
};

TEST_F(Effects, TrackBarsMakeTheInk) {
    // The third bar, blue, lands in the high byte: 254 is 0xFE.
    EXPECT_EQ(inkFromTrackBars(252, 252, 254), 0xFEFCFCu);
}

TEST_F(Effects, RecolourKeepsNearWhite) {
    seal.set(1, 1, 0xFFFFF5);
    seal.set(2, 2, 0xFEFFFF);
    seal.set(3, 3, 0x000010);
    recolourInk(seal, 0x0000C0, progress);
    EXPECT_EQ(seal.at(1, 1), 0xFFFFF5u);
    EXPECT_EQ(seal.at(2, 2), 0x0000C0u);
    EXPECT_EQ(seal.at(3, 3), 0x0000C0u);
    EXPECT_EQ(progress.lines.size(), 768u);
    EXPECT_EQ(progress.lines.back().percent, 100);
}

TEST_F(Effects, RotationMapsPixelsForwardAboutTheCentre) {
    const struct {
        int degrees;
        Point from, to;
    } cases[] = {
        {90, {484, 384}, {384, 484}},  {30, {484, 384}, {470, 434}},  {30, {284, 334}, {323, 291}},
        {-90, {484, 384}, {384, 284}}, {360, {484, 384}, {484, 384}}, {0, {100, 200}, {100, 200}},
    };
    // Positive angles turn clockwise on screen. For 30 degrees, (284, 334) lies at (-100, -50)
    // from the centre and maps to (-61.6, -93.3); the fractions are cut towards zero, giving 384 -
    // 61 = 323 and 384 - 93 = 291.
    for (const auto& c : cases) {
        seal.fill(kWhite);
        seal.set(c.from.x, c.from.y, kBlack);
        rotateInk(seal, scratch, c.degrees, 0x000080, trig, progress);
        EXPECT_EQ(seal.at(c.to.x, c.to.y), 0x000080u) << c.degrees;
        EXPECT_EQ(seal.at(c.to.x + 1, c.to.y), 0x000080u) << c.degrees; // the neighbour too
    }
}

TEST_F(Effects, RotationLeavesTheLastRowAndColumn) {
    seal.set(767, 10, 0x123456);
    seal.set(10, 767, 0x123456);
    rotateInk(seal, scratch, 45, kBlack, trig, progress);
    EXPECT_EQ(seal.at(767, 10), 0x123456u);
    EXPECT_EQ(seal.at(10, 767), 0x123456u);
}

TEST_F(Effects, SmudgeCarriesEachInkRunAtMostTMinusOnePixels) {
    for (int x = 100; x < 110; ++x)
        seal.set(x, 50, kBlack);
    // The run covers x = 100 to 109. With T = 3 it is carried 2 pixels further, to 111, and the
    // pixel before its start stays white.
    dragInk(seal, 90, 50, 200, 50, 3, 0x0000FF);
    EXPECT_EQ(seal.at(99, 50), kWhite);
    EXPECT_EQ(seal.at(100, 50), 0x0000FFu); // repainted in the ink
    EXPECT_EQ(seal.at(111, 50), 0x0000FFu); // and carried two pixels on
    EXPECT_EQ(seal.at(112, 50), kWhite);
    seal.fill(kWhite);
    seal.set(100, 50, kBlack);
    dragInk(seal, 200, 50, 90, 50, 1, 0x0000FF); // T = 1 adds nothing; walks left to right
    EXPECT_EQ(seal.at(101, 50), kWhite);
    EXPECT_EQ(seal.at(100, 50), 0x0000FFu);
    dragInk(seal, -500, 50, 2000, 50, 3, 0x0000FF); // clamped, not outside
}

// The hollowing as written: every disc row read cell by cell.
void hollowDirect(Bitmap& seal, int t) {
    // The ink mask is taken before anything is changed; reading seal itself would let pixels
    // already whitened spoil the test of their neighbours.
    std::vector<std::uint8_t> m(768 * 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 768; ++x)
            m[static_cast<std::size_t>(y * 768 + x)] = seal.at(x, y) < 0xFFFFF0;
    // The margin of t keeps the disc's rows and columns within 0 to 767.
    for (int y = t; y <= 767 - t; ++y)
        for (int x = t; x <= 767 - t; ++x) {
            bool interior = true;
            for (int d = 0; d <= t && interior; ++d) {
                const int h = discHalfWidth(t, d);
                for (int xx = x - h; xx <= x + h && interior; ++xx)
                    interior = m[static_cast<std::size_t>((y - d) * 768 + xx)] &&
                               m[static_cast<std::size_t>((y + d) * 768 + xx)];
            }
            if (interior) seal.set(x, y, kWhite);
        }
}

TEST_F(Effects, HollowingMatchesTheDirectMethod) {
    std::mt19937 rng(5);
    for (int t = 1; t <= 9; ++t) {
        seal.fill(kWhite);
        for (int blob = 0; blob < 40; ++blob) {
            // A blob starts at 739 at most and is at most 28 wide, so it ends by 766, inside the
            // picture. The fixed seed repeats the same blobs on each run.
            const int x0 = static_cast<int>(rng() % 740), y0 = static_cast<int>(rng() % 740);
            const int w = 1 + static_cast<int>(rng() % 28), h = 1 + static_cast<int>(rng() % 28);
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x)
                    seal.set(x, y, rng() % 9 == 0 ? 0xFFFFF4 : 0x102030);
        }
        Bitmap expected = seal;
        hollowDirect(expected, t);
        hollowInk(seal, t, progress);
        ASSERT_EQ(seal, expected) << "T = " << t;
    }
}

TEST_F(Effects, HollowingASquareLeavesARim) {
    for (int y = 100; y < 120; ++y)
        for (int x = 100; x < 120; ++x)
            seal.set(x, y, kBlack);
    hollowInk(seal, 3, progress);
    // The disc around x = 102 reaches 99, which is paper, so the pixel stays; around 103 it
    // reaches 100, still ink, so it is cleared. On the right 116 reaches 119 and 117 reaches 120.
    EXPECT_EQ(seal.at(102, 110), kBlack); // the rim, 3 wide
    EXPECT_EQ(seal.at(103, 110), kWhite);
    EXPECT_EQ(seal.at(116, 110), kWhite);
    EXPECT_EQ(seal.at(117, 110), kBlack);
    // These match the rounded square root of 9 - d * d: 3, 2.83, 2.24 and 0.
    const int rows[] = {3, 3, 2, 0};
    for (int d = 0; d <= 3; ++d)
        EXPECT_EQ(discHalfWidth(3, d), rows[d]);
}

// Only (200, 200) has ink on all four sides; the pair at 300 shows that one neighbour is not
// enough.
TEST_F(Effects, HollowingWithTOneNeedsFourInkNeighbours) {
    seal.set(200, 200, kBlack);
    for (const auto& [x, y] : {std::pair{199, 200}, {201, 200}, {200, 199}, {200, 201}})
        seal.set(x, y, kBlack);
    seal.set(300, 300, kBlack);
    seal.set(301, 300, kBlack);
    hollowInk(seal, 1, progress);
    EXPECT_EQ(seal.at(200, 200), kWhite);
    EXPECT_EQ(seal.at(199, 200), kBlack);
    EXPECT_EQ(seal.at(300, 300), kBlack);
}

} // namespace
} // namespace orvello
