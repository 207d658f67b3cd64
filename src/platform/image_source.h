#pragma once

#include "platform/bitmap.h"

#include <string>

namespace orvello {

// Reads picture files. A bare name is looked for in the working directory
// first, then in the program's data folder.
class ImageSource {
public:
    virtual ~ImageSource() = default;
    // Throws FileError with the reason when the file cannot be read.
    virtual Bitmap load(const std::string& name) = 0;
};

} // namespace orvello
