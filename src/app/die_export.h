#pragma once

#include "design/trig_tables.h"
#include "platform/bitmap.h"
#include "platform/die_encoder.h"
#include "platform/settings.h"
#include "render/design.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvello {

class MainWindow;

inline constexpr int kLeastDieDpi = 72;
inline constexpr int kMostDieDpi = 4800;

// Pixels of `mm` millimetres at `dpi` dots per inch, rounded.
int pixelsAt(double mm, int dpi);

// The design as drawn on a seal of `sealPx` pixels: every length in pixels
// follows, and the outline is traced again at that size, so letters, frame
// and emblem are drawn at full detail rather than enlarged.
Design scaledDesign(const Design& design, int sealPx, const TrigTables& trig);

// The die of the window's design: ink black, paper white (or the other way
// round), one pixel per dot. Throws UserError for options no die can have.
Bitmap renderDie(MainWindow& form, const DieOptions& options);

// The options of the last die, kept between runs.
DieOptions lastDieOptions(const Settings& settings);
void keepDieOptions(Settings& settings, const DieOptions& options);

// The die's file: one PDF page, or a PNG.
std::vector<std::uint8_t> dieFile(MainWindow& form, bool pdf, const DieOptions& options);

// The die written under `path`: one PDF page for ".pdf", a PNG otherwise.
void writeDie(MainWindow& form, const std::string& path, const DieOptions& options);

} // namespace orvello
