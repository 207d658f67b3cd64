#pragma once

#include <array>
#include <string_view>

namespace orvello {

// The controls whose states the design file's control section holds, by
// object name, in the order the file stores them. The order is the old
// window's numbering of each kind and must never change: every design
// file written so far depends on it.
// Check boxes 1 to 30.
inline constexpr std::array<std::string_view, 30> kCheckBoxOrder{
    "ringSplitBySidesCheck",  "ringUpperBold1Check",     "ringUpperItalic1Check",
    "ringUpperBold2Check",    "ringUpperItalic2Check",   "ringUpperBold3Check",
    "ringUpperItalic3Check",  "ringLowerBold1Check",     "ringLowerItalic1Check",
    "ringLowerBold2Check",    "ringLowerItalic2Check",   "ringLowerBold3Check",
    "ringLowerItalic3Check",  "frameOutwardCheck",       "frameMitredCheck",
    "frameBySideLengthCheck", "ringInverted1Check",      "ringInverted2Check",
    "ringInverted3Check",     "ringAutoDistributeCheck", "ringMinBandHeightCheck",
    "centreBold1Check",       "centreItalic1Check",      "centreBold2Check",
    "centreItalic2Check",     "centreBold3Check",        "centreItalic3Check",
    "emblemEnabledCheck",     "emblemAutosizeCheck",     "ringCornerStarsCheck",
};
// The shape tools, down or up: rectangle, circle, ellipse, polygon, polyline.
inline constexpr std::array<std::string_view, 5> kShapeButtonOrder{
    "rectangleToolButton", "circleToolButton",   "ellipseToolButton",
    "polygonToolButton",   "polylineToolButton",
};
// Fields 1 to 34, as typed.
inline constexpr std::array<std::string_view, 34> kEditOrder{
    "ringUpperText1Edit",    "ringUpperText2Edit",
    "ringUpperText3Edit",    "ringLowerText1Edit",
    "ringLowerText2Edit",    "ringLowerText3Edit",
    "radiusXEdit",           "radiusYEdit",
    "frameThicknessEdit",    "ringAngle1Edit",
    "ringAngle2Edit",        "ringAngle3Edit",
    "ringUnderline1Edit",    "ringUnderline2Edit",
    "ringUnderline3Edit",    "ringIndentAbove1Edit",
    "ringIndentAbove2Edit",  "ringIndentAbove3Edit",
    "ringIndentBelow1Edit",  "ringIndentBelow2Edit",
    "ringIndentBelow3Edit",  "ringStar1Edit",
    "ringStar2Edit",         "ringStar3Edit",
    "ringLetterSpacingEdit", "centreText1Edit",
    "centreText2Edit",       "centreText3Edit",
    "centreIndent1Edit",     "centreIndent2Edit",
    "centreIndent3Edit",     "emblemOffsetXEdit",
    "emblemOffsetYEdit",     "innerRingThicknessEdit",
};
// Spin edits 1 to 16, 18 and 19.
inline constexpr std::array<std::string_view, 18> kSpinOrder{
    "ringUpperSize1Spin", "ringUpperSize2Spin",    "ringUpperSize3Spin", "ringLowerSize1Spin",
    "ringLowerSize2Spin", "ringLowerSize3Spin",    "sealSizeMmSpin",     "sealSizePxSpin",
    "polygonSidesSpin",   "framePictureCountSpin", "centreSize1Spin",    "centreSize2Spin",
    "centreSize3Spin",    "emblemScaleXSpin",      "emblemScaleYSpin",   "rotationAngleSpin",
    "chordCountSpin",     "ageingToleranceSpin",
};
// Sliders 1 to 4.
inline constexpr std::array<std::string_view, 4> kSliderOrder{
    "emblemBrightnessSlider",
    "inkRedSlider",
    "inkGreenSlider",
    "inkBlueSlider",
};
// Steppers 1 to 24.
inline constexpr std::array<std::string_view, 24> kStepperOrder{
    "frameThicknessStepper",   "ringAngle1Stepper",        "ringAngle2Stepper",
    "ringAngle3Stepper",       "ringUnderline1Stepper",    "ringUnderline2Stepper",
    "ringUnderline3Stepper",   "ringIndentAbove1Stepper",  "ringIndentAbove2Stepper",
    "ringIndentAbove3Stepper", "ringIndentBelow1Stepper",  "ringIndentBelow2Stepper",
    "ringIndentBelow3Stepper", "ringStar1Stepper",         "ringStar2Stepper",
    "ringStar3Stepper",        "ringLetterSpacingStepper", "framePresetStepper",
    "centreIndent1Stepper",    "centreIndent2Stepper",     "centreIndent3Stepper",
    "emblemOffsetXStepper",    "emblemOffsetYStepper",     "innerRingThicknessStepper",
};

} // namespace orvello
