/*
 * Turns the window's fields into a Design, renders the seal from it and keeps preview, zoom and
 * undo in step. Create, zoom, scroll and undo all go through refreshPreview, which redraws from
 * sealBitmap, so that bitmap must be changed first. Undo relies on keepUndoCopy having been called
 * before an edit.
 */
#include "app/main_window.h"
#include "finish/undo.h"
#include "platform/controls/field_numbers.h"
#include "render/create.h"
#include "render/preview.h"

namespace orvello {

const Design& MainWindow::gatherDesign() {
    // Read in the order Create used to read them while drawing, so the same
    // field is named when several are wrong; the emblem's fields only when
    // it is imposed.
    FrameSettings frame{fieldNumber(frameThicknessEdit), frameOutwardCheck.checked(),
                        frameMitredCheck.checked(), frameBySideLengthCheck.checked(),
                        framePictureCountSpin.value()};
    RingSettings rings{ringLetterSpacingStepper.position(), ringMinBandHeightCheck.checked(),
                       ringAutoDistributeCheck.checked(),   ringSplitBySidesCheck.checked(),
                       ringCornerStarsCheck.checked(),      fieldNumber(innerRingThicknessEdit)};
    EmblemSettings emblem{emblemEnabledCheck.checked(),
                          emblemAutosizeCheck.checked(),
                          emblemScaleXSpin.value(),
                          emblemScaleYSpin.value(),
                          0,
                          0,
                          emblemBrightnessSlider.position()};
    if (emblem.enabled) {
        emblem.offsetXMm = fieldNumber(emblemOffsetXEdit);
        emblem.offsetYMm = fieldNumber(emblemOffsetYEdit);
    }
    // Assigned only after the last read, so a read that throws leaves the old design whole.
    design.frame = frame;
    design.rings = rings;
    design.emblem = emblem;
    return design;
}

// Draws into the spare bitmap and swaps it in, so a render that throws leaves sealBitmap
// untouched.
void MainWindow::createSeal() {
    gatherDesign();
    if (spareSeal_.width() != sealBitmap.width() || spareSeal_.height() != sealBitmap.height())
        spareSeal_ = Bitmap(sealBitmap.width(), sealBitmap.height());
    lastRender = renderSeal(design, spareSeal_, glyphs, progress);
    std::swap(sealBitmap, spareSeal_);
    // Design files keep the end neighbours a framed Create wrapped round.
    if (lastRender.frameWalkedVertices) design.contour.wrapEndNeighbours();
    refreshPreview();
    progress.clear();
    zoomButton.setVisible(true);
    exportSealAction.setEnabled(true);
    // The undo copy was taken from the seal just replaced.
    undoButton.setVisible(false);
}

void MainWindow::refreshPreview() {
    // Qualified because the member of the same name hides the free function.
    orvello::refreshPreview(
        sealBitmap, design.geometry.sealPx,
        {zoomOn != 0, previewXScrollBar.position(), previewYScrollBar.position()},
        previewImage.picture());
}

void MainWindow::toggleZoom() {
    // Works only while zoomOn is 0 or 1.
    zoomOn = 1 - zoomOn;
    zoomButton.setCaption(zoomOn != 0 ? "-" : "+");
    previewXScrollBar.setVisible(zoomOn != 0);
    previewYScrollBar.setVisible(zoomOn != 0);
    refreshPreview();
}

void MainWindow::onPreviewScrolled() {
    refreshPreview();
}

void MainWindow::keepUndoCopy() {
    undoButton.setVisible(true);
    orvello::keepUndoCopy(sealBitmap, finishing.undoBitmap);
}

void MainWindow::undo() {
    // A single step: the button stays hidden until keepUndoCopy shows it again.
    undoButton.setVisible(false);
    restoreUndoCopy(sealBitmap, finishing.undoBitmap);
    refreshPreview();
}

} // namespace orvello
