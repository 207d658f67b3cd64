#include "app/main_window.h"
#include "finish/undo.h"
#include "render/create.h"
#include "render/preview.h"

namespace orvello {

CreateContext MainWindow::createContext() {
    return {
        sealBitmap,
        trig,
        geometry,
        contour,
        lines,
        glyphs,
        lettering,
        progress,
        {{frameThicknessEdit, frameOutwardCheck, frameMitredCheck, frameBySideLengthCheck,
          framePictureCountSpin, frame.framePictureBitmap},
         {ringLetterSpacingStepper, ringMinBandHeightCheck, ringAutoDistributeCheck,
          ringSplitBySidesCheck, ringCornerStarsCheck, innerRingThicknessEdit, emblemEnabledCheck},
         {emblemAutosizeCheck, emblemScaleXSpin, emblemScaleYSpin, emblemOffsetXEdit,
          emblemOffsetYEdit, emblemBrightnessSlider, emblem.emblemBitmap}},
        finishing.inkColour};
}

void MainWindow::createSeal() {
    CreateContext context = createContext();
    create(context);
    frame.ringInset = context.ringInset;
    refreshPreview();
    progress.clear();
    zoomButton.setVisible(true);
    exportSealAction.setEnabled(true);
    undoButton.setVisible(false);
}

void MainWindow::refreshPreview() {
    orvello::refreshPreview(
        sealBitmap, geometry.sealPx,
        {zoomOn != 0, previewXScrollBar.position(), previewYScrollBar.position()},
        previewImage.picture());
}

void MainWindow::toggleZoom() {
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
    undoButton.setVisible(false);
    restoreUndoCopy(sealBitmap, finishing.undoBitmap);
    refreshPreview();
}

} // namespace orvello
