#pragma once

#include "platform/controls/surface_controls.h"
#include "platform/progress_sink.h"

#include <cstdint>

namespace orvello {

// The progress line in the window's status bar. A write that would show
// what is already shown returns at once without building any text.
class ProgressLine : public ProgressSink {
public:
    ProgressLine(ui::StatusBar& bar, const std::uint8_t& englishUi)
        : bar_(bar), english_(englishUi) {}

    void write(Stage stage, int percent) override;
    void clear() override;

private:
    ui::StatusBar& bar_;
    const std::uint8_t& english_;
    Stage lastStage_ = Stage::Frame;
    int lastPercent_ = 0;
    std::uint64_t lastRevision_ = 0; // the bar's revision right after our last write
};

} // namespace orvello
