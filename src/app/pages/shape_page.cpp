/*
 * Turns the user's work on the outline controls into changes of the design. Choosing a tool resets
 * the drawing state, after which mouse events go to contourEditor_ and typed or stepped radii to a
 * RadiusEntry, both working on the same contour, editor state and view. A finished change ends in
 * outlineChanged, which lets the window bring the seal up to date; mere mouse movement updates
 * just the status bar and the radius fields.
 */
#include "app/pages/shape_page.h"

#include "app/main_window.h"
#include "design/numeric_pairs.h"
#include "platform/controls/field_numbers.h"

namespace orvello {

// shapes_ has to be built before contourEditor_, which is handed it; the order of the members in
// the class ensures this, not the order written here. Both also take contourViewImage, declared
// earlier still.
ShapePage::ShapePage(MainWindow& window)
    : WindowPage(window), shapes_{window.design.contour, window.design.geometry, window.trig,
                                  contourViewImage},
      contourEditor_{window.design.contour, window.design.editor, window.design.geometry, shapes_,
                     contourViewImage} {
    // Shown only when a tool asks for them.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &sealSizePxLabel, &sealSizePxSpin, &polygonSidesLabel, &polygonSidesSpin,
             &frameMitredCheck, &frameBySideLengthCheck})
        c->setVisible(false);
    // The tool buttons have empty captions, so the hints are their text for the user.
    polylineToolButton.setHint("Ломаная линия");
    polygonToolButton.setHint("Правильный многоугольник");
    ellipseToolButton.setHint("Эллипс");
    circleToolButton.setHint("Окружность");
    rectangleToolButton.setHint("Прямоугольник");
}

// The handlers capture this page by pointer, so it must stay at its address for as long as its
// controls can fire.
void ShapePage::bindHandlers() {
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
    // Leaving the field and pressing Enter lead to the same handler, so a radius confirmed with
    // Enter is applied once more when the focus moves on.
    radiusXEdit.onExit = [this] { onRadiusXEditingFinished(); };
    radiusYEdit.onExit = [this] { onRadiusYEditingFinished(); };
    radiusXEdit.onKeyPress = [this](char key) { onRadiusXKeyPressed(key); };
    radiusYEdit.onKeyPress = [this](char key) { onRadiusYKeyPressed(key); };
    radiusXArrows.onUpClick = [this] { onRadiusXStepped(+1); };
    radiusXArrows.onDownClick = [this] { onRadiusXStepped(-1); };
    radiusYArrows.onUpClick = [this] { onRadiusYStepped(+1); };
    radiusYArrows.onDownClick = [this] { onRadiusYStepped(-1); };
    frameLoadButton.onClick = [this] { chooseFramePicture(); };
    framePresetStepper.onClick = [this](ui::UpDownButton) { onFramePresetStepped(); };
    frameThicknessStepper.onClick = [this](ui::UpDownButton b) { onFrameThicknessStepped(b); };
    // The frame thickness has no stepper of its own but is checked like the
    // fields that have one.
    checkOnEnter(frameThicknessEdit, [this] { checkFieldNumber(frameThicknessEdit, false); });
}

// The view is passed along because the seal is derived from the outline shown there.
void ShapePage::outlineChanged() {
    window_.sealInputChanged(contourViewImage);
}

void ShapePage::setRadiusControlsVisible(bool visible) {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&radiusXEdit, &radiusYEdit, &radiusXLabel,
                                             &radiusYLabel, &radiusXArrows, &radiusYArrows})
        c->setVisible(visible);
}

// A polyline is drawn vertex by vertex, every other figure follows the mouse
// and takes typed radii.
void ShapePage::chooseShapeTool(ShapeCode tool) {
    Design& design = window_.design;
    const bool polyline = tool == ShapeCode::Polyline;
    // True for the figures with corners and straight sides; the options below mean nothing for a
    // circle or an ellipse.
    const bool vertexOptions =
        polyline || tool == ShapeCode::Polygon || tool == ShapeCode::Rectangle;
    shapes_.clearContourView();
    // Reset together with the wiped view, here and in onPolygonSidesChanged, so that no moving
    // figure counts as still on display.
    design.editor.rubberShown = 0;
    design.contour.shapeTool = tool;
    design.editor.shapeTracking = polyline ? 0 : 1;
    setRadiusControlsVisible(!polyline);
    polygonSidesSpin.setVisible(tool == ShapeCode::Polygon);
    polygonSidesLabel.setVisible(tool == ShapeCode::Polygon);
    // Two of the four options are on the ring page and two on this one, but they depend on the
    // same figure and so switch together.
    RingParamsPage& rings = window_.ringParamsPage;
    for (ui::CheckBox* option : {&rings.ringSplitBySidesCheck, &frameMitredCheck,
                                 &frameBySideLengthCheck, &rings.ringCornerStarsCheck})
        option->setVisible(vertexOptions);
    // A polyline is built up from nothing, so vertices of the former outline would become part of
    // it. Other tools leave the count alone.
    if (polyline) design.contour.vertexCount = 0;
    outlineChanged();
}

