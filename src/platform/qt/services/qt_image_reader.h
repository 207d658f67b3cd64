#pragma once

#include "platform/image_reader.h"

namespace orvello::qt {

// Decodes every format Qt's image plugins read (BMP of any depth, RLE, PNG,
// JPEG, ...) and SVG pictures, drawn at their own size on white.
class QtImageReader : public ImageReader {
public:
    Bitmap read(const std::string& path) override;
    Bitmap decode(std::span<const std::uint8_t> bytes, const std::string& name) override;
};

} // namespace orvello::qt
