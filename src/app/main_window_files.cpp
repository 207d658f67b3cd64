#include "app/die_export.h"
#include "app/main_window.h"
#include "finish/seal_bmp.h"
#include "paramfile/o70_codec.h"
#include "paramfile/orvello_codec.h"
#include "platform/file_io.h"

#include <filesystem>

namespace orvello {

namespace {

// What an export of a saved design is offered: its name with `ending`, in
// its folder; nothing for a design not saved yet.
std::string besideDesign(const std::string& design, const char* ending) {
    if (design.empty()) return {};
    return std::filesystem::path(design).replace_extension(ending).string();
}

// The seal's file types, in the order of the seal dialog's filter.
constexpr const char* kSealEndings[] = {".bmp", ".png", ".svg", ".pdf"};
constexpr int kSealDrawingFilter = 2; // SVG, then PDF
// The die's, in the order of the die dialog's filter.
constexpr const char* kDieEndings[] = {".png", ".pdf", ".pdf", ".svg"};
constexpr int kVectorPdfFilter = 2;
// The design's, in the order of the design dialog's filter.
constexpr const char* kDesignEndings[] = {".orvello", ".o70"};

// A PDF die is a drawing when its filter says so, dots otherwise.
DieFile dieFileChosen(const std::string& name, int filter) {
    const DieFile named = dieFileNamed(name);
    return named == DieFile::RasterPdf && filter == kVectorPdfFilter ? DieFile::VectorPdf : named;
}

} // namespace

std::optional<std::string> MainWindow::withEnding(const std::string& name,
                                                  const std::string& ending) {
    if (endsWithNoCase(name, ending)) return name;
    std::string full = name + ending;
    // The dialog asked about the name as typed, not about this one.
    std::error_code error;
    if (!std::filesystem::exists(full, error)) return full;
    const std::string shown = std::filesystem::path(full).filename().string();
    const std::string question =
        englishUi == 1 ? "\u201C" + shown + "\u201D already exists. Do you want to replace it?"
                       : "Файл «" + shown + "» уже существует. Заменить его?";
    if (!desktop_.questions().replaceFile(question)) return std::nullopt;
    return full;
}

bool MainWindow::writeUserFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (isReadOnlyFile(path)) {
        const std::string shown = std::filesystem::path(path).filename().string();
        const std::string question =
            englishUi == 1 ? "\u201C" + shown + "\u201D is read-only. Do you want to replace it?"
                           : "Файл «" + shown + "» только для чтения. Заменить его?";
        if (!desktop_.questions().replaceFile(question)) return false;
    }
    writeFileAtomically(path, bytes, ReadOnlyTarget::Replace);
    return true;
}

void MainWindow::nameDesign(const std::string& path) {
    designPath_ = path;
    // Pictures named bare are looked for beside the design too.
    if (!path.empty())
        desktop_.pictures().setDesignFolder(std::filesystem::absolute(path).parent_path().string());
}

bool MainWindow::saveDesign() {
    checkFields();
    const auto chosen = desktop_.dialogs().saveFile(saveDesignDialog.filter(), designPath_);
    if (!chosen || chosen->name.empty()) return false;
    const auto path = withTypeEnding(*chosen, kDesignEndings);
    return path && writeDesignFile(*path);
}

bool MainWindow::mayLoseInO70(const std::string& path) {
    if (isOrvelloFileName(path) || path == lossAgreedFor_) return true;
    const std::vector<std::string> lost = lostInO70(path, englishUi == 1);
    if (lost.empty()) return true;
    std::string listed;
    for (const std::string& what : lost)
        listed += "\n• " + what;
    const std::string shown = std::filesystem::path(path).filename().string();
    const std::string question =
        englishUi == 1
            ? "An .o70 file cannot keep all of the design. \u201C" + shown +
                  "\u201D will not hold:" + listed +
                  "\n\nSave it all the same? A design saved as .orvello keeps "
                  "everything."
            : "Файл .o70 не может сохранить весь дизайн. В «" + shown + "» не попадут:" + listed +
                  "\n\nВсё равно сохранить? Файл .orvello сохраняет всё.";
    if (!desktop_.questions().saveWithLosses(question)) return false;
    // Asked once for the file: saving it again says nothing new.
    lossAgreedFor_ = path;
    return true;
}

void MainWindow::loadDesign() {
    if (!mayDiscardDesign()) return;
    const auto name = desktop_.dialogs().openFile(loadDesignDialog.filter());
    if (!name || name->empty()) return;
    readDesignFile(*name);
}

