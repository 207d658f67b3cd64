/*
 * Puts the freshly built controls into their starting state: which are hidden, disabled, read-only
 * or pressed, and what hints they show. It runs after the members exist, so it overrides what
 * their initializers set. Later window code, such as createSeal, shows or enables some of them
 * again.
 */
#include "app/main_window_controls.h"

namespace orvello {

MainWindowControls::MainWindowControls() {
    // The menu keeps its places: saving the seal waits for the first Create.
    exportSealAction.setEnabled(false);
    // Shown only when a tool, Create or a finishing step asks for them.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &languageLabel, &ringSplitBySidesCheck, &ringCornerStarsCheck, &sealSizePxLabel,
             &sealSizePxSpin, &polygonSidesLabel, &polygonSidesSpin, &frameMitredCheck,
             &frameBySideLengthCheck, &zoomButton, &undoButton, &previewXScrollBar,
             &previewYScrollBar})
        c->setVisible(false);

    // The star cannot be typed; the fixed Symbol font decides how its character looks.
    for (ui::Edit* star : {&ringStar1Edit, &ringStar2Edit, &ringStar3Edit}) {
        star->setReadOnly(true);
        star->setFont({"Symbol", false, false});
    }
    for (ui::UpDown* stepper : {&ringStar1Stepper, &ringStar2Stepper, &ringStar3Stepper})
        stepper->setHint("Переключение \"звёздочек\"");
    emblemThumbnailImage.setHint("Картинка для центра печати");
    emblemBrightnessSlider.setHint("Изменение яркости картинки");
    polylineToolButton.setHint("Ломанная линия(для истинных извращенцев)");
    polygonToolButton.setHint("Правильный многоугольник");
    ellipseToolButton.setHint("Эллипс");
    circleToolButton.setHint("Окружность");
    rectangleToolButton.setHint("Прямоугольник");

    chordBiasNoneButton.setDown(true);
    inkSwatchShape.setBrushColour(kBlack);
    // Both strokes of the cross go into the panel, since their places are measured inside it.
    sheetCrossVerticalShape.setContainer(&sheetPlacementPanel);
    sheetCrossHorizontalShape.setContainer(&sheetPlacementPanel);
}

} // namespace orvello
