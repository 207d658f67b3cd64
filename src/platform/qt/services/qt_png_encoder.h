/*
 * Encodes a seal in memory as a square PNG whose white pixels are transparent.
 */
#pragma once

#include "platform/png_encoder.h"

namespace orvello::qt {

class QtPngEncoder : public PngEncoder {
public:
    std::vector<std::uint8_t> transparentPng(const Bitmap& seal, int side,
                                             double pixelsPerMetre) override;
};

} // namespace orvello::qt
