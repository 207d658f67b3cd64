#pragma once

#include "platform/die_encoder.h"
#include "platform/file_dialogs.h"
#include "platform/font_catalog.h"
#include "platform/image_reader.h"
#include "platform/picture_files.h"
#include "platform/png_encoder.h"
#include "platform/printer.h"
#include "platform/questions.h"
#include "platform/scheduler.h"
#include "platform/settings.h"
#include "platform/sheet_chooser.h"
#include "platform/text_engine.h"

#include <functional>
#include <string>

namespace orvello {

// The platform services the forms use. The constructor takes what every
// program needs; the rest have stand-ins that do nothing (dialogs are always
// cancelled, there is no printer, ending does nothing, questions are answered
// "don't save", "replace" and "don't restore", later work never runs, as a program without a user
// needs them) until a `with` call provides them, so a new service never breaks the places that
// build one. Without an encoder, saving a PNG says it cannot be done here.
class Desktop {
public:
    Desktop(ImageReader& images, FontCatalog& fonts, TextEngine& text, std::string dataFolder = {});
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    Desktop& withDialogs(FileDialogs& dialogs);
    Desktop& withPrinter(Printer& printer);
    Desktop& withPngEncoder(PngEncoder& png);
    Desktop& withDieEncoder(DieEncoder& dies);
    Desktop& withDieChooser(DieChooser& chooser);
    Desktop& withSheetChooser(SheetChooser& chooser);
    Desktop& withQuestions(Questions& questions);
    Desktop& withScheduler(Scheduler& scheduler);
    // Without these nothing is kept after the run, and no recovery copy of
    // an unsaved design is written.
    Desktop& withSettings(Settings& settings);
    Desktop& withRecoveryFolder(std::string folder);
    // What ends the process at once: no question, nothing saved.
    Desktop& withEndProgram(std::function<void()> endProgram);
    // The window toolkit and its version ("Qt 6.4.2"), for the About box.
    Desktop& withToolkit(std::string nameAndVersion);

    [[nodiscard]] PictureFiles& pictures() { return pictures_; }
    [[nodiscard]] FontCatalog& fonts() const { return fonts_; }
    [[nodiscard]] TextEngine& text() const { return text_; }
    [[nodiscard]] FileDialogs& dialogs() const { return *dialogs_; }
    [[nodiscard]] Printer& printer() const { return *printer_; }
    [[nodiscard]] PngEncoder& png() const { return *png_; }
    [[nodiscard]] DieEncoder& dies() const { return *dies_; }
    [[nodiscard]] DieChooser& dieChooser() const { return *dieChooser_; }
    [[nodiscard]] SheetChooser& sheetChooser() const { return *sheetChooser_; }
    [[nodiscard]] Questions& questions() const { return *questions_; }
    [[nodiscard]] Scheduler& scheduler() const { return *scheduler_; }
    [[nodiscard]] Settings& settings() const { return *settings_; }
    // Where each window keeps a copy of its unsaved work; empty when none is kept.
    [[nodiscard]] const std::string& recoveryFolder() const { return recoveryFolder_; }
    [[nodiscard]] const std::string& toolkit() const { return toolkit_; }
    void endProgram() const { endProgram_(); }

private:
    PictureFiles pictures_;
    FontCatalog& fonts_;
    TextEngine& text_;
    FileDialogs* dialogs_;
    Printer* printer_;
    PngEncoder* png_;
    DieEncoder* dies_;
    DieChooser* dieChooser_;
    SheetChooser* sheetChooser_;
    Questions* questions_;
    Scheduler* scheduler_;
    RunSettings runSettings_;
    Settings* settings_ = &runSettings_;
    std::string recoveryFolder_;
    std::string toolkit_;
    std::function<void()> endProgram_ = [] {};
};

} // namespace orvello
