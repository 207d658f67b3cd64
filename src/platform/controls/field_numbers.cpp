/*
 * Turns field text into numbers, rethrowing the parser's ConversionError as a FieldError that
 * carries the field's name.
 */
#include "platform/controls/field_numbers.h"

#include "platform/numbers.h"
#include "platform/user_error.h"

namespace orvello {

namespace {

template <class Read> auto named(const ui::Edit& field, Read read) {
    try {
        return read(field.text());
    } catch (const ConversionError& e) {
        // Other exception types pass through unchanged.
        throw FieldError(field.name(), e.what());
    }
}

} // namespace

double fieldNumber(const ui::Edit& field) {
    return named(field, [](const std::string& text) { return parseDecimal(text); });
}

std::int32_t fieldInteger(const ui::Edit& field) {
    return named(field, [](const std::string& text) { return parseInteger(text); });
}

void checkFieldNumber(const ui::Edit& field, bool integer) {
    // Empty text is accepted only here; fieldNumber and fieldInteger hand it to the parser like
    // any other text.
    if (field.text().empty()) return;
    if (integer)
        (void)fieldInteger(field);
    else
        (void)fieldNumber(field);
}

} // namespace orvello
