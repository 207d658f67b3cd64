#pragma once

#include "platform/controls/surface_controls.h"

#include <cstdint>

namespace orvello {

// The stages that report progress in the status line.
enum class Stage {
    Frame,
    RingLines,
    CentrePicture,
    CentreLines,
    PictureLoad,
    Colours,
    Rotation,
    Correction,
    Export,
};

// The stage's text in Russian (english false) or English; "Сохранение печати: "
// is the same in both.
const char* stageText(Stage stage, bool english);

// Writes "<stage text><percent>%" to the status line. Called once per glyph
// or picture pixel, so a write that would show what is already shown returns
// at once without building any text.
class ProgressLine {
public:
    ProgressLine(ui::StatusBar& bar, const std::uint8_t& englishUi)
        : bar_(bar), english_(englishUi) {}

    void write(Stage stage, int percent);
    void clear();

private:
    ui::StatusBar& bar_;
    const std::uint8_t& english_;
    Stage lastStage_ = Stage::Frame;
    int lastPercent_ = 0;
    std::uint64_t lastRevision_ = 0; // the bar's revision right after our last write
};

} // namespace orvello
