#pragma once

#include "platform/controls/control.h"

#include <functional>
#include <string>

namespace orvello::ui {

// Setting the state from code runs the click handler whenever the state
// actually changes, as the user's click does.
class CheckBox : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    CheckBox(ControlRegistry* owner, std::string name, Place place, std::string caption = {},
             bool checked = false);

    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    [[nodiscard]] bool checked() const { return checked_; }
    void setChecked(bool checked);
    void click() { setChecked(!checked_); }

    std::function<void()> onClick;

private:
    std::string caption_;
    bool checked_;
};

// An integer spin field. It holds text; its value is that text read as an
// integer, or the minimum when the text is not one, kept within
// [min, max] unless min == max (no limits). Its change handler runs after
// every change of the text.
class SpinEdit : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    SpinEdit(ControlRegistry* owner, std::string name, Place place, int minValue, int maxValue,
             int value);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    [[nodiscard]] int value() const;
    void setValue(int value);
    [[nodiscard]] int minValue() const { return min_; }
    [[nodiscard]] int maxValue() const { return max_; }
    [[nodiscard]] bool limited() const { return min_ != max_; }

    std::function<void()> onChange;

private:
    [[nodiscard]] int clamped(int v) const;
    int min_;
    int max_;
    std::string text_;
};

enum class UpDownButton { Up, Down };

// An up/down stepper: an integer position within [min, max], step 1, no
// wrap. A click moves the position and then runs the click handler; setting
// the position from code runs nothing.
class UpDown : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    UpDown(ControlRegistry* owner, std::string name, Place place, int minValue, int maxValue,
           int position);

    [[nodiscard]] int position() const { return position_; }
    void setPosition(int position);
    [[nodiscard]] int minValue() const { return min_; }
    [[nodiscard]] int maxValue() const { return max_; }
    void click(UpDownButton button);

    std::function<void(UpDownButton)> onClick;

private:
    int min_;
    int max_;
    int position_;
};

// Two bare arrows that only report their clicks.
class SpinButton : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    using Control::Control;
    void clickUp() {
        if (onUpClick) onUpClick();
    }
    void clickDown() {
        if (onDownClick) onDownClick();
    }
    std::function<void()> onUpClick;
    std::function<void()> onDownClick;
};

enum class Orientation { Horizontal, Vertical };

// A slider (track bar) or a scroll bar: a position within [min, max]; its
// change handler runs whenever the position changes, from code or the user.
class RangeControl : public Control {
public:
    RangeControl(ControlRegistry* owner, std::string name, Place place, Orientation orientation,
                 int minValue, int maxValue, int position);

    [[nodiscard]] Orientation orientation() const { return orientation_; }
    [[nodiscard]] int position() const { return position_; }
    void setPosition(int position);
    [[nodiscard]] int minValue() const { return min_; }
    [[nodiscard]] int maxValue() const { return max_; }
    // A new maximum; the position is brought inside without running the handler.
    void setMax(int maxValue);

    std::function<void()> onChange;

private:
    Orientation orientation_;
    int min_;
    int max_;
    int position_;
};

class TrackBar : public RangeControl {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    using RangeControl::RangeControl;
};

class ScrollBar : public RangeControl {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    using RangeControl::RangeControl;
};

} // namespace orvello::ui
