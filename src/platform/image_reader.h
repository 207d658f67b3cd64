#pragma once

#include "platform/bitmap.h"

#include <string>

namespace orvello {

// Decodes picture files.
class ImageReader {
public:
    virtual ~ImageReader() = default;
    // Reads the file at `path` as given. Throws FileError with the reason
    // when it cannot be read or decoded.
    virtual Bitmap read(const std::string& path) = 0;
};

} // namespace orvello
