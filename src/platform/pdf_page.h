#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvello {

// A picture of grey for a PDF page: rows of `width` dots, each of `bits`
// bits (1: packed eight to a byte, first dot in the high bit, each row
// padded to a whole byte, 1 white paper and 0 black ink; 8: a byte a dot,
// 0 black to 255 white). `deflated` is that data as a zlib stream.
struct GreyPicture {
    int width = 0;
    int height = 0;
    int bits = 1;
    std::span<const std::uint8_t> deflated;
};

// A PDF of one page `widthPt` x `heightPt` points (not rounded: a die's page
// is its size to a hundredth of a millimetre), the picture filling it
// losslessly, one picture dot to one device dot at the die's resolution.
std::vector<std::uint8_t> onePicturePdf(double widthPt, double heightPt,
                                        const GreyPicture& picture);

// A PDF of one page `widthPt` x `heightPt` points holding `content`, a
// content stream of paths only (no fonts, no pictures).
std::vector<std::uint8_t> onePathPagePdf(double widthPt, double heightPt, std::string_view content);

} // namespace orvello
