#pragma once

#include "platform/image_reader.h"

#include <string>

namespace orvello {

// Where a picture named in a design is found. A name with a folder in it is
// used as it stands; a bare name is looked for in the working directory,
// then beside the design file once there is one, then in the program's data
// folder, so designs and the shipped pictures work from any folder.
class PictureFiles {
public:
    PictureFiles(ImageReader& reader, std::string dataFolder)
        : reader_(reader), dataFolder_(std::move(dataFolder)) {}

    void setDesignFolder(std::string folder) { designFolder_ = std::move(folder); }
    [[nodiscard]] std::string locate(const std::string& name) const;
    // Whether the picture is one the program ships: found in its data folder.
    [[nodiscard]] bool isShipped(const std::string& name) const;
    // Throws FileError naming the picture when it cannot be read.
    [[nodiscard]] Bitmap load(const std::string& name) const;
    // A picture the design carries, decoded; throws FileError naming it.
    [[nodiscard]] Bitmap decode(std::span<const std::uint8_t> bytes,
                                const std::string& name) const {
        return reader_.decode(bytes, name);
    }
    [[nodiscard]] ImageReader& reader() const { return reader_; }
    [[nodiscard]] const std::string& dataFolder() const { return dataFolder_; }
    // The bytes of the picture file a design names, found as `load` finds it.
    [[nodiscard]] std::vector<std::uint8_t> fileBytes(const std::string& name) const;

private:
    ImageReader& reader_;
    std::string dataFolder_;
    std::string designFolder_;
};

} // namespace orvello
