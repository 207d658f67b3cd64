/*
 * Edits the ring records' stars, inversion, underlines, indents and angles, three records at a
 * time. Values pass between the controls and the design's line tables through ringParamRows,
 * starting at lines.ringTop, which the ring texts page uses too. Paging stores the visible rows,
 * moves that shared position and shows the rows again.
 */
#include "app/pages/ring_params_page.h"

#include "app/main_window.h"

namespace orvello {

RingParamsPage::RingParamsPage(MainWindow& window) : WindowPage(window) {
    // Shown only for the outlines with sides.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &languageLabel, &ringSplitBySidesCheck, &ringCornerStarsCheck})
        c->setVisible(false);
    // The star is picked with the stepper, not typed, and the Symbol font decides which glyph its
    // character appears as.
    for (ui::Edit* star : {&ringStar1Edit, &ringStar2Edit, &ringStar3Edit}) {
        star->setReadOnly(true);
        star->setFont({"Symbol", false, false});
    }
    for (ui::UpDown* stepper : {&ringStar1Stepper, &ringStar2Stepper, &ringStar3Stepper})
        stepper->setHint("Переключение \"звёздочек\"");
    ringFloorEdit.setHint("Текст кольца уменьшается, чтобы поместиться, но его прописные не "
                          "ниже этой высоты (современная вёрстка)");
}

// Three rows of four pairs plus letter spacing and the floor make 14. The size must match the
// list: a larger one would leave null pointers, which bindHandlers would follow.
std::array<const NumericPair*, 14> RingParamsPage::pairs() const {
    return {&ringAngle1Pair,        &ringAngle2Pair,       &ringAngle3Pair,
            &ringUnderline1Pair,    &ringUnderline2Pair,   &ringUnderline3Pair,
            &ringIndentAbove1Pair,  &ringIndentAbove2Pair, &ringIndentAbove3Pair,
            &ringIndentBelow1Pair,  &ringIndentBelow2Pair, &ringIndentBelow3Pair,
            &ringLetterSpacingPair, &ringFloorPair};
}

void RingParamsPage::bindHandlers() {
    ringParamsBackButton.onClick = [this] { pageRingParams(-1); };
    ringParamsForwardButton.onClick = [this] { pageRingParams(+1); };
    // Rows are numbered from 1 here. The direction of the click is ignored because the handler
    // reads the stepper's position.
    ringStar1Stepper.onClick = [this](ui::UpDownButton) { onRingStarStepped(1); };
    ringStar2Stepper.onClick = [this](ui::UpDownButton) { onRingStarStepped(2); };
    ringStar3Stepper.onClick = [this](ui::UpDownButton) { onRingStarStepped(3); };
    for (const NumericPair* pair : pairs())
        pair->bind();
}

RingParamRows RingParamsPage::ringParamRows() {
    return {{
        {&ringParamsNumber1Label, &ringStar1Stepper, &ringStar1Edit, &ringInverted1Check,
         &ringUnderline1Edit, &ringIndentAbove1Edit, &ringIndentBelow1Edit, &ringAngle1Edit},
        {&ringParamsNumber2Label, &ringStar2Stepper, &ringStar2Edit, &ringInverted2Check,
         &ringUnderline2Edit, &ringIndentAbove2Edit, &ringIndentBelow2Edit, &ringAngle2Edit},
        {&ringParamsNumber3Label, &ringStar3Stepper, &ringStar3Edit, &ringInverted3Check,
         &ringUnderline3Edit, &ringIndentAbove3Edit, &ringIndentBelow3Edit, &ringAngle3Edit},
    }};
}

void RingParamsPage::storeRingParamRows() {
    LineTables& lines = window_.design.lines;
    orvello::storeRingParamRows(lines, lines.ringTop, ringParamRows());
}

void RingParamsPage::showRingParamRows() {
    const LineTables& lines = window_.design.lines;
    orvello::showRingParamRows(lines, lines.ringTop, ringParamRows());
}

void RingParamsPage::pageRingParams(int step) {
    LineTables& lines = window_.design.lines;
    // Has to come before ringTop changes, since that value decides which records receive the rows.
    storeRingParamRows();
    lines.ringTop = static_cast<std::uint8_t>(pagedTop(lines.ringTop, step));
    lines.ringParamsTop = lines.ringTop;
    showRingParamRows();
}

// `row` runs from 1 to 3, so row 1 takes index 0. The copied row holds pointers, so the real star
// field is updated; the line table waits for storeRingParamRows.
void RingParamsPage::onRingStarStepped(int row) {
    const RingParamRow shown = ringParamRows()[static_cast<std::size_t>(row - 1)];
    showStarAt(shown.starStepper->position(), *shown.starEdit);
}

} // namespace orvello
