#pragma once

#include "platform/settings.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orvello {

// The designs saved or loaded last, newest first, kept between runs.
class RecentDesigns {
public:
    static constexpr std::size_t kMost = 8;

    explicit RecentDesigns(Settings& settings);

    [[nodiscard]] const std::vector<std::string>& paths() const { return paths_; }
    // The design at `path` was just saved or loaded: it moves to the top.
    void opened(const std::string& path);
    void forget(const std::string& path);

private:
    void keep();

    Settings& settings_;
    std::vector<std::string> paths_;
};

} // namespace orvello
