#pragma once

#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"

#include <functional>

namespace orvello {

// A text field with a stepper beside it. In an integer pair the field shows
// the position; in a tenths pair it shows position / 10, so one click moves
// a millimetre value by 0.1. The toolkit does not bind the two: these keep
// them in step.
enum class PairKind { Integer, Tenths };

struct NumericPair {
    ui::Edit& field;
    ui::UpDown& stepper;
    PairKind kind;

    // After a stepper click: the field shows the new position.
    void onStepped() const;
    // After any change of the field's text: a text still being typed ("",
    // "-", ",") is ignored, any other sets the stepper (tenths rounded half
    // to even), held within its range. A text that is not a number throws
    // FieldError and leaves the stepper where it was.
    void onFieldChanged() const;
    // The field was left or Enter pressed: its text must now be a number
    // (or empty); FieldError otherwise.
    void onFieldEditingFinished() const;
    // Binds the three to the stepper's clicks and the field's changes, exit
    // and Enter.
    void bind() const;
};

// Runs `check` when the field is left and on Enter.
void checkWhenLeft(ui::Edit& field, const std::function<void()>& check);

} // namespace orvello
