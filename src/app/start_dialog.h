#pragma once

#include "platform/controls/button_controls.h"
#include "platform/controls/surface_controls.h"
#include "platform/controls/text_controls.h"

namespace orvello {

class MainWindow;

// The start dialog: a Russian and an English notice, each with the button
// that continues in its language. Closing it before a choice ends the program.
class StartDialog : public ui::ControlRegistry {
public:
    static constexpr int kWidth = 374;
    static constexpr int kHeight = 420;

    explicit StartDialog(MainWindow& main);
    ~StartDialog();
    StartDialog(const StartDialog&) = delete;
    StartDialog& operator=(const StartDialog&) = delete;

    [[nodiscard]] bool visible() const { return visible_; }
    void hide() { visible_ = false; }

    void continueInRussian();
    void continueInEnglish();
    // The language chosen at the last start is the one offered first.
    [[nodiscard]] bool englishChosenLast() const;
    void onStartDialogClosed();

    ui::Memo russianNoticeMemo;
    ui::Button continueRussianButton;
    ui::Shape noticeDividerShape;
    ui::Memo englishNoticeMemo;
    ui::Button continueEnglishButton;

private:
    MainWindow& main_;
    bool visible_ = true;
};

} // namespace orvello
