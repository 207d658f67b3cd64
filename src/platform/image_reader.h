#pragma once

#include "platform/bitmap.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvello {

// The largest picture file a design takes inside it.
inline constexpr std::size_t kMostPictureFileBytes = std::size_t{24} << 20;

// Decodes picture files.
class ImageReader {
public:
    virtual ~ImageReader() = default;
    // Reads the file at `path` as given. Throws FileError with the reason
    // when it cannot be read or decoded.
    virtual Bitmap read(const std::string& path) = 0;
    // Decodes a picture file's bytes that came from elsewhere (inside a
    // design); `name` is the file's name, for its kind and for messages.
    virtual Bitmap decode(std::span<const std::uint8_t> bytes, const std::string& name) = 0;
    // The file's own bytes, to be carried inside a design. Throws FileError.
    virtual std::vector<std::uint8_t> fileBytes(const std::string& path);
};

} // namespace orvello