void ShapePage::onSealSizeMmChanged() {
    // The spin's range of 20 to 160 fits the 16 bits, so the cast loses nothing.
    window_.design.geometry.sealMm = static_cast<std::uint16_t>(sealSizeMmSpin.value());
}

void ShapePage::onSealSizePxChanged() {
    SealGeometry& geometry = window_.design.geometry;
    geometry.sealPx = static_cast<std::uint16_t>(sealSizePxSpin.value());
    // Seal pixels to one pixel of the outline view, which is 133 wide: 768 / 133 is about 5.77.
    // The size has to be stored first, as the scale and the bitmap are taken from it.
    geometry.viewScale = geometry.sealPx / 133.0;
    window_.sealBitmap.resize(geometry.sealPx, geometry.sealPx);
    CreatePage& create = window_.createPage;
    // At 768 pixels the bars run to 768 - 151 = 617. They go back to 0 because an old position
    // could lie past the end of a smaller seal.
    for (ui::ScrollBar* bar : {&create.previewXScrollBar, &create.previewYScrollBar}) {
        bar->setMax(geometry.sealPx - 151);
        bar->setPosition(0);
    }
}

void ShapePage::onPolygonSidesChanged() {
    // The figure in progress was drawn with the old number of sides, so it is dropped from the
    // view.
    window_.design.editor.rubberShown = 0;
    shapes_.clearContourView();
}

void ShapePage::onContourViewMouseMoved(int x, int y) {
    const MouseReadout shown = contourEditor_.mouseMove(x, y, polygonSidesSpin.value());
    window_.statusBar.setText(shown.status);
    // A radius comes only when the editor has one to report; otherwise the field keeps its text.
    if (shown.radiusX) radiusXEdit.setText(*shown.radiusX);
    if (shown.radiusY) radiusYEdit.setText(*shown.radiusY);
}

void ShapePage::onContourViewMouseReleased(ui::MouseButton button, int x, int y) {
    contourEditor_.mouseUp(button, x, y, polygonSidesSpin.value());
    outlineChanged();
}

// Built anew for each use out of references to the design's parts, so it keeps no state between
// calls.
RadiusEntry ShapePage::radiusEntry() {
    Design& design = window_.design;
    return {design.contour, design.editor, design.geometry, shapes_, contourViewImage};
}

void ShapePage::onRadiusXEditingFinished() {
    // The edited field comes first, then the other one; true marks the edited one as radius X. The
    // Y handlers swap the fields and pass false, and the two changes have to go together.
    radiusEntry().apply(radiusXEdit, radiusYEdit, true, polygonSidesSpin.value());
    outlineChanged();
}
void ShapePage::onRadiusYEditingFinished() {
    radiusEntry().apply(radiusYEdit, radiusXEdit, false, polygonSidesSpin.value());
    outlineChanged();
}

void ShapePage::onRadiusXKeyPressed(char key) {
    if (key == '\r') onRadiusXEditingFinished();
}
void ShapePage::onRadiusYKeyPressed(char key) {
    if (key == '\r') onRadiusYEditingFinished();
}

void ShapePage::onRadiusXStepped(int direction) {
    // A direction of -1 gives -0.1 mm, so one call serves both arrows.
    radiusEntry().step(radiusXEdit, radiusYEdit, true, polygonSidesSpin.value(), 0.1 * direction);
    outlineChanged();
}
void ShapePage::onRadiusYStepped(int direction) {
    radiusEntry().step(radiusYEdit, radiusXEdit, false, polygonSidesSpin.value(), 0.1 * direction);
    outlineChanged();
}

} // namespace orvello
