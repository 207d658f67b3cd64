#include "design/numeric_pairs.h"

#include "platform/numbers.h"

#include <string>

namespace orvello {

void NumericPair::stepperClicked() const {
    const int pos = stepper.position();
    field.setText(kind == PairKind::Integer ? std::to_string(pos) : numtext(pos / 10.0));
}

void NumericPair::fieldChanged() const {
    const std::string& text = field.text();
    if (text.empty()) return;
    if (kind == PairKind::Integer) {
        stepper.setPosition(numInt(text));
        return;
    }
    // Clamp before converting, so that a huge typed value stays in range.
    const double tenths = roundEven(num(text) * 10);
    if (tenths > stepper.maxValue())
        stepper.setPosition(stepper.maxValue());
    else if (tenths < stepper.minValue())
        stepper.setPosition(stepper.minValue());
    else
        stepper.setPosition(static_cast<int>(tenths));
}

} // namespace orvello
