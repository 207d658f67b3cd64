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
    if (fs::is_regular_file(bare, ignored)) return name;
    for (const std::string* folder : {&designFolder_, &dataFolder_}) {
        if (folder->empty()) continue;
        const fs::path candidate = fs::path(*folder) / bare;
        if (fs::is_regular_file(candidate, ignored)) return candidate.string();
    }
    return name;
}

Bitmap PictureFiles::load(const std::string& name) const {
    const std::string path = locate(name);
    checkNotIrregular(path);
    return reader_.read(path);
}

} // namespace orvello
