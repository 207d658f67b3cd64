#pragma once

#include "platform/controls/button_controls.h"
#include "platform/controls/surface_controls.h"
#include "platform/controls/text_controls.h"

namespace orvello {

class TForm1;

// The start dialog: a Russian and an English notice, each with the button
// that continues in its language. Closing it before a choice ends the program.
class TForm2 : public ui::ControlRegistry {
public:
    static constexpr int kWidth = 374;
    static constexpr int kHeight = 420;

    explicit TForm2(TForm1& main);
    ~TForm2();
    TForm2(const TForm2&) = delete;
    TForm2& operator=(const TForm2&) = delete;

    [[nodiscard]] bool visible() const { return visible_; }
    void hide() { visible_ = false; }

    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();

    ui::Memo Memo1;
    ui::Button BitBtn1;
    ui::Shape Shape1;
    ui::Memo Memo2;
    ui::Button BitBtn2;

private:
    TForm1& main_;
    bool visible_ = true;
};

} // namespace orvello
