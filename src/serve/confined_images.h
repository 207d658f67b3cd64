#pragma once

#include "platform/image_reader.h"

#include <string>

namespace orvello {

// The pictures a service may look at: those a design carries inside it and
// those the program ships in its data folder, never another file of the
// machine a design names. An SVG picture that points at anything outside
// itself (a file, an address) is refused too, since drawing it would fetch
// that.
class ConfinedImages : public ImageReader {
public:
    ConfinedImages(ImageReader& reader, const std::string& dataFolder);

    Bitmap read(const std::string& path) override;
    Bitmap decode(std::span<const std::uint8_t> bytes, const std::string& name) override;
    std::vector<std::uint8_t> fileBytes(const std::string& path) override;

private:
    void checkShipped(const std::string& path) const;

    ImageReader& reader_;
    std::string dataFolder_; // canonical, ending in '/'
};

// Whether an SVG document refers to anything but itself: an href or a url()
// that is neither a "#fragment" nor "data:".
bool svgRefersOutside(std::string_view svg);

} // namespace orvello
