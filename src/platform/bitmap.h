#pragma once

#include "platform/large_pages.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvello {

// A colour as the seal code sees it: 0x00BBGGRR, red in the low byte.
using Colour = std::uint32_t;

inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kColourMask = 0xFFFFFF;

// R + G + B, 0..765: how the pictures are split into ink and paper.
inline int lightness(Colour c) {
    return static_cast<int>((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF));
}

// A top-down 32-bit pixel buffer.
// - width x height pixels, rows stored one after another without padding
//   (stride == width pixels);
// - each pixel is one 32-bit word whose low three bytes are R, G, B in that
//   order in memory, i.e. the value 0x00BBGGRR on a little-endian machine;
//   the high byte is kept 0, so a read returns exactly the colour written.
// A bitmap of zero width or height is valid and holds no pixels.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Colour fill = kWhite);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool empty() const { return width_ == 0 || height_ == 0; }
    [[nodiscard]] bool contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    // Unchecked access; callers clip first.
    [[nodiscard]] Colour at(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    void set(int x, int y, Colour c) {
        pixels_[static_cast<std::size_t>(y) * width_ + x] = c & kColourMask;
    }

    // Checked access: a read outside the bitmap gives white, a write is dropped.
    [[nodiscard]] Colour pixel(int x, int y) const { return contains(x, y) ? at(x, y) : kWhite; }
    void setPixel(int x, int y, Colour c) {
        if (contains(x, y)) set(x, y, c);
    }

    [[nodiscard]] std::span<Colour> row(int y) {
        return {pixels_.data() + static_cast<std::size_t>(y) * width_,
                static_cast<std::size_t>(width_)};
    }
    [[nodiscard]] std::span<const Colour> row(int y) const {
        return {pixels_.data() + static_cast<std::size_t>(y) * width_,
                static_cast<std::size_t>(width_)};
    }
    [[nodiscard]] const Colour* data() const { return pixels_.data(); }

    // New size; the pixels that stay inside keep their colour, new ones are white.
    void resize(int width, int height);
    void fill(Colour c);

    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour, LargePageAllocator<Colour>> pixels_;
};

} // namespace orvello
