/*
 * Ties the three rows of controls on each text page to the longer line tables in design.lines. Row
 * builders gather the controls, and the store and show methods pass them on with the index of the
 * first record in view. Both ring pages work through the one ringTop, while ringLinesTop and
 * ringParamsTop remember where each page stood. So ringTop must hold the right page's value before
 * that page is stored or shown; the centre page has a top of its own.
 */
#include "app/main_window.h"

namespace orvello {

// Each pair holds the upper line's control first, then the lower's. Controls numbered 1 to 3 sit
// at indexes 0 to 2, and the rows point at the live controls rather than holding their values.
RingLineRows MainWindow::ringLineRows() {
    return {{
        {{&ringUpperNumber1Label, &ringLowerNumber1Label},
         {&ringUpperText1Edit, &ringLowerText1Edit},
         {&ringUpperFont1Combo, &ringLowerFont1Combo},
         {&ringUpperSize1Spin, &ringLowerSize1Spin},
         {&ringUpperBold1Check, &ringLowerBold1Check},
         {&ringUpperItalic1Check, &ringLowerItalic1Check}},
        {{&ringUpperNumber2Label, &ringLowerNumber2Label},
         {&ringUpperText2Edit, &ringLowerText2Edit},
         {&ringUpperFont2Combo, &ringLowerFont2Combo},
         {&ringUpperSize2Spin, &ringLowerSize2Spin},
         {&ringUpperBold2Check, &ringLowerBold2Check},
         {&ringUpperItalic2Check, &ringLowerItalic2Check}},
        {{&ringUpperNumber3Label, &ringLowerNumber3Label},
         {&ringUpperText3Edit, &ringLowerText3Edit},
         {&ringUpperFont3Combo, &ringLowerFont3Combo},
         {&ringUpperSize3Spin, &ringLowerSize3Spin},
         {&ringUpperBold3Check, &ringLowerBold3Check},
         {&ringUpperItalic3Check, &ringLowerItalic3Check}},
    }};
}

// The order is that of RingParamRow's members. Neighbours of one type, such as the two indent
// fields, would still compile if swapped, and their values would change places.
RingParamRows MainWindow::ringParamRows() {
    return {{
        {&ringParamsNumber1Label, &ringStar1Stepper, &ringStar1Edit, &ringInverted1Check,
         &ringUnderline1Edit, &ringIndentAbove1Edit, &ringIndentBelow1Edit, &ringAngle1Edit},
        {&ringParamsNumber2Label, &ringStar2Stepper, &ringStar2Edit, &ringInverted2Check,
         &ringUnderline2Edit, &ringIndentAbove2Edit, &ringIndentBelow2Edit, &ringAngle2Edit},
        {&ringParamsNumber3Label, &ringStar3Stepper, &ringStar3Edit, &ringInverted3Check,
         &ringUnderline3Edit, &ringIndentAbove3Edit, &ringIndentBelow3Edit, &ringAngle3Edit},
    }};
}

CentreRows MainWindow::centreRows() {
    return {{
        {&centreNumber1Label, &centreText1Edit, &centreFont1Combo, &centreSize1Spin,
         &centreBold1Check, &centreItalic1Check, &centreIndent1Stepper, &centreIndent1Edit},
        {&centreNumber2Label, &centreText2Edit, &centreFont2Combo, &centreSize2Spin,
         &centreBold2Check, &centreItalic2Check, &centreIndent2Stepper, &centreIndent2Edit},
        {&centreNumber3Label, &centreText3Edit, &centreFont3Combo, &centreSize3Spin,
         &centreBold3Check, &centreItalic3Check, &centreIndent3Stepper, &centreIndent3Edit},
    }};
}

// The orvello:: is needed: inside the class the bare name finds this member, which takes no
// arguments, and hides the free function.
void MainWindow::storeRingLineRows() {
    orvello::storeRingLineRows(design.lines, design.lines.ringTop, ringLineRows());
}
void MainWindow::showRingLineRows() {
    orvello::showRingLineRows(design.lines, design.lines.ringTop, ringLineRows());
}
void MainWindow::storeRingParamRows() {
    orvello::storeRingParamRows(design.lines, design.lines.ringTop, ringParamRows());
}
void MainWindow::showRingParamRows() {
    orvello::showRingParamRows(design.lines, design.lines.ringTop, ringParamRows());
}
void MainWindow::storeCentreLineRows() {
    orvello::storeCentreLineRows(design.lines, design.lines.centreTop, centreRows());
}
void MainWindow::showCentreLineRows() {
    orvello::showCentreLineRows(design.lines, design.lines.centreTop, centreRows());
}

void MainWindow::storeAllLinePages() {
    // The shown ring page's window comes back even when a store fails, so
    // that its next store goes to the records it shows.
    struct RestoreTop {
        LineTables& t;
        std::uint8_t top;
        ~RestoreTop() { t.ringTop = top; }
    } restore{design.lines, design.lines.ringTop};
    // Each ring page is stored at its own top, whichever is in view. With ringLinesTop 3 and
    // ringParamsTop 0, the texts go to the records from 3 on and the parameters to those from 0
    // on.
    design.lines.ringTop = static_cast<std::uint8_t>(design.lines.ringLinesTop);
    storeRingLineRows();
    design.lines.ringTop = static_cast<std::uint8_t>(design.lines.ringParamsTop);
    storeRingParamRows();
    storeCentreLineRows();
}

// Stores before it moves: once ringTop has changed, the texts still in the fields would go to the
// wrong records. The new top is also kept in ringLinesTop, so the page returns to it after the
// other ring page has used ringTop.
void MainWindow::pageRingLines(int step) {
    storeRingLineRows();
    design.lines.ringTop = static_cast<std::uint8_t>(pagedTop(design.lines.ringTop, step));
    design.lines.ringLinesTop = design.lines.ringTop;
    showRingLineRows();
}

void MainWindow::pageRingParams(int step) {
    storeRingParamRows();
    design.lines.ringTop = static_cast<std::uint8_t>(pagedTop(design.lines.ringTop, step));
    design.lines.ringParamsTop = design.lines.ringTop;
    showRingParamRows();
}

void MainWindow::pageCentreLines(int step) {
    storeCentreLineRows();
    design.lines.centreTop = static_cast<std::uint8_t>(pagedTop(design.lines.centreTop, step));
    showCentreLineRows();
}

void MainWindow::onPageAboutToChange(Page next) {
    statusBar.setText({});
    if (next == Page::Centre || next == Page::Shape || next == Page::Create) storeAllLinePages();
    // Nothing is stored on the way between the ring pages. The page left keeps its fields, and
    // storeAllLinePages later stores them at that page's own top.
    if (next == Page::RingLines)
        design.lines.ringTop = static_cast<std::uint8_t>(design.lines.ringLinesTop);
    if (next == Page::RingParams)
        design.lines.ringTop = static_cast<std::uint8_t>(design.lines.ringParamsTop);
}

void MainWindow::onRingFontChanged() {
    previewRingTexts(ringLineRows());
}
void MainWindow::onCentreFontChanged() {
    previewCentreTexts(centreRows());
}

// Rows count from 1 here and from 0 in the array, so row must be 1 to 3: row 2 takes index 1, the
// controls numbered 2.
void MainWindow::onRingStarStepped(int row) {
    const RingParamRow shown = ringParamRows()[static_cast<std::size_t>(row - 1)];
    showStarAt(shown.starStepper->position(), *shown.starEdit);
}

} // namespace orvello
