#pragma once

#include "platform/image_reader.h"

namespace orvello::qt {

// Decodes every format Qt's image plugins read (BMP of any depth, RLE, PNG, ...).
class QtImageReader : public ImageReader {
public:
    Bitmap read(const std::string& path) override;
};

} // namespace orvello::qt
