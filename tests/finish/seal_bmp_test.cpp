/*
 * Checks the bytes of the exported seal: an 8-bit BMP whose palette entry 0 is the ink and entry 1
 * is white. The pixels start at 1078, after 54 header bytes and 256 palette entries of 4 bytes,
 * and 768 * 768 more make 590902.
 */
#include "finish/seal_bmp.h"
#include "support/fakes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvello {
namespace {

// Reads a little-endian number by starting at its highest byte; the file's opening bytes 42 4D
// come out as 0x4D42.
std::uint32_t at(const std::vector<std::uint8_t>& b, std::size_t offset, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[offset + static_cast<std::size_t>(i)];
    return v;
}

TEST(SealBmp, HeaderAndPaletteAreExact) {
    testing::RecordingProgress progress;
    const auto b = sealBmp(Bitmap(768, 768), 252, 0, 10, progress);
    ASSERT_EQ(b.size(), 590902u);
    const struct {
        std::size_t offset;
        int bytes;
        std::uint32_t value;
    } fields[] = {
        {0, 2, 0x4D42},      {2, 4, 590902},
        {6, 4, 0},           {10, 4, 1078},
        {14, 4, 40},         {18, 4, 768},
        {22, 4, 768},        {26, 2, 1},
        {28, 2, 8},          {30, 4, 0},
        {34, 4, 589824},     {38, 4, 0},
        {42, 4, 0},          {46, 4, 0},
        {50, 4, 0},          {54, 4, 0x00FC000A /* blue 10, green 0, red 252 */},
        {58, 4, 0x00FFFFFF},
    };
    for (const auto& f : fields)
        EXPECT_EQ(at(b, f.offset, f.bytes), f.value) << "offset " << f.offset;
    // All white: every pixel byte is index 1.
    EXPECT_EQ(std::count(b.begin() + 1078, b.end(), 1), 589824);
}

TEST(SealBmp, EveryColourButWhiteIsInkAndRowsGoBottomUp) {
    Bitmap work(768, 768);
    work.set(5, 767, 0xF0F0F0); // grey 240
    work.set(6, 767, 0xFFFFFE);
    work.set(7, 0, kBlack);
    testing::RecordingProgress progress;
    const auto b = sealBmp(work, 0, 0, 0, progress);
    EXPECT_EQ(b[1078 + 5], 0); // the bottom row comes first
    EXPECT_EQ(b[1078 + 6], 0);
    EXPECT_EQ(b[1078 + 4], 1);
    // Row 0 of the picture is the last one stored, so 767 rows of 768 bytes stand before it.
    EXPECT_EQ(b[1078 + 767 * 768 + 7], 0);
    ASSERT_EQ(progress.lines.size(), 768u);
    EXPECT_EQ(progress.lines.front().percent, 0);
    EXPECT_EQ(progress.lines.back().percent, 100);
    EXPECT_EQ(progress.lines.front().stage, Stage::Export);
}

} // namespace
} // namespace orvello
