#pragma once

#include "platform/bitmap.h"
#include "platform/raster.h"

#include <functional>
#include <optional>

namespace orvello {

// A printed page as the printer sees it: its size in device pixels at the
// printer's resolution.
struct PrintPage {
    int widthPx = 0;
    int heightPx = 0;
    int dotsPerInch = 0;
};

// What the calibration page's two 100 mm rulers measure on paper from one
// printer, across and down the sheet.
struct PrintCorrection {
    double rulerXMm = 100;
    double rulerYMm = 100;
    bool operator==(const PrintCorrection&) const = default;
};

// Where a picture goes on a page of the printer's choosing, in its pixels.
using PagePlacement = std::function<Rect(const PrintPage&)>;

class Printer {
public:
    virtual ~Printer() = default;
    // Shows the page before it prints, `from` of the bitmap scaled into the
    // place `place` gives for the printer and paper the user picks (worked
    // out again when they pick others). False when nothing was printed.
    virtual bool print(const Bitmap& bitmap, Rect from, const PagePlacement& place,
                       bool english) = 0;
    // Asks what the calibration page's rulers measure, offering to print
    // that page; nothing when the user cancels.
    virtual std::optional<PrintCorrection> calibrate(const PrintCorrection& current,
                                                     bool english) = 0;
};

} // namespace orvello
