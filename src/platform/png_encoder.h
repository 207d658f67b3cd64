#pragma once

#include "platform/bitmap.h"

#include <cstdint>
#include <vector>

namespace orvello {

// Encodes the seal for pasting into documents.
class PngEncoder {
public:
    virtual ~PngEncoder() = default;
    // The side x side top-left square of the seal as a 32-bit PNG: white fully
    // transparent, every other pixel its colour, fully opaque; the physical
    // resolution stored so that it prints at the seal's true size.
    virtual std::vector<std::uint8_t> transparentPng(const Bitmap& seal, int side,
                                                     double pixelsPerMetre) = 0;
};

} // namespace orvello
