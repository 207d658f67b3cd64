/*
 * Sizes, resizes and fills the pixel buffer, masking each fill colour so that the high byte stays
 * 0.
 */
#include "platform/bitmap.h"

#include <algorithm>

namespace orvello {

Bitmap::Bitmap(int width, int height, Colour fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill & kColourMask) {}

void Bitmap::resize(int width, int height) {
    Bitmap resized(width, height);
    const int w = std::min(width_, resized.width_);
    const int h = std::min(height_, resized.height_);
    // The stride changes with the width, so rows are copied singly: 4x3 to 6x2 keeps two rows of
    // 4.
    for (int y = 0; y < h; ++y)
        std::copy_n(row(y).begin(), w, resized.row(y).begin());
    *this = std::move(resized);
}

void Bitmap::fill(Colour c) {
    std::fill(pixels_.begin(), pixels_.end(), c & kColourMask);
}

} // namespace orvello
