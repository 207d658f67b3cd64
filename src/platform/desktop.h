#pragma once

#include "platform/font_catalog.h"
#include "platform/image_source.h"

#include <functional>

namespace orvello {

// The platform services the window's logic uses.
struct Desktop {
    ImageSource& images;
    FontCatalog& fonts;
    // Ends the process at once: no question, nothing saved.
    std::function<void()> endProgram;
};

} // namespace orvello
