#pragma once

#include "app/die_export.h"
#include "app/production_sheet.h"
#include "platform/desktop.h"
#include "platform/user_error.h"
#include "render/create.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orvello {

class MainWindow;

// What orvello-render is asked to do.
struct RenderJob {
    enum class Format { Bmp, Png, Pdf, Svg };
    std::vector<std::string> designs; // none: the start design
    std::string output;               // one design or none: where the seal goes ("-": stdout)
    std::string saveCopy;             // one design: where the design is saved back
    Format format = Format::Bmp;      // for seals written beside their designs
    bool formatGiven = false;         // --format was given
    std::optional<DieOptions> die;    // a die for the stamp maker instead of the seal
    bool vector = false;              // a PDF of the die's drawing rather than its dots
    bool force = false;               // read-only files are replaced
    bool noFinishing = false;         // the seal without the design's finishing steps
    bool counter = false;             // the die's counter-die beside it (NAME-counter.png)
    double clearanceMm = 0.1;         // the counter-die's room round each shape
    bool marginGiven = false;         // --margin was given
    // A production sheet of the designs' dies instead (-o names it).
    std::optional<SheetSize> sheet;
    int copies = 1;
    double gapMm = 3;
    bool cut = false;
    bool help = false;
    bool version = false;
};

// The name of standard output for -o.
inline constexpr const char* kStandardOutput = "-";

extern const char* const kRenderUsage;
// "orvello-render 0.7".
extern const char* const kRenderVersion;

// Throws UsageError for arguments that do not make a job.
RenderJob parseRenderArguments(const std::vector<std::string>& args);

// The open design's seal or die as orvello-render writes it in `type`, and
// what fitting its texts could not do as asked.
struct RenderedSeal {
    std::vector<std::uint8_t> bytes;
    std::vector<FittedText> fitted;
    bool frameCut = false; // the seal's edge cuts its frame
};
RenderedSeal renderOpenDesign(MainWindow& form, const RenderJob& job, RenderJob::Format type);

// Renders each design as the window would after loading
// it and pressing Create, and writes its seal (to `out` for -o -). A design
// that fails, for want of memory too, is reported on `errors` in one line
// and the others still render; a ring whose texts lack room even at the
// smallest letters allowed is reported there too, its seal still written.
// Returns the process's exit status: 0 when
// everything was written.
int runRenderJob(const RenderJob& job, Desktop& desktop, std::ostream& out, std::ostream& errors);

} // namespace orvello
