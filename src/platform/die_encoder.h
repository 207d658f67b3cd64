#pragma once

#include "platform/bitmap.h"

#include <cstdint>
#include <vector>

namespace orvello {

// Writes a die for the stamp maker, one dot per pixel, with its true size:
// a PNG of one bit (or eight bits of grey) whose physical resolution is
// stored, or one PDF page as large as the die with the picture unresampled.
class DieEncoder {
public:
    virtual ~DieEncoder() = default;
    virtual std::vector<std::uint8_t> png(const Bitmap& die, bool grey, int dpi) = 0;
    virtual std::vector<std::uint8_t> pdf(const Bitmap& die, int dpi) = 0;
};

} // namespace orvello
