#pragma once

#include "platform/font_catalog.h"

namespace orvello::qt {

// The families fontconfig offers through Qt, in its order, each once.
class QtFontCatalog : public FontCatalog {
public:
    [[nodiscard]] std::vector<std::string> families() const override;
};

} // namespace orvello::qt
