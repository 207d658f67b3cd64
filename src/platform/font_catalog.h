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

// Each family once by its plain name, in first-seen order: a family that
// several foundries ship comes tagged ("C059 [urw]", "C059 [UKWN]") and is
// selected by its plain name anyway.
std::vector<std::string> plainFamilies(const std::vector<std::string>& tagged);

} // namespace orvello
