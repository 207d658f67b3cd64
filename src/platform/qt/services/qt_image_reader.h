#pragma once

#include "platform/image_reader.h"

namespace orvello::qt {

// Decodes every format Qt's image plugins read (BMP of any depth, RLE, PNG,
// JPEG, ...) and SVG pictures, drawn at their own size on white.
class QtImageReader : public ImageReader {
public:
    // The default takes what a scanner makes (512 MB of pixels at most).
    static constexpr long long kMostPixels = 512LL * 1024 * 1024 / 4;
    explicit QtImageReader(long long mostPixels = kMostPixels) : mostPixels_(mostPixels) {}

    Bitmap read(const std::string& path) override;
    Bitmap decode(std::span<const std::uint8_t> bytes, const std::string& name) override;

private:
    long long mostPixels_;
};

} // namespace orvello::qt
