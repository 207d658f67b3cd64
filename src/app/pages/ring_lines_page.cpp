/*
 * Moves ring texts and their fonts between the page's three visible rows and the design's line
 * tables. Every transfer goes through ringLineRows, which groups the controls by row, and starts
 * at lines.ringTop, the first record shown. Edits stay in the controls until the rows are stored,
 * so paging stores before it moves.
 */
#include "app/pages/ring_lines_page.h"

#include "app/main_window.h"

namespace orvello {

RingLinesPage::RingLinesPage(MainWindow& window) : WindowPage(window) {}

void RingLinesPage::bindHandlers() {
    ringLinesBackButton.onClick = [this] { pageRingLines(-1); };
    ringLinesForwardButton.onClick = [this] { pageRingLines(+1); };
    for (ui::ComboBox* box : {&ringUpperFont1Combo, &ringUpperFont2Combo, &ringUpperFont3Combo,
                              &ringLowerFont1Combo, &ringLowerFont2Combo, &ringLowerFont3Combo})
        box->onChange = [this] { onRingFontChanged(); };
    for (ui::CheckBox* box : {&ringUpperBold1Check, &ringUpperItalic1Check, &ringUpperBold2Check,
                              &ringUpperItalic2Check, &ringUpperBold3Check, &ringUpperItalic3Check,
                              &ringLowerBold1Check, &ringLowerItalic1Check, &ringLowerBold2Check,
                              &ringLowerItalic2Check, &ringLowerBold3Check, &ringLowerItalic3Check})
        box->onClick = [this] { onRingFontChanged(); };
}

// Each row pairs the upper control with the lower one, in that order; swapping a pair would
// exchange the two texts of a record.
RingLineRows RingLinesPage::ringLineRows() {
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

void RingLinesPage::storeRingLineRows() {
    LineTables& lines = window_.design.lines;
    // The namespace is spelled out because the method of the same name would otherwise hide the
    // free function.
    orvello::storeRingLineRows(lines, lines.ringTop, ringLineRows());
}

void RingLinesPage::showRingLineRows() {
    const LineTables& lines = window_.design.lines;
    orvello::showRingLineRows(lines, lines.ringTop, ringLineRows());
}

void RingLinesPage::pageRingLines(int step) {
    LineTables& lines = window_.design.lines;
    // Must run while ringTop still names the records on screen, or their edits would be written to
    // other records.
    storeRingLineRows();
    lines.ringTop = static_cast<std::uint8_t>(pagedTop(lines.ringTop, step));
    // ringTop is shared with the ring parameters page; ringLinesTop is kept equal to it here.
    lines.ringLinesTop = lines.ringTop;
    showRingLineRows();
}

// Refreshes how the texts look without writing the chosen fonts to the table, which
// storeRingLineRows does.
void RingLinesPage::onRingFontChanged() {
    previewRingTexts(ringLineRows());
}

} // namespace orvello
