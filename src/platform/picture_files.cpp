/*
 * Resolves a picture's name to a path, then reads it through the ImageReader. Loading and taking
 * raw bytes share the same lookup and check, so both reach the same file.
 */
#include "platform/picture_files.h"

#include "platform/file_io.h"

#include <filesystem>
#include <system_error>

namespace orvello {

std::string PictureFiles::locate(const std::string& name) const {
    namespace fs = std::filesystem;
    const fs::path bare(name);
    if (name.empty() || bare.has_parent_path()) return name;
    std::error_code ignored;
    // With an error code, a folder that cannot be searched counts as not found instead of
    // throwing.
    if (fs::is_regular_file(bare, ignored)) return name;
    for (const std::string* folder : {&designFolder_, &dataFolder_}) {
        if (folder->empty()) continue;
        const fs::path candidate = fs::path(*folder) / bare;
        if (fs::is_regular_file(candidate, ignored)) return candidate.string();
    }
    // A name found nowhere comes back unchanged; locate itself reports no failure.
    return name;
}

bool PictureFiles::isShipped(const std::string& name) const {
    namespace fs = std::filesystem;
    if (dataFolder_.empty()) return false;
    std::error_code error;
    const fs::path found = fs::absolute(locate(name), error).parent_path();
    // Compares the folders themselves, not their spelling. The first test comes before equivalent
    // overwrites `error`.
    return !error && fs::equivalent(found, dataFolder_, error) && !error;
}

Bitmap PictureFiles::load(const std::string& name) const {
    const std::string path = locate(name);
    checkNotIrregular(path);
    return reader_.read(path);
}

std::vector<std::uint8_t> PictureFiles::fileBytes(const std::string& name) const {
    const std::string path = locate(name);
    checkNotIrregular(path);
    return reader_.fileBytes(path);
}

std::vector<std::uint8_t> ImageReader::fileBytes(const std::string& path) {
    return readFile(path, kMostPictureFileBytes);
}

} // namespace orvello
