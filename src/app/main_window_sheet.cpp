// File > Production sheet: the open design's die and those of other design
// files laid out on one sheet for a film or laser run.
#include "app/main_window.h"
#include "app/production_sheet.h"
#include "platform/user_error.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>

namespace orvello {

namespace {

// The sheet's file types, in the order of the sheet dialog's filter.
constexpr const char* kSheetEndings[] = {".pdf", ".png", ".svg"};

// Whole numbers in hundredths, so that no locale's decimal mark is in the way.
struct SheetSettings {
    Settings& settings;

    [[nodiscard]] int number(const char* key, int otherwise) const {
        try {
            const std::string text = settings.text(key);
            return text.empty() ? otherwise : std::stoi(text);
        } catch (const std::exception&) {
            return otherwise;
        }
    }
    [[nodiscard]] double millimetres(const char* key, double otherwise) const {
        return number(key, static_cast<int>(std::lround(otherwise * 100))) / 100.0;
    }
    [[nodiscard]] bool flag(const char* key, bool otherwise) const {
        const std::string text = settings.text(key);
        return text.empty() ? otherwise : text == "1";
    }
    void setNumber(const char* key, int value) { settings.setText(key, std::to_string(value)); }
    void setMillimetres(const char* key, double mm) {
        setNumber(key, static_cast<int>(std::lround(mm * 100)));
    }
    void setFlag(const char* key, bool on) { settings.setText(key, on ? "1" : "0"); }
};

SheetRequest lastSheetRequest(Settings& settings) {
    const SheetSettings kept{settings};
    SheetRequest r;
    r.openDesign = kept.flag("sheet/openDesign", r.openDesign);
    std::istringstream files(settings.text("sheet/designs"));
    for (std::string file; std::getline(files, file);)
        if (!file.empty()) r.designs.push_back(file);
    const std::string sheet = settings.text("sheet/size");
    if (!sheet.empty()) r.sheet = sheet;
    r.copies = kept.number("sheet/copies", r.copies);
    r.gapMm = kept.millimetres("sheet/gapHundredthsMm", r.gapMm);
    r.marginMm = kept.millimetres("sheet/marginHundredthsMm", r.marginMm);
    r.cut = kept.flag("sheet/cut", r.cut);
    r.die.dpi = kept.number("sheet/dpi", r.die.dpi);
    r.die.mirror = kept.flag("sheet/mirror", false);
    r.die.negative = kept.flag("sheet/negative", false);
    r.die.grey = kept.flag("sheet/grey", false);
    r.die.shoulderMm = kept.millimetres("sheet/shoulderHundredthsMm", 0);
    return r;
}

void keepSheetRequest(Settings& settings, const SheetRequest& r) {
    SheetSettings kept{settings};
    kept.setFlag("sheet/openDesign", r.openDesign);
    std::string files;
    for (const std::string& file : r.designs)
        files += file + "\n";
    settings.setText("sheet/designs", files);
    settings.setText("sheet/size", r.sheet);
    kept.setNumber("sheet/copies", r.copies);
    kept.setMillimetres("sheet/gapHundredthsMm", r.gapMm);
    kept.setMillimetres("sheet/marginHundredthsMm", r.marginMm);
    kept.setFlag("sheet/cut", r.cut);
    kept.setNumber("sheet/dpi", r.die.dpi);
    kept.setFlag("sheet/mirror", r.die.mirror);
    kept.setFlag("sheet/negative", r.die.negative);
    kept.setFlag("sheet/grey", r.die.grey);
    kept.setMillimetres("sheet/shoulderHundredthsMm", r.die.shoulderMm);
}

SheetOptions sheetOptions(const SheetRequest& r, bool english) {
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
    std::unique_ptr<MainWindow> other;
    std::vector<SheetDesign> designs;
    if (request->openDesign)
        designs.push_back({designName(), [this]() -> MainWindow& { return *this; }});
    for (const std::string& path : request->designs)
        designs.push_back({std::filesystem::path(path).filename().string(),
                           [&quiet, &other, path]() -> MainWindow& {
                               if (!other) other = std::make_unique<MainWindow>(quiet);
                               other->readDesignFile(path);
                               return *other;
                           }});
    const WrittenSheet sheet =
        productionSheet(designs, options, sheetFileNamed(*name), desktop_.dies());
    writeUserFile(*name, sheet.bytes);
    if (const std::string note = furtherPagesNote(sheet, english); !note.empty())
        statusBar.setText(note);
}

} // namespace orvello
