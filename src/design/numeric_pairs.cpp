/*
 * Keeps a number field and its stepper in step. A click runs from the stepper to the field, typing
 * runs from the field to the stepper, and Enter only checks the text.
 */
#include "design/numeric_pairs.h"

#include "platform/controls/field_numbers.h"
#include "platform/numbers.h"

#include <string>

namespace orvello {

void NumericPair::onStepped() const {
    const int pos = stepper.position();
    field.setText(kind == PairKind::Integer ? std::to_string(pos) : formatDecimal(pos / 10.0));
}

void NumericPair::onFieldChanged() const {
    const std::string& text = field.text();
    // Typing "-15" passes through "-": it is checked when the field is left.
    if (unfinishedNumber(text, kind == PairKind::Integer)) return;
    if (kind == PairKind::Integer) {
        stepper.setPosition(fieldInteger(field));
        return;
    }
    // Clamp before converting, so that a huge typed value stays in range.
    const double tenths = roundHalfEvenReal(fieldNumber(field) * 10);
    if (tenths > stepper.maxValue())
        stepper.setPosition(stepper.maxValue());
    else if (tenths < stepper.minValue())
        stepper.setPosition(stepper.minValue());
    else
        stepper.setPosition(static_cast<int>(tenths));
}

void NumericPair::onFieldEditingFinished() const {
    checkFieldNumber(field, kind == PairKind::Integer);
}

// The handlers hold the address of this pair, so it must neither move nor be destroyed while the
// controls can still call them.
void NumericPair::bind() const {
    stepper.onClick = [this](ui::UpDownButton) { onStepped(); };
    field.onChange = [this] { onFieldChanged(); };
    checkOnEnter(field, [this] { onFieldEditingFinished(); });
}

void checkOnEnter(ui::Edit& field, const std::function<void()>& check) {
    // The handler keeps its own copy of the check, so the caller's may go.
    field.onKeyPress = [check](char key) {
        if (key == '\r') check();
    };
}

} // namespace orvello
