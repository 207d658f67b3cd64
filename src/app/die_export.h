#pragma once

#include "design/trig_tables.h"
#include "platform/bitmap.h"
#include "platform/die_encoder.h"
#include "platform/settings.h"
#include "render/create.h"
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

// The die of a seal drawn at the die's resolution: ink black and paper
// white, shoulders added, mirrored and inverted as asked, in the middle of
// a margin of paper.
Bitmap finishedDie(Bitmap seal, const DieOptions& options);

// The die of the window's design: ink black, paper white (or the other way
// round), one pixel per dot. Throws UserError for options no die can have.
Bitmap renderDie(MainWindow& form, const DieOptions& options);

// The window's seal drawn again `factor` times as large and finished as the
// window's: what the preview shows above 100 %, crisp rather than enlarged.
Bitmap sealMagnified(MainWindow& form, int factor);

// The options of the last die, kept between runs.
DieOptions lastDieOptions(const Settings& settings);
void keepDieOptions(Settings& settings, const DieOptions& options);

// The die's seal drawn at the options' resolution, before it is finished,
// mirrored or inverted, and the die's scale to the window's seal; with
// `drawing`, kept as a drawing too. Throws UserError for options no die can
// have and for a die that would lose letters.
struct DrawnDie {
    Bitmap seal;
    double dieScale = 1;
};
DrawnDie drawDie(MainWindow& form, const DieOptions& options, SealDrawing* drawing);

// The die's drawing alone, as drawDie keeps it, without painting its dots
// where the layout allows (today's layout is checked by its outlines).
SealDrawing dieDrawing(MainWindow& form, const DieOptions& options);

// The kinds of die file: the die's dots as a PNG or a PDF page, or its
// drawing as vectors.
enum class DieFile { Png, RasterPdf, VectorPdf, Svg };

// The kind a file name asks for by its ending (a PDF of dots).
DieFile dieFileNamed(const std::string& path);

// The die's file.
std::vector<std::uint8_t> dieFile(MainWindow& form, DieFile type, const DieOptions& options);

// The counter-die of the die `options` make, as a one-bit PNG: for an
// embossing seal, the die mirrored and inverted, its ink grown by
// `clearanceMm` all round.
std::vector<std::uint8_t> counterDieFile(MainWindow& form, const DieOptions& options,
                                         double clearanceMm);

// The die's drawing as SVG or a PDF page of paths, mirrored, inverted and
// with a margin as a die of dots would be; its ink black unless `ink` says
// otherwise (a seal saved in its colour).
std::vector<std::uint8_t> vectorDieFile(MainWindow& form, bool svg, const DieOptions& options,
                                        Colour ink = kBlack);

// The die written under `path`.
void writeDie(MainWindow& form, const std::string& path, DieFile type, const DieOptions& options);

} // namespace orvello