std::vector<std::uint8_t> MainWindow::designBytes(const std::string& path) {
    storeAllLinePages();
    if (isOrvelloFileName(path)) return writeOrvelloDesign(selfContainedDesign());
    return writeDesign(designFile());
}

bool MainWindow::writeDesignFile(const std::string& path) {
    checkFields();
    if (!mayLoseInO70(path) || !writeUserFile(path, designBytes(path))) return false;
    nameDesign(path);
    markSaved();
    restoredUnsaved_ = false;
    recentDesigns.opened(path);
    showRecentDesigns();
    dropRecoveryCopy();
    return true;
}

void MainWindow::readDesignFile(const std::string& path) {
    auto named = [&path](const DesignFileError& e) {
        return DesignFileError("Cannot load \"" + path + "\": " + e.what(),
                               "Не удалось загрузить «" + path + "»: " + e.russian());
    };
    try {
        const SelfContainedDesign design = readCheckedDesignFile(path);
        nameDesign(path);
        recentDesigns.opened(path);
        showRecentDesigns();
        openDesign(design, true);
    } catch (const DesignFileError& e) {
        throw named(e);
    }
}

void MainWindow::openDesignBytes(std::span<const std::uint8_t> bytes) {
    openDesign(readCheckedDesignBytes(bytes), true);
}

void MainWindow::openDesign(const SelfContainedDesign& design, bool saved) {
    lossAgreedFor_.clear();
    // Values the design could not give are reported once the rest is in
    // place; the window then starts afresh with what it made of them.
    struct SettleAfterwards {
        MainWindow& form;
        bool saved;
        ~SettleAfterwards() {
            form.markSaved();
            form.restoredUnsaved_ = !saved;
            form.history.clear();
            form.settled_ = form.designState();
            form.showHistory();
            form.liveSealSettlesLoad_ = true;
        }
    } settleAfterwards{*this, saved};
    applySelfContainedDesign(design);
}

std::optional<std::string> MainWindow::withTypeEnding(const ChosenFile& chosen,
                                                      std::span<const char* const> endings) {
    if (!std::filesystem::path(chosen.name).extension().empty()) return chosen.name;
    const auto type = static_cast<std::size_t>(chosen.filter);
    return withEnding(chosen.name, endings[type < endings.size() ? type : 0]);
}

void MainWindow::exportSealBmp() {
    checkFields();
    const auto chosen =
        desktop_.dialogs().saveFile(saveBmpDialog.filter(), besideDesign(designPath_, ".bmp"));
    if (!chosen || chosen->name.empty()) return;
    // The filter chosen decides the type; a bare name gets its ending.
    const auto name = withTypeEnding(*chosen, kSealEndings);
    if (!name) return;
    // SVG and PDF hold the seal's drawing at its true size, in its ink.
    if (chosen->filter >= kSealDrawingFilter)
        writeUserFile(*name, vectorDieFile(*this, chosen->filter == kSealDrawingFilter, {},
                                           design.inkColour));
    else
        writeUserFile(*name, sealFile(chosen->filter == 1));
}

void MainWindow::exportDie() {
    checkFields();
    const auto options =
        desktop_.dieChooser().choose(lastDieOptions(desktop_.settings()), englishUi == 1);
    if (!options) return;
    keepDieOptions(desktop_.settings(), *options);
    const auto chosen =
        desktop_.dialogs().saveFile(saveDieDialog.filter(), besideDesign(designPath_, ".png"));
    if (!chosen || chosen->name.empty()) return;
    const auto name = withTypeEnding(*chosen, kDieEndings);
    if (name) writeDie(*this, *name, dieFileChosen(*name, chosen->filter), *options);
}

void MainWindow::saveSeal(const std::string& name) {
    writeUserFile(name, sealFile(endsWithNoCase(name, ".png")));
}

std::vector<std::uint8_t> MainWindow::sealFile(bool png) {
    if (png) {
        // sealPx pixels make sealMm millimetres.
        const double pixelsPerMetre = design.geometry.sealPx * 1000.0 / design.geometry.sealMm;
        return desktop_.png().transparentPng(sealBitmap, design.geometry.sealPx, pixelsPerMetre);
    }
    const ClearedAtEnd clearAfterwards(progress);
    const CreatePage& ink = createPage;
    return sealBmp(sealBitmap, ink.inkRedSlider.position(), ink.inkGreenSlider.position(),
                   ink.inkBlueSlider.position(), progress);
}

} // namespace orvello
