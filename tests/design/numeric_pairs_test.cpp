/*
 * Checks the two-way link between a text field and its stepper: onStepped writes the position into
 * the field, and onFieldChanged reads the text back into the position. A Tenths pair counts in
 * tenths, so position 3 stands for "0,3". Unfinished text is let pass while typing and refused by
 * onFieldEditingFinished.
 */
#include "design/numeric_pairs.h"
#include "platform/numbers.h"
#include "platform/user_error.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

struct Pairs : ui::ControlRegistry {
    ui::Edit angleField{this, "angle", {}, "0"};
    ui::UpDown angleStepper{this, "angleStep", {}, -360, 360, 0};
    ui::Edit tenthsField{this, "tenths", {}, "0"};
    ui::UpDown tenthsStepper{this, "tenthsStep", {}, -1000, 1000, 0};
    // The pairs are declared after the fields and steppers they are built from, and must stay so.
    NumericPair angle{angleField, angleStepper, PairKind::Integer};
    NumericPair tenths{tenthsField, tenthsStepper, PairKind::Tenths};
};

class NumericPairs : public ::testing::Test {
protected:
    // The separator is set outside the pairs, and texts such as "0,25" need the comma.
    void SetUp() override { setDecimalSeparator(','); }
    Pairs p;
};

TEST_F(NumericPairs, StepperWritesTheFieldInItsKind) {
    const struct {
        int position;
        const char* text;
    } cases[] = {{3, "0,3"}, {120, "12"}, {-5, "-0,5"}, {0, "0"}};
    for (const auto& c : cases) {
        p.tenthsStepper.setPosition(c.position);
        p.tenths.onStepped();
        EXPECT_EQ(p.tenthsField.text(), c.text);
    }
    p.angleStepper.setPosition(-15);
    p.angle.onStepped();
    EXPECT_EQ(p.angleField.text(), "-15");
}

TEST_F(NumericPairs, FieldSetsTheStepperRoundedHalfToEvenAndHeldInRange) {
    const struct {
        const char* text;
        int position;
    } cases[] = {{"0,25", 2},   {"0,35", 4},     {"2,3", 23},
                 {"150", 1000}, {"-999", -1000}, {"1e9", 1000}};
    // "0,25" is 2.5 tenths and goes to the even 2; "0,35" is 3.5 and goes to 4. "1e9" is held at
    // 1000, although its tenths would not fit a 32-bit int.
    for (const auto& c : cases) {
        p.tenthsField.setText(c.text);
        p.tenths.onFieldChanged();
        EXPECT_EQ(p.tenthsStepper.position(), c.position) << c.text;
    }
    p.angleField.setText("400");
    p.angle.onFieldChanged();
    EXPECT_EQ(p.angleStepper.position(), 360);
}

TEST_F(NumericPairs, EmptyFieldIsIgnoredAndGarbageKeepsTheStepper) {
    p.tenthsStepper.setPosition(7);
    p.tenthsField.setText("");
    p.tenths.onFieldChanged();
    EXPECT_EQ(p.tenthsStepper.position(), 7);
    p.tenthsField.setText("abc");
    // The text is refused before the stepper is touched, so the last good position survives.
    EXPECT_THROW(p.tenths.onFieldChanged(), ConversionError);
    EXPECT_EQ(p.tenthsStepper.position(), 7);
}

TEST_F(NumericPairs, ATextStillBeingTypedWaitsUntilTheFieldIsLeft) {
    const struct {
        const char* text;
        bool integer;
    } unfinished[] = {{"", true},   {"-", true},   {"+", true},   {"", false},     {"-", false},
                      {",", false}, {"-,", false}, {"1e", false}, {"2,5e-", false}};
    // Each text could still grow into a number of its kind, so a change neither throws nor moves
    // the stepper from 7.
    for (const auto& c : unfinished) {
        NumericPair& pair = c.integer ? p.angle : p.tenths;
        pair.stepper.setPosition(7);
        pair.field.setText(c.text);
        EXPECT_NO_THROW(pair.onFieldChanged()) << c.text;
        EXPECT_EQ(pair.stepper.position(), 7) << c.text;
        if (*c.text != '\0') {
            try {
                // Leaving the field ends the wait: the same text now throws, and the error carries
                // the field's name. Reaching the next line means nothing was thrown.
                pair.onFieldEditingFinished();
                ADD_FAILURE() << c.text << " was taken when the field was left";
            } catch (const FieldError& e) {
                EXPECT_EQ(e.field(), pair.field.name());
                EXPECT_EQ(std::string(e.what()), std::string("'") + c.text + "' is not a valid " +
                                                     (c.integer ? "integer" : "floating point") +
                                                     " value");
            }
        }
    }
    // What can never become a number is said at once.
    p.angleField.setText("1,");
    // An integer has no decimal separator, so no further typing could complete this text.
    EXPECT_THROW(p.angle.onFieldChanged(), FieldError);
    p.angleField.setText("-15");
    p.angle.onFieldChanged();
    EXPECT_EQ(p.angleStepper.position(), -15);
    EXPECT_NO_THROW(p.angle.onFieldEditingFinished());
}

} // namespace
} // namespace orvello
