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
    NumericPair angle{angleField, angleStepper, PairKind::Integer};
    NumericPair tenths{tenthsField, tenthsStepper, PairKind::Tenths};
};

class NumericPairs : public ::testing::Test {
protected:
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
        p.tenths.stepperClicked();
        EXPECT_EQ(p.tenthsField.text(), c.text);
    }
    p.angleStepper.setPosition(-15);
    p.angle.stepperClicked();
    EXPECT_EQ(p.angleField.text(), "-15");
}

TEST_F(NumericPairs, FieldSetsTheStepperRoundedHalfToEvenAndHeldInRange) {
    const struct {
        const char* text;
        int position;
    } cases[] = {{"0,25", 2},   {"0,35", 4},     {"2,3", 23},
                 {"150", 1000}, {"-999", -1000}, {"1e9", 1000}};
    for (const auto& c : cases) {
        p.tenthsField.setText(c.text);
        p.tenths.fieldChanged();
        EXPECT_EQ(p.tenthsStepper.position(), c.position) << c.text;
    }
    p.angleField.setText("400");
    p.angle.fieldChanged();
    EXPECT_EQ(p.angleStepper.position(), 360);
}

TEST_F(NumericPairs, EmptyFieldIsIgnoredAndGarbageKeepsTheStepper) {
    p.tenthsStepper.setPosition(7);
    p.tenthsField.setText("");
    p.tenths.fieldChanged();
    EXPECT_EQ(p.tenthsStepper.position(), 7);
    p.tenthsField.setText("abc");
    EXPECT_THROW(p.tenths.fieldChanged(), ConversionError);
    EXPECT_EQ(p.tenthsStepper.position(), 7);
    p.angleField.setText("-");
    EXPECT_THROW(p.angle.fieldChanged(), ConversionError);
}

} // namespace
} // namespace orvello
