#include "app/tform1.h"
#include "platform/controls/field_numbers.h"

#include <array>

namespace orvello {

// Each field and the stepper beside it: the stepper writes its field and
// every change of the field sets the stepper.
void TForm1::wireNumericPairs() {
    using K = PairKind;
    const std::array pairs{
        NumericPair{Edit10, UpDown2, K::Integer}, NumericPair{Edit11, UpDown3, K::Integer},
        NumericPair{Edit12, UpDown4, K::Integer}, NumericPair{Edit13, UpDown5, K::Tenths},
        NumericPair{Edit14, UpDown6, K::Tenths},  NumericPair{Edit15, UpDown7, K::Tenths},
        NumericPair{Edit16, UpDown8, K::Tenths},  NumericPair{Edit17, UpDown9, K::Tenths},
        NumericPair{Edit18, UpDown10, K::Tenths}, NumericPair{Edit19, UpDown11, K::Tenths},
        NumericPair{Edit20, UpDown12, K::Tenths}, NumericPair{Edit21, UpDown13, K::Tenths},
        NumericPair{Edit25, UpDown17, K::Tenths}, NumericPair{Edit29, UpDown19, K::Tenths},
        NumericPair{Edit30, UpDown20, K::Tenths}, NumericPair{Edit31, UpDown21, K::Tenths},
        NumericPair{Edit32, UpDown22, K::Tenths}, NumericPair{Edit33, UpDown23, K::Tenths},
        NumericPair{Edit34, UpDown24, K::Tenths},
    };
    // Checked when the field is left and on Enter.
    auto checkWhenLeft = [](ui::Edit& field, const std::function<void()>& check) {
        field.onExit = check;
        field.onKeyPress = [check](char key) {
            if (key == '\r') check();
        };
    };
    for (const NumericPair& pair : pairs) {
        pair.stepper.onClick = [pair](ui::UpDownButton) { pair.stepperClicked(); };
        pair.field.onChange = [pair] { pair.fieldChanged(); };
        checkWhenLeft(pair.field, [pair] { pair.fieldLeft(); });
    }
    // The frame thickness has no stepper of its own but is checked alike.
    checkWhenLeft(Edit9, [this] { checkFieldNumber(Edit9, false); });
}

} // namespace orvello
