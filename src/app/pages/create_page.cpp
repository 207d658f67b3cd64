/*
 * Draws the seal from the gathered design, repeats the finishing steps on it and shows the result
 * in the preview. Drawing goes into a spare bitmap that changes places with the window's seal once
 * it is complete. The preview is then made from the window's seal with the current zoom and scroll
 * positions, so zooming and scrolling need no new drawing.
 */
#include "app/pages/create_page.h"

#include "app/main_window.h"
#include "app/seal_note.h"
#include "platform/numbers.h"
#include "render/create.h"
#include "render/preview.h"

#include <string>
#include <utility>
#include <vector>

namespace orvello {

CreatePage::CreatePage(MainWindow& window) : WindowPage(window) {
    // Shown only once Create or a finishing step asks for them.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&zoomButton, &previewXScrollBar, &previewYScrollBar})
        c->setVisible(false);
    // Matches a pad on which no bias has been chosen yet.
    chordBiasNoneButton.setDown(true);
    inkSwatchShape.setBrushColour(kBlack);
    sheetCrossVerticalShape.setContainer(&sheetPlacementPanel);
    sheetCrossHorizontalShape.setContainer(&sheetPlacementPanel);
}

void CreatePage::bindHandlers() {
    createButton.onClick = [this] { createSeal(); };
    zoomButton.onClick = [this] { toggleZoom(); };
    // The old button takes back the last change, as the Edit menu does.
    undoButton.onClick = [this] { window_.undoChange(); };
    previewXScrollBar.onChange = [this] { onPreviewScrolled(); };
    previewYScrollBar.onChange = [this] { onPreviewScrolled(); };
    for (ui::TrackBar* bar : {&inkRedSlider, &inkGreenSlider, &inkBlueSlider})
        bar->onChange = [this] { onInkColourChanged(); };
    recolourButton.onClick = [this] { recolourSeal(); };
    rotateButton.onClick = [this] { rotateSeal(); };
    smudgeButton.onClick = [this] { smudgeSeal(); };
    scratchButton.onClick = [this] { scratchSeal(); };
    autoAgeButton.onClick = [this] { autoAgeSeal(); };
    hollowButton.onClick = [this] { hollowSeal(); };
    sheetPlacementPanel.onArrowKey = [this](int dx, int dy) { moveSheetPlacement(dx, dy); };
    sheetPlacementPanel.onMouseUp = [this](ui::MouseButton, int x, int y) {
        onSheetPlacementMouseReleased(x, y);
    };
    printButton.onClick = [this] { printSeal(); };
    // The list passes the index of the step to take out.
    finishingStepsList.onRemove = [this](int i) { removeFinishingStep(i); };
    bindChordBiasPad();
}

// If drawing or finishing throws, the swap is not reached and the window keeps the seal it had.
void CreatePage::createSeal() {
    const Design& design = window_.gatherDesign();
    Bitmap& sealBitmap = window_.sealBitmap;
    // After a swap the spare holds the previous seal, so repeated Creates at one size reuse two
    // bitmaps. A new one is made only when the size differs.
    if (spareSeal_.width() != sealBitmap.width() || spareSeal_.height() != sealBitmap.height())
        spareSeal_ = Bitmap(sealBitmap.width(), sealBitmap.height());
    window_.lastRender = renderSeal(design, spareSeal_, window_.glyphs, window_.progress);
    drawnInk_ = design.inkColour;
    // The seal drawn afresh is finished again as it was.
    replayFinishingSteps(spareSeal_, finishing.steps, finishingTools());
    std::swap(sealBitmap, spareSeal_);
    // Design files keep the end neighbours a framed Create wrapped round.
    if (window_.lastRender.frameWalkedVertices) window_.design.contour.wrapEndNeighbours();
    // Has to follow the swap, since the preview reads the window's bitmap and would otherwise show
    // the previous seal.
    refreshPreview();
    window_.progress.clear();
    const std::string note =
        sealNote(window_.lastRender.fitted, window_.lastRender.frameCut, window_.englishUi == 1);
    if (!note.empty()) window_.statusBar.setText(note);
    zoomButton.setVisible(true);
    window_.exportSealAction.setEnabled(true);
    undoButton.setVisible(window_.history.canUndo());
}

void CreatePage::refreshPreview() {
    // The drawing is handed over as a function that looks up the seal, zoom and scroll positions
    // when it runs, not when it is passed.
    previewImage.drawWhenRead([this](Bitmap& preview) {
        orvello::refreshPreview(
            window_.sealBitmap, window_.design.geometry.sealPx,
            {zoomOn != 0, previewXScrollBar.position(), previewYScrollBar.position()}, preview);
    });
}

void CreatePage::toggleZoom() {
    // Relies on zoomOn being 0 or 1: 1 - 0 turns it on, 1 - 1 off. The caption names what the next
    // click does.
    zoomOn = 1 - zoomOn;
    zoomButton.setCaption(zoomOn != 0 ? "-" : "+");
    previewXScrollBar.setVisible(zoomOn != 0);
    previewYScrollBar.setVisible(zoomOn != 0);
    refreshPreview();
}

void CreatePage::onPreviewScrolled() {
    refreshPreview();
}

} // namespace orvello
