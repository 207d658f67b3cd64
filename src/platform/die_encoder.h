#pragma once

#include "platform/bitmap.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvello {

// A picture of grey, a byte a dot (0 black ink to 255 white paper), rows
// `stride` bytes apart (a multiple of four, as image libraries like them).
struct GreyPlane {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<std::uint8_t> levels;

    GreyPlane() = default;
    GreyPlane(int w, int h, std::uint8_t fill)
        : width(w), height(h), stride((w + 3) / 4 * 4),
          levels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h), fill) {}
    [[nodiscard]] std::uint8_t* row(int y) {
        return levels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    }
    [[nodiscard]] const std::uint8_t* row(int y) const {
        return levels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    }
};

// How a die for the stamp maker is made: the seal at the engraver's
// resolution, the mirror image of the imprint, white on black for film,
// with a margin round it.
struct DieOptions {
    int dpi = 1200;
    bool mirror = false;
    bool negative = false;
    double marginMm = 0;
    bool grey = false;      // a PNG of eight bits of grey rather than one bit
    bool finishing = false; // with the window's recolouring, rotation and ageing
    double shoulderMm = 0;  // a ramp of grey round every shape for the laser (grey)
    bool roundedShoulder = false;
};

// The window asks for the die's options, offering the last ones.
class DieChooser {
public:
    virtual ~DieChooser() = default;
    // Nothing when the user cancels.
    virtual std::optional<DieOptions> choose(const DieOptions& offered, bool english) = 0;
};

// Writes a die for the stamp maker, one dot per pixel, with its true size:
// a PNG of one bit (or eight bits of grey) whose physical resolution is
// stored, or one PDF page exactly as large as the die holding it as a
// lossless picture of one bit (or eight of grey), unresampled.
class DieEncoder {
public:
    virtual ~DieEncoder() = default;
    virtual std::vector<std::uint8_t> png(const Bitmap& die, bool grey, int dpi) = 0;
    virtual std::vector<std::uint8_t> pdf(const Bitmap& die, bool grey, int dpi) = 0;
    // The same PNG of a picture that is grey already, a byte a dot: a sheet
    // of dies is too large to hold four bytes a dot.
    virtual std::vector<std::uint8_t> png(const GreyPlane& picture, bool grey, int dpi) = 0;
};

} // namespace orvello
