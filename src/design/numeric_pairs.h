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
    // Binds the three to the stepper's clicks and the field's changes and
    // Enter.
    void bind() const;
};

// Runs `check` on Enter, the user's word that the value is meant. Leaving
// the field checks nothing: a field that holds no number is named in the
// status line as it is typed, and said in a message only when the user
// acts on it (Create, leaving the page, saving).
void checkOnEnter(ui::Edit& field, const std::function<void()>& check);

} // namespace orvello
