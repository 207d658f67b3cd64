// File > Production sheet: the open design's die and those of other design
// files laid out on one sheet for a film or laser run.
#include "app/kept_settings.h"
#include "app/main_window.h"
#include "app/production_sheet.h"
#include "platform/user_error.h"

#include <filesystem>
#include <memory>
#include <sstream>

namespace orvello {

namespace {

// The sheet's file types, in the order of the sheet dialog's filter.
constexpr const char* kSheetEndings[] = {".pdf", ".png", ".svg"};

// The request's own defaults serve as fallbacks for settings not kept yet. The keys must match
// those in keepSheetRequest, or a choice is written and then not found at the next opening.
SheetRequest lastSheetRequest(const Settings& settings) {
    SheetRequest r;
    r.openDesign = keptFlag(settings, "sheet/openDesign", r.openDesign);
    // The paths share one text with a newline after each, so two kept files read back as two
    // entries. Empty lines are skipped, and an empty setting adds no designs.
    std::istringstream files(settings.text("sheet/designs"));
    for (std::string file; std::getline(files, file);)
        if (!file.empty()) r.designs.push_back(file);
    const std::string sheet = settings.text("sheet/size");
    if (!sheet.empty()) r.sheet = sheet;
    r.copies = keptNumber(settings, "sheet/copies", r.copies);
    r.gapMm = keptMillimetres(settings, "sheet/gapHundredthsMm", r.gapMm);
    r.marginMm = keptMillimetres(settings, "sheet/marginHundredthsMm", r.marginMm);
    r.cut = keptFlag(settings, "sheet/cut", r.cut);
    r.die.dpi = keptNumber(settings, "sheet/dpi", r.die.dpi);
    r.die.mirror = keptFlag(settings, "sheet/mirror", false);
    r.die.negative = keptFlag(settings, "sheet/negative", false);
    r.die.grey = keptFlag(settings, "sheet/grey", false);
    r.die.shoulderMm = keptMillimetres(settings, "sheet/shoulderHundredthsMm", 0);
    return r;
}

void keepSheetRequest(Settings& settings, const SheetRequest& r) {
    keepFlag(settings, "sheet/openDesign", r.openDesign);
    std::string files;
    for (const std::string& file : r.designs)
        files += file + "\n";
    // Written even when no files were chosen: the empty text replaces the former list, which would
    // otherwise come back next time.
    settings.setText("sheet/designs", files);
    settings.setText("sheet/size", r.sheet);
    keepNumber(settings, "sheet/copies", r.copies);
    keepMillimetres(settings, "sheet/gapHundredthsMm", r.gapMm);
    keepMillimetres(settings, "sheet/marginHundredthsMm", r.marginMm);
    keepFlag(settings, "sheet/cut", r.cut);
    keepNumber(settings, "sheet/dpi", r.die.dpi);
    keepFlag(settings, "sheet/mirror", r.die.mirror);
    keepFlag(settings, "sheet/negative", r.die.negative);
    keepFlag(settings, "sheet/grey", r.die.grey);
    keepMillimetres(settings, "sheet/shoulderHundredthsMm", r.die.shoulderMm);
}

SheetOptions sheetOptions(const SheetRequest& r, bool english) {
    // The size is still free text here. It is turned into measurements before anything else, and a
    // text that gives none ends the export with a message naming it.
    const auto size = sheetNamed(r.sheet);
    if (!size)
        throw UserError("The sheet must be A4, A3 or its width and height in millimetres "
                        "(10 to 2000 each, as 300x200), not \u201C" +
                            r.sheet + "\u201D.",
                        "Лист должен быть A4, A3 или шириной и высотой в миллиметрах "
                        "(от 10 до 2000, например 300x200), а не «" +
                            r.sheet + "».");
    SheetOptions options;
    options.size = *size;
    options.copies = r.copies;
    options.gapMm = r.gapMm;
    options.marginMm = r.marginMm;
    options.cut = r.cut;
    options.die = r.die;
    options.english = english;
    return options;
}

// Where the sheet is offered: beside the open design, named after it.
std::string sheetBesideDesign(const std::string& design) {
    if (design.empty()) return {};
    std::filesystem::path sheet(design);
    // Without an argument this takes off the last ending only: "seal.v2.x" becomes "seal.v2", and
    // the sheet is offered as "seal.v2-sheet.pdf".
    sheet.replace_extension();
    return sheet.string() + "-sheet.pdf";
}

} // namespace

void MainWindow::exportSheet() {
    checkFields();
    const bool english = englishUi == 1;
    const auto request = desktop_.sheetChooser().choose(lastSheetRequest(desktop_.settings()),
                                                        designName(), english);
    if (!request) return;
    // Kept before the size is checked and a file is chosen, so the answers return in the next
    // dialog even if the export stops at either point.
    keepSheetRequest(desktop_.settings(), *request);
    const SheetOptions options = sheetOptions(*request, english);
    const auto chosen =
        desktop_.dialogs().saveFile(saveSheetDialog.filter(), sheetBesideDesign(designPath_));
    if (!chosen || chosen->name.empty()) return;
    const auto name = withTypeEnding(*chosen, kSheetEndings);
    if (!name) return;
    // The other designs are loaded into a form of their own that shows
    // nothing and keeps nothing, so the open design stays as it is.
    Desktop quiet(desktop_.pictures().reader(), desktop_.fonts(), desktop_.text(),
                  desktop_.pictures().dataFolder());
    // Declared after the quiet desktop it is built on and so destroyed before it. The list below
    // refers to both and goes first of the three.
    std::unique_ptr<MainWindow> other;
    std::vector<SheetDesign> designs;
    // The open design leads the list and is used in place, with its unsaved changes.
    if (request->openDesign)
        designs.push_back({designName(), [this]() -> MainWindow& { return *this; }});
    for (const std::string& path : request->designs)
        designs.push_back({std::filesystem::path(path).filename().string(),
                           [&quiet, &other, path]() -> MainWindow& {
                               // One form serves all the listed files and is made at the first
                               // call. A later call loads the next file over it, so a returned
                               // reference shows its design only until then.
                               if (!other) other = std::make_unique<MainWindow>(quiet);
                               other->readDesignFile(path);
                               return *other;
                           }});
    // The whole sheet is built in memory first; if a design cannot be read or laid out, the chosen
    // file has not been touched.
    const WrittenSheet sheet =
        productionSheet(designs, options, sheetFileNamed(*name), desktop_.dies());
    writeUserFile(*name, sheet.bytes);
    if (const std::string note = furtherPagesNote(sheet, english); !note.empty())
        statusBar.setText(note);
}

} // namespace orvello
