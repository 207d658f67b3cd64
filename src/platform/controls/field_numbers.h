#pragma once

#include "platform/controls/text_controls.h"

#include <cstdint>

namespace orvello {

// A field's text as a number. A text that is not one throws FieldError with
// the conversion's message and the field's name.
double fieldNumber(const ui::Edit& field);
std::int32_t fieldInteger(const ui::Edit& field);
// When the field is left or Enter pressed: its text must be a number of
// that kind, or empty (FieldError otherwise).
void checkFieldNumber(const ui::Edit& field, bool integer);

} // namespace orvello
