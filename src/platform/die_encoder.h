#pragma once

#include "platform/bitmap.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvello {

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
};

} // namespace orvello
