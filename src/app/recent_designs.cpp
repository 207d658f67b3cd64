/*
 * Holds up to eight paths, newest first, read from the settings once and handed back whole after
 * each change.
 */
#include "app/recent_designs.h"

#include <algorithm>
#include <filesystem>

namespace orvello {

namespace {
const std::string kKey = "recentDesigns";
}

RecentDesigns::RecentDesigns(Settings& settings)
    : settings_(settings), paths_(settings.list(kKey)) {
    if (paths_.size() > kMost) paths_.resize(kMost);
}

void RecentDesigns::opened(const std::string& path) {
    // One entry per file, however it was named.
    std::error_code error;
    // An absolute, normalized spelling makes "a/../b.orvello" and "b.orvello" one entry. When
    // absolute() fails, the path goes in as it was given.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const std::string full = error ? path : absolute.lexically_normal().string();
    std::erase(paths_, full);
    paths_.insert(paths_.begin(), full);
    if (paths_.size() > kMost) paths_.resize(kMost);
    keep();
}

void RecentDesigns::forget(const std::string& path) {
    std::erase(paths_, path);
    keep();
}

void RecentDesigns::keep() {
    settings_.setList(kKey, paths_);
}

} // namespace orvello
