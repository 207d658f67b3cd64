#include "app/main_window.h"
#include "platform/controls/field_numbers.h"

#include <array>

namespace orvello {

// Each field and the stepper beside it: the stepper writes its field and
// every change of the field sets the stepper.
void MainWindow::wireNumericPairs() {
    using K = PairKind;
    const std::array pairs{
        NumericPair{ringAngle1Edit, ringAngle1Stepper, K::Integer},
        NumericPair{ringAngle2Edit, ringAngle2Stepper, K::Integer},
        NumericPair{ringAngle3Edit, ringAngle3Stepper, K::Integer},
        NumericPair{ringUnderline1Edit, ringUnderline1Stepper, K::Tenths},
        NumericPair{ringUnderline2Edit, ringUnderline2Stepper, K::Tenths},
        NumericPair{ringUnderline3Edit, ringUnderline3Stepper, K::Tenths},
        NumericPair{ringIndentAbove1Edit, ringIndentAbove1Stepper, K::Tenths},
        NumericPair{ringIndentAbove2Edit, ringIndentAbove2Stepper, K::Tenths},
        NumericPair{ringIndentAbove3Edit, ringIndentAbove3Stepper, K::Tenths},
        NumericPair{ringIndentBelow1Edit, ringIndentBelow1Stepper, K::Tenths},
        NumericPair{ringIndentBelow2Edit, ringIndentBelow2Stepper, K::Tenths},
        NumericPair{ringIndentBelow3Edit, ringIndentBelow3Stepper, K::Tenths},
        NumericPair{ringLetterSpacingEdit, ringLetterSpacingStepper, K::Tenths},
        NumericPair{centreIndent1Edit, centreIndent1Stepper, K::Tenths},
        NumericPair{centreIndent2Edit, centreIndent2Stepper, K::Tenths},
        NumericPair{centreIndent3Edit, centreIndent3Stepper, K::Tenths},
        NumericPair{emblemOffsetXEdit, emblemOffsetXStepper, K::Tenths},
        NumericPair{emblemOffsetYEdit, emblemOffsetYStepper, K::Tenths},
        NumericPair{innerRingThicknessEdit, innerRingThicknessStepper, K::Tenths},
    };
    // Checked when the field is left and on Enter.
    auto checkWhenLeft = [](ui::Edit& field, const std::function<void()>& check) {
        field.onExit = check;
        field.onKeyPress = [check](char key) {
            if (key == '\r') check();
        };
    };
    for (const NumericPair& pair : pairs) {
        pair.stepper.onClick = [pair](ui::UpDownButton) { pair.onStepped(); };
        pair.field.onChange = [pair] { pair.onFieldChanged(); };
        checkWhenLeft(pair.field, [pair] { pair.onFieldEditingFinished(); });
    }
    // The frame thickness has no stepper of its own but is checked alike.
    checkWhenLeft(frameThicknessEdit, [this] { checkFieldNumber(frameThicknessEdit, false); });
}

} // namespace orvello
