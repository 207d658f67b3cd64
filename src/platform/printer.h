#pragma once

#include "platform/bitmap.h"
#include "platform/raster.h"

#include <optional>

namespace orvello {

// A printed page as the printer sees it: its size in device pixels at the
// printer's resolution.
struct PrintPage {
    int widthPx = 0;
    int heightPx = 0;
    int dotsPerInch = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Asks the user where to print; nothing when cancelled.
    virtual std::optional<PrintPage> choose() = 0;
    // Prints one page: `from` of the bitmap scaled into the square of `side`
    // device pixels whose top-left corner is at (x, y).
    virtual void printSquare(const Bitmap& bitmap, Rect from, int x, int y, int side) = 0;
};

} // namespace orvello
