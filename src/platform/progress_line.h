#pragma once

#include "platform/controls/surface_controls.h"
#include "platform/progress_sink.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace orvello {

// The progress line in the window's status bar. A write that would show
// what is already shown returns at once without building any text.
class ProgressLine : public ProgressSink {
public:
    ProgressLine(ui::StatusBar& bar, const std::uint8_t& englishUi)
        : bar_(bar), english_(englishUi) {}

    void write(Stage stage, int percent) override;
    void clear() override;

    // Long work that must stop in time (a render for a web request): the
    // check runs at every write and throws to stop the work. None by default.
    void setInterruption(std::function<void()> check) { interruption_ = std::move(check); }

private:
    std::function<void()> interruption_;
    ui::StatusBar& bar_;
    const std::uint8_t& english_;
    Stage lastStage_ = Stage::Frame;
    int lastPercent_ = 0;
    std::uint64_t lastRevision_ = 0; // the bar's revision right after our last write
};

} // namespace orvello
