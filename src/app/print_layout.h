#pragma once

#include "platform/printer.h"
#include "platform/settings.h"

namespace orvello {

// Where the seal prints: its square of `sealMm`, centred on the sheet
// position, at the page's resolution, stretched in each direction by what
// the printer's 100 mm rulers measured, so that it comes out true.
Rect sealOnPage(const PrintPage& page, int sealMm, int sheetXMm, int sheetYMm,
                const PrintCorrection& correction);

// The lengths measured on the calibration page, kept between runs. Lengths
// far from 100 mm cannot be a printer's error and count as 100 mm.
PrintCorrection keptPrintCorrection(const Settings& settings);
void keepPrintCorrection(Settings& settings, const PrintCorrection& correction);

inline constexpr double kLeastRulerMm = 80;
inline constexpr double kMostRulerMm = 120;

} // namespace orvello
