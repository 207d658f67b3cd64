// What spans the pages: the page change, the line tables, and the design
// as Create reads it from the pages.
#include "app/main_window.h"
#include "platform/controls/field_numbers.h"

namespace orvello {

void MainWindow::onPageAboutToChange(Page next) {
    LineTables& lines = design.lines;
    statusBar.setText({});
    if (next == Page::Centre || next == Page::Shape || next == Page::Create) storeAllLinePages();
    if (next == Page::RingLines) lines.ringTop = static_cast<std::uint8_t>(lines.ringLinesTop);
    if (next == Page::RingParams) lines.ringTop = static_cast<std::uint8_t>(lines.ringParamsTop);
}

void MainWindow::storeAllLinePages() {
    LineTables& lines = design.lines;
    // The shown ring page's window comes back even when a store fails, so
    // that its next store goes to the records it shows.
    struct RestoreTop {
        LineTables& t;
        std::uint8_t top;
        ~RestoreTop() { t.ringTop = top; }
    } restore{lines, lines.ringTop};
    lines.ringTop = static_cast<std::uint8_t>(lines.ringLinesTop);
    ringLinesPage.storeRingLineRows();
    lines.ringTop = static_cast<std::uint8_t>(lines.ringParamsTop);
    ringParamsPage.storeRingParamRows();
    centrePage.storeCentreLineRows();
}

void MainWindow::checkFields() {
    storeAllLinePages();
    (void)gatherDesign();
}

TypeFloor MainWindow::typeFloor() const {
    return {fieldNumber(ringParamsPage.ringFloorEdit), design.rings.floor.strokeMm};
}

const Design& MainWindow::gatherDesign() {
    // Read in the order Create used to read them while drawing, so the same
    // field is named when several are wrong; the emblem's fields only when
    // it is imposed.
    const ShapePage& shape = shapePage;
    const RingParamsPage& rings = ringParamsPage;
    const CentrePage& centre = centrePage;
    FrameSettings frame{fieldNumber(shape.frameThicknessEdit), shape.frameOutwardCheck.checked(),
                        shape.frameMitredCheck.checked(), shape.frameBySideLengthCheck.checked(),
                        shape.framePictureCountSpin.value()};
    RingSettings ringSettings{
        rings.ringLetterSpacingStepper.position(), rings.ringMinBandHeightCheck.checked(),
        rings.ringAutoDistributeCheck.checked(),   rings.ringSplitBySidesCheck.checked(),
        rings.ringCornerStarsCheck.checked(),      fieldNumber(centre.innerRingThicknessEdit),
        rings.ringClassicLayoutCheck.checked(),    typeFloor()};
    EmblemSettings emblem{centre.emblemEnabledCheck.checked(),
                          centre.emblemAutosizeCheck.checked(),
                          centre.emblemScaleXSpin.value(),
                          centre.emblemScaleYSpin.value(),
                          0,
                          0,
                          centre.emblemBrightnessSlider.position(),
                          centre.emblemHalftoneCheck.checked()};
    if (emblem.enabled) {
        emblem.offsetXMm = fieldNumber(centre.emblemOffsetXEdit);
        emblem.offsetYMm = fieldNumber(centre.emblemOffsetYEdit);
    }
    design.frame = frame;
    design.rings = ringSettings;
    design.emblem = emblem;
    return design;
}

} // namespace orvello
