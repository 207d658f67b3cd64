/*
 * Builds a whole BMP file in memory: header fields, palette, then one byte per pixel. The buffer
 * starts zeroed, so header fields that are 0 need no write, and the pixel area is filled with
 * paper before the seal's rows are laid over it.
 */
#include "finish/seal_bmp.h"

#include <algorithm>

namespace orvello {

namespace {

// 14 bytes of file header, 40 of information header and 256 palette entries of 4 bytes: 14 + 40 +
// 1024 = 1078.
constexpr std::uint32_t kHeaderBytes = 1078;
constexpr std::uint32_t kPixelBytes = kSealBmpSide * kSealBmpSide;

// Low byte first, as BMP wants: 1078 is 0x436 and becomes 36 04 00 00.
void put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

std::vector<std::uint8_t> sealBmp(const Bitmap& work, int red, int green, int blue,
                                  ProgressSink& progress) {
    std::vector<std::uint8_t> out(kSealBmpBytes, 0);
    out[0] = 'B';
    out[1] = 'M';
    put(out, 2, kSealBmpBytes, 4);
    put(out, 10, kHeaderBytes, 4);
    put(out, 14, 40, 4); // the information header's size
    put(out, 18, kSealBmpSide, 4);
    put(out, 22, kSealBmpSide, 4); // positive: bottom-up
    put(out, 26, 1, 2);            // planes
    put(out, 28, 8, 2);            // bits per pixel
    put(out, 34, kPixelBytes, 4);
    // Palette entries are blue, green, red, 0; entries 2..255 stay zero.
    out[54] = static_cast<std::uint8_t>(blue);
    out[55] = static_cast<std::uint8_t>(green);
    out[56] = static_cast<std::uint8_t>(red);
    out[58] = out[59] = out[60] = 255;

    // Paper is index 1; past the seal's edge is paper too.
    std::fill(out.begin() + kHeaderBytes, out.end(), 1);
    const int inside = std::clamp(work.width(), 0, kSealBmpSide);
    auto at = out.begin() + kHeaderBytes;
    // `at` moves on in the loop header, so a row below the bitmap's edge, skipped by the continue,
    // still takes up its place in the file.
    for (int y = kSealBmpSide - 1; y >= 0; --y, at += kSealBmpSide) {
        progress.write(Stage::Export, (kSealBmpSide - 1 - y) * 100 / (kSealBmpSide - 1));
        if (y >= work.height()) continue;
        const auto row = work.row(y).first(static_cast<std::size_t>(inside));
        std::transform(row.begin(), row.end(), at,
                       [](Colour c) { return static_cast<std::uint8_t>(c == kWhite); });
    }
    return out;
}

} // namespace orvello
