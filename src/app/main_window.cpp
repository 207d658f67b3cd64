#include "app/main_window.h"

#include "app/start_dialog.h"
#include "design/font_list.h"
#include "platform/numbers.h"
#include "platform/raster.h"
#include "platform/user_error.h"

namespace orvello {

MainWindow::MainWindow(Desktop& desktop) : glyphs(desktop.text()), desktop_(desktop) {
    bindHandlers();
    wireNumericPairs();
    wireDirectionPad();
    // The two title banners are pictures of the window itself.
    startupStep([this] { bannerImage.picture() = desktop_.pictures().load("banner-ru.bmp"); });
    startupStep([this] { englishBannerBitmap = desktop_.pictures().load("banner-en.bmp"); });
    initialiseDesign();
    markSaved();
}

template <class Step> void MainWindow::startupStep(Step&& step) {
    try {
        step();
    } catch (const UserError& e) {
        startupFailures_.emplace_back(e.russian()); // the window starts in Russian
    }
}

void MainWindow::initialiseDesign() {
    finishing.random.seedFromClock();
    // A missing picture is reported and start-up goes on: every later step
    // must still run, or the design would be left with zero sizes and
    // empty tables.
    startupStep([this] { loadEmblem("rusgerb.bmp"); });
    design.lines.ringParamsTop = design.lines.ringLinesTop = 1;
    startupStep([this] { loadFramePicture("r1.bmp"); });
    design.inkColour = kBlack;
    design.geometry.sealPx = static_cast<std::uint16_t>(sealSizePxSpin.value());
    design.geometry.sealMm = static_cast<std::uint16_t>(sealSizeMmSpin.value());
    design.geometry.viewScale = design.geometry.sealPx / 132.0;
    trig.fill();
    contourViewImage.canvas().penMode = PenMode::Copy;
    shapes_.traceEllipticContour(63, 63);
    design.contour.kind = ShapeCode::Circle;
    design.contour.shapeTool = ShapeCode::NoShape;
    design.lines.setStartValues();
    showRingLineRows();
    showRingParamRows();
    showCentreLineRows();
    fillFontBoxes(desktop_.fonts(),
                  {&ringUpperFont1Combo, &ringUpperFont2Combo, &ringUpperFont3Combo,
                   &ringLowerFont1Combo, &ringLowerFont2Combo, &ringLowerFont3Combo},
                  {&centreFont1Combo, &centreFont2Combo, &centreFont3Combo});
    const std::string radius = formatDecimal(roundTenth(design.geometry.sealMm * 63.0 / 132));
    radiusXEdit.setText(radius);
    radiusYEdit.setText(radius);
    fillRect(sealBitmap, {0, 0, 767, 767}, kWhite);
    moveSheetCross();
    ringLetterSpacingEdit.setText(formatDecimal(ringLetterSpacingStepper.position() / 10.0));
    innerRingThicknessEdit.setText(formatDecimal(innerRingThicknessStepper.position() / 10.0));
}

void MainWindow::show() {
    if (visible_) return;
    visible_ = true;
    onWindowShown();
}

void MainWindow::onWindowShown() {
    if (startDialog != nullptr) startDialog->hide();
    if (englishUi == 1) applyEnglishTexts();
}

bool MainWindow::onWindowClosed() {
    if (!mayDiscardDesign()) return false;
    desktop_.endProgram();
    return true;
}

void MainWindow::quitProgram() {
    onWindowClosed();
}

void MainWindow::bindHandlers() {
    exportSealAction.onClick = [this] { exportSealBmp(); };
    saveDesignAction.onClick = [this] { (void)saveDesign(); };
    loadDesignAction.onClick = [this] { loadDesign(); };
    exitAction.onClick = [this] { quitProgram(); };
    pageTabs.onChange = [this](int page) { onPageAboutToChange(static_cast<Page>(page)); };

    createButton.onClick = [this] { createSeal(); };
    zoomButton.onClick = [this] { toggleZoom(); };
    undoButton.onClick = [this] { undo(); };
    previewXScrollBar.onChange = [this] { onPreviewScrolled(); };
    previewYScrollBar.onChange = [this] { onPreviewScrolled(); };

    ringLinesBackButton.onClick = [this] { pageRingLines(-1); };
    ringLinesForwardButton.onClick = [this] { pageRingLines(+1); };
    ringParamsBackButton.onClick = [this] { pageRingParams(-1); };
    ringParamsForwardButton.onClick = [this] { pageRingParams(+1); };
    centreBackButton.onClick = [this] { pageCentreLines(-1); };
    centreForwardButton.onClick = [this] { pageCentreLines(+1); };
    for (ui::ComboBox* box : {&ringUpperFont1Combo, &ringUpperFont2Combo, &ringUpperFont3Combo,
                              &ringLowerFont1Combo, &ringLowerFont2Combo, &ringLowerFont3Combo})
        box->onChange = [this] { onRingFontChanged(); };
    for (ui::CheckBox* box : {&ringUpperBold1Check, &ringUpperItalic1Check, &ringUpperBold2Check,
                              &ringUpperItalic2Check, &ringUpperBold3Check, &ringUpperItalic3Check,
                              &ringLowerBold1Check, &ringLowerItalic1Check, &ringLowerBold2Check,
                              &ringLowerItalic2Check, &ringLowerBold3Check, &ringLowerItalic3Check})
        box->onClick = [this] { onRingFontChanged(); };
    for (ui::ComboBox* box : {&centreFont1Combo, &centreFont2Combo, &centreFont3Combo})
        box->onChange = [this] { onCentreFontChanged(); };
    for (ui::CheckBox* box : {&centreBold1Check, &centreItalic1Check, &centreBold2Check,
                              &centreItalic2Check, &centreBold3Check, &centreItalic3Check})
        box->onClick = [this] { onCentreFontChanged(); };
    ringStar1Stepper.onClick = [this](ui::UpDownButton) { onRingStarStepped(1); };
    ringStar2Stepper.onClick = [this](ui::UpDownButton) { onRingStarStepped(2); };
    ringStar3Stepper.onClick = [this](ui::UpDownButton) { onRingStarStepped(3); };

    frameLoadButton.onClick = [this] { chooseFramePicture(); };
    for (ui::TrackBar* bar : {&inkRedSlider, &inkGreenSlider, &inkBlueSlider})
        bar->onChange = [this] { onInkColourChanged(); };
    recolourButton.onClick = [this] { recolourSeal(); };
    rotateButton.onClick = [this] { rotateSeal(); };
    smudgeButton.onClick = [this] { smudgeSeal(); };
    scratchButton.onClick = [this] { scratchSeal(); };
    autoAgeButton.onClick = [this] { autoAgeSeal(); };
    hollowButton.onClick = [this] { hollowSeal(); };
    sheetPlacementPanel.onMouseUp = [this](ui::MouseButton, int x, int y) {
        onSheetPlacementMouseReleased(x, y);
    };
    printButton.onClick = [this] { printSeal(); };
    emblemLoadButton.onClick = [this] { chooseEmblem(); };
    framePresetStepper.onClick = [this](ui::UpDownButton) { onFramePresetStepped(); };
    frameThicknessStepper.onClick = [this](ui::UpDownButton b) { onFrameThicknessStepped(b); };

    polylineToolButton.onClick = [this] { chooseShapeTool(ShapeCode::Polyline); };
    polygonToolButton.onClick = [this] { chooseShapeTool(ShapeCode::Polygon); };
    ellipseToolButton.onClick = [this] { chooseShapeTool(ShapeCode::Ellipse); };
    circleToolButton.onClick = [this] { chooseShapeTool(ShapeCode::Circle); };
    rectangleToolButton.onClick = [this] { chooseShapeTool(ShapeCode::Rectangle); };
    sealSizeMmSpin.onChange = [this] { onSealSizeMmChanged(); };
    sealSizePxSpin.onChange = [this] { onSealSizePxChanged(); };
    polygonSidesSpin.onChange = [this] { onPolygonSidesChanged(); };
    contourViewImage.onMouseMove = [this](int x, int y) { onContourViewMouseMoved(x, y); };
    contourViewImage.onMouseUp = [this](ui::MouseButton b, int x, int y) {
        onContourViewMouseReleased(b, x, y);
    };
    radiusXEdit.onExit = [this] { onRadiusXEditingFinished(); };
    radiusYEdit.onExit = [this] { onRadiusYEditingFinished(); };
    radiusXEdit.onKeyPress = [this](char key) { onRadiusXKeyPressed(key); };
    radiusYEdit.onKeyPress = [this](char key) { onRadiusYKeyPressed(key); };
    radiusXArrows.onUpClick = [this] { onRadiusXStepped(+1); };
    radiusXArrows.onDownClick = [this] { onRadiusXStepped(-1); };
    radiusYArrows.onUpClick = [this] { onRadiusYStepped(+1); };
    radiusYArrows.onDownClick = [this] { onRadiusYStepped(-1); };
}

} // namespace orvello
