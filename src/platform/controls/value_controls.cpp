/*
 * Changes the state of the value-holding controls and tells the program about it. A setter that
 * runs a handler returns early when nothing changed, otherwise stores the new state, calls
 * touched() and runs the handler last, so the handler already reads the new state. That early
 * return also stops two handlers that set each other's control to the same value from looping.
 */
#include "platform/controls/value_controls.h"

#include "platform/numbers.h"

#include <algorithm>
#include <utility>

namespace orvello::ui {

CheckBox::CheckBox(ControlRegistry* owner, std::string name, Place place, std::string caption,
                   bool checked)
    : Control(owner, std::move(name), place), caption_(std::move(caption)), checked_(checked) {}

void CheckBox::setCaption(std::string caption) {
    caption_ = std::move(caption);
    touched();
}

void CheckBox::setChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    touched();
    if (onClick) onClick();
}

// The starting value is stored unclamped: with limits 1 to 10 and value 50, text() is "50" while
// value() gives 10.
SpinEdit::SpinEdit(ControlRegistry* owner, std::string name, Place place, int minValue,
                   int maxValue, int value)
    : Control(owner, std::move(name), place), min_(minValue), max_(maxValue),
      text_(std::to_string(value)) {}

int SpinEdit::clamped(int v) const {
    return limited() ? std::clamp(v, min_, max_) : v;
}

// Takes the text as it is, out of range or not a number; limits apply only in value() and
// setValue().
void SpinEdit::setText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    touched();
    if (onChange) onChange();
}

int SpinEdit::value() const {
    // With limits 5 to 20, "99" reads as 20 and "abc" as 5.
    return clamped(parseIntegerOr(text_, min_));
}

void SpinEdit::setValue(int value) {
    setText(std::to_string(clamped(value)));
}

// std::clamp needs minValue <= maxValue here and in setPosition().
UpDown::UpDown(ControlRegistry* owner, std::string name, Place place, int minValue, int maxValue,
               int position)
    : Control(owner, std::move(name), place), min_(minValue), max_(maxValue),
      position_(std::clamp(position, minValue, maxValue)) {}

void UpDown::setPosition(int position) {
    position = std::clamp(position, min_, max_);
    if (position_ == position) return;
    position_ = position;
    touched();
}

void UpDown::click(UpDownButton button) {
    setPosition(position_ + (button == UpDownButton::Up ? 1 : -1));
    // Runs even at a limit: at a maximum of 10, Up asks for 11, the position stays 10 and the
    // handler still hears the click.
    if (onClick) onClick(button);
}

RangeControl::RangeControl(ControlRegistry* owner, std::string name, Place place,
                           Orientation orientation, int minValue, int maxValue, int position)
    : Control(owner, std::move(name), place), orientation_(orientation), min_(minValue),
      max_(maxValue), position_(std::clamp(position, minValue, maxValue)) {}

void RangeControl::setPosition(int position) {
    position = std::clamp(position, min_, max_);
    if (position_ == position) return;
    position_ = position;
    touched();
    if (onChange) onChange();
}

void RangeControl::setMax(int maxValue) {
    // A maximum below min_ is raised to it, which keeps the range valid for std::clamp: with 5 to
    // 20, setMax(3) leaves 5 to 5 and position 5.
    max_ = std::max(maxValue, min_);
    position_ = std::clamp(position_, min_, max_);
    touched();
}

} // namespace orvello::ui
