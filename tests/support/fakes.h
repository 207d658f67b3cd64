#pragma once

// Stand-ins for the platform services, for tests that run without Qt.

#include "platform/die_encoder.h"
#include "platform/sheet_chooser.h"
#include "platform/file_dialogs.h"
#include "platform/font_catalog.h"
#include "platform/image_reader.h"
#include "platform/png_encoder.h"
#include "platform/printer.h"
#include "platform/progress_sink.h"
#include "platform/questions.h"
#include "platform/scheduler.h"
#include "platform/text_engine.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvello::testing {

// Pictures held in memory by path; any other path fails as a missing file does.
class MemoryImages : public ImageReader {
public:
    Bitmap read(const std::string& path) override;
    // A file's bytes name its picture, which decoding them gives back even
    // once the file is gone (from another instance, while it is there).
    Bitmap decode(std::span<const std::uint8_t> bytes, const std::string& name) override;
    std::vector<std::uint8_t> fileBytes(const std::string& path) override;
    std::map<std::string, Bitmap> files;
    std::map<std::string, Bitmap> encoded; // by the bytes fileBytes gave
};

class ListedFonts : public FontCatalog {
public:
    [[nodiscard]] std::vector<std::string> families() const override {
        return {"Liberation Serif", "DejaVu Sans", "Arial"};
    }
};

// Every byte is a solid box `points` wide and twice as high, so positions
// and turns can be checked by counting pixels.
class BoxTextEngine : public TextEngine {
public:
    void setFont(const FontSpec& font) override {
        font_ = font;
        ++fontChanges;
    }
    TextExtent measure(std::string_view text) override;
    void drawTurned(std::string_view text, int tenths, TurnedText& out) override;
    void outlineTurned(std::string_view text, int tenths, PointF corner, VectorPath& out) override;

    int fontChanges = 0;

private:
    FontSpec font_;
};

// Answers the dialogs from a queue; an empty queue cancels. A save dialog
// takes its filter from `filterChosen` (the first filter when empty).
class ScriptedDialogs : public FileDialogs {
public:
    std::optional<std::string> openFile(const std::string& filter) override;
    std::optional<ChosenFile> saveFile(const std::string& filter,
                                       const std::string& suggested) override;

    std::deque<std::optional<std::string>> answers;
    std::deque<int> filterChosen;
    std::vector<std::string> filtersAsked;
    std::vector<std::string> suggested; // by every save dialog, in order
};

// Chooses options from a queue (an empty queue cancels) and keeps what was
// offered.
template <class Options> struct ChoiceQueue {
    std::optional<Options> next(const Options& offer) {
        offered.push_back(offer);
        if (answers.empty()) return std::nullopt;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<Options>> answers;
    std::vector<Options> offered;
};

class ScriptedDieChooser : public DieChooser, public ChoiceQueue<DieOptions> {
public:
    std::optional<DieOptions> choose(const DieOptions& offer, bool) override { return next(offer); }
};

class ScriptedSheetChooser : public SheetChooser, public ChoiceQueue<SheetRequest> {
public:
    std::optional<SheetRequest> choose(const SheetRequest& offer, const std::string& openDesign,
                                       bool) override {
        openDesigns.push_back(openDesign);
        return next(offer);
    }
    std::vector<std::string> openDesigns; // as each offer named it
};

// Encodes nothing; keeps the dies it was given.
class RecordingDies : public DieEncoder {
public:
    std::vector<std::uint8_t> png(const Bitmap& die, bool grey, int dpi) override {
        return keep(die, dpi, grey ? "grey PNG" : "PNG");
    }
    std::vector<std::uint8_t> pdf(const Bitmap& die, bool grey, int dpi) override {
        return keep(die, dpi, grey ? "grey PDF" : "PDF");
    }
    std::vector<std::uint8_t> png(const GreyPlane& picture, bool grey, int dpi) override {
        sheets.push_back(picture);
        written.push_back({picture.width, dpi, grey ? "grey sheet" : "sheet"});
        return {'P', 'N', 'G'};
    }
    struct Die {
        int side, dpi;
        std::string kind;
    };
    std::vector<Die> written;
    std::vector<GreyPlane> sheets;

private:
    std::vector<std::uint8_t> keep(const Bitmap& die, int dpi, const std::string& kind) {
        written.push_back({die.width(), dpi, kind});
        return {kind.begin(), kind.end()};
    }
};

// Answers the questions from queues and keeps what was asked; an empty
// queue answers Cancel and No.
class ScriptedQuestions : public Questions {
public:
    SaveAnswer saveChanges(const std::string& question) override;
    bool replaceFile(const std::string& question) override;
    bool saveWithLosses(const std::string& question) override;
    bool restoreWork(const std::string& question) override;
    void showHelp(const std::string& title, const std::string& text) override;

    std::deque<SaveAnswer> saveAnswers;
    std::deque<bool> replaceAnswers;
    std::deque<bool> lossAnswers;
    std::deque<bool> restoreAnswers;
    std::vector<std::string> helpShown; // the titles
    std::vector<std::string> helpTexts;
    std::vector<std::string> asked;
};

// Keeps the work to be run later until the test runs it.
class ManualScheduler : public Scheduler {
public:
    void later(int milliseconds, std::function<void()> work) override;
    // Runs what is due, and what that schedules in turn; returns how many
    // pieces of work ran.
    int runDue();

    std::vector<std::function<void()>> due;
    std::vector<int> delays; // of every piece of work ever asked for, in order
};

// A printer that keeps what it was asked to print, on `page` when there is
// one, and answers calibration with the next scripted lengths.
class RecordingPrinter : public Printer {
public:
    bool print(const Bitmap& bitmap, Rect from, const PagePlacement& place, bool english) override;
    std::optional<PrintCorrection> calibrate(const PrintCorrection& current, bool english) override;

    std::optional<PrintPage> page;
    struct Printed {
        Bitmap bitmap;
        Rect from;
        Rect on;
    };
    std::vector<Printed> printed;
    std::vector<PrintCorrection> offered;
    std::deque<std::optional<PrintCorrection>> measured; // nothing once used up
};

// Encodes nothing; keeps what it was asked for.
class RecordingPng : public PngEncoder {
public:
    std::vector<std::uint8_t> transparentPng(const Bitmap&, int s, double ppm) override {
        side = s;
        pixelsPerMetre = ppm;
        return {0x89, 'P', 'N', 'G'};
    }
    int side = 0;
    double pixelsPerMetre = 0;
};

class RecordingProgress : public ProgressSink {
public:
    void write(Stage stage, int percent) override { lines.push_back({stage, percent}); }
    void clear() override { ++clears; }

    struct Line {
        Stage stage;
        int percent;
    };
    std::vector<Line> lines;
    int clears = 0;
};

} // namespace orvello::testing
