#pragma once

#include <string>
#include <vector>

namespace orvello {

// The installed font families, by the face names the text engine selects.
class FontCatalog {
public:
    virtual ~FontCatalog() = default;
    [[nodiscard]] virtual std::vector<std::string> families() const = 0;
};

} // namespace orvello
