#include "platform/desktop.h"

#include "platform/user_error.h"

namespace orvello {

namespace {

// An empty result is what a real dialog returns on cancel, so callers need no separate case for a
// program without dialogs.
class NoDialogs : public FileDialogs {
public:
    std::optional<std::string> openFile(const std::string&) override { return std::nullopt; }
    std::optional<ChosenFile> saveFile(const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

// Reports that nothing was printed, and gives no correction, as if calibration was cancelled.
class NoPrinter : public Printer {
public:
    bool print(const Bitmap&, Rect, const PagePlacement&, bool) override { return false; }
    std::optional<PrintCorrection> calibrate(const PrintCorrection&, bool) override {
        return std::nullopt;
    }
};

// Throws rather than returning empty bytes, which a caller could save as a broken picture. The
// message comes in English and Russian.
class NoPng : public PngEncoder {
public:
    std::vector<std::uint8_t> transparentPng(const Bitmap&, int, double) override {
        throw UserError("This program cannot write PNG pictures.",
                        "Эта программа не умеет записывать PNG.");
    }
};

class NoDies : public DieEncoder {
public:
    std::vector<std::uint8_t> png(const Bitmap&, bool, int) override { return refuse(); }
    std::vector<std::uint8_t> pdf(const Bitmap&, bool, int) override { return refuse(); }
    std::vector<std::uint8_t> png(const GreyPlane&, bool, int) override { return refuse(); }

private:
    // Shared by the three overloads. It always throws; the return type only lets them write
    // "return refuse()".
    static std::vector<std::uint8_t> refuse() {
        throw UserError("This program cannot write dies.",
                        "Эта программа не умеет записывать формы для изготовления.");
    }
};

class NoDieChooser : public DieChooser {
public:
    std::optional<DieOptions> choose(const DieOptions&, bool) override { return std::nullopt; }
};

class NoSheetChooser : public SheetChooser {
public:
    std::optional<SheetRequest> choose(const SheetRequest&, const std::string&, bool) override {
        return std::nullopt;
    }
};

// Answers at once, so an unattended run never blocks on a question.
class NoUser : public Questions {
public:
    SaveAnswer saveChanges(const std::string&) override { return SaveAnswer::Discard; }
    bool replaceFile(const std::string&) override { return true; }
    // Nothing of a design is dropped without a user to say so.
    bool saveWithLosses(const std::string&) override { return false; }
    // Declines, so a run without a user does not take up recovered work.
    bool restoreWork(const std::string&) override { return false; }
    void showHelp(const std::string&, const std::string&) override {}
};

// Without an event loop nothing runs later: the command line draws its seals
// itself.
class NoLater : public Scheduler {
public:
    // The callback is dropped, not queued, so code must not depend on it ever running.
    void later(int, std::function<void()>) override {}
};

NoDialogs noDialogs;
NoLater noLater;
NoUser noUser;
NoPng noPng;
NoDies noDies;
NoDieChooser noDieChooser;
NoSheetChooser noSheetChooser;
NoPrinter noPrinter;

} // namespace

// settings_ is not listed because its default initializer points it at this object's own
// runSettings_. A copied Desktop would point into the original, which is one reason copying is
// deleted.
Desktop::Desktop(ImageReader& images, FontCatalog& fonts, TextEngine& text, std::string dataFolder)
    : pictures_(images, std::move(dataFolder)), fonts_(fonts), text_(text), dialogs_(&noDialogs),
      printer_(&noPrinter), png_(&noPng), dies_(&noDies), dieChooser_(&noDieChooser),
      sheetChooser_(&noSheetChooser), questions_(&noUser), scheduler_(&noLater) {}

// Like the other with calls, returns the same object so that calls can be chained; a repeated call
// replaces the earlier service.
Desktop& Desktop::withSettings(Settings& settings) {
    settings_ = &settings;
    return *this;
}

// Taken by value and moved in, so unlike the services the caller's string need not live on.
Desktop& Desktop::withRecoveryFolder(std::string folder) {
    recoveryFolder_ = std::move(folder);
    return *this;
}

Desktop& Desktop::withDieEncoder(DieEncoder& dies) {
    dies_ = &dies;
    return *this;
}

Desktop& Desktop::withDieChooser(DieChooser& chooser) {
    dieChooser_ = &chooser;
    return *this;
}

Desktop& Desktop::withSheetChooser(SheetChooser& chooser) {
    sheetChooser_ = &chooser;
    return *this;
}

Desktop& Desktop::withDialogs(FileDialogs& dialogs) {
    dialogs_ = &dialogs;
    return *this;
}

Desktop& Desktop::withPrinter(Printer& printer) {
    printer_ = &printer;
    return *this;
}

Desktop& Desktop::withPngEncoder(PngEncoder& png) {
    png_ = &png;
    return *this;
}

Desktop& Desktop::withQuestions(Questions& questions) {
    questions_ = &questions;
    return *this;
}

Desktop& Desktop::withScheduler(Scheduler& scheduler) {
    scheduler_ = &scheduler;
    return *this;
}

// Replaces the default that does nothing. Pass a callable target: endProgram() calls it unchecked,
// and an empty std::function throws std::bad_function_call.
Desktop& Desktop::withEndProgram(std::function<void()> endProgram) {
    endProgram_ = std::move(endProgram);
    return *this;
}

Desktop& Desktop::withToolkit(std::string nameAndVersion) {
    toolkit_ = std::move(nameAndVersion);
    return *this;
}

} // namespace orvello
