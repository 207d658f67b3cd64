/*
 * Turns the shape tools, size boxes, mouse and radius fields into changes of the design's contour,
 * editor and geometry. Choosing a tool resets the view and decides which controls are visible;
 * mouse events then go to the contour editor, and typed or stepped radii to a RadiusEntry. The
 * number of polygon sides is not stored here but read from its spin box at each event, so every
 * path uses the current value.
 */
#include "app/main_window.h"

namespace orvello {

void MainWindow::setRadiusControlsVisible(bool visible) {
    // The list type is spelled out because the controls are of different classes, and a plain
    // braced list of their addresses would have no common type.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&radiusXEdit, &radiusYEdit, &radiusXLabel,
                                             &radiusYLabel, &radiusXArrows, &radiusYArrows})
        c->setVisible(visible);
}

// Every shape button wipes the view and picks its tool; the contour itself
// stays until the new figure is fixed or typed. A polyline is drawn vertex by
// vertex, every other figure follows the mouse and takes typed radii.
void MainWindow::chooseShapeTool(ShapeCode tool) {
    const bool polyline = tool == ShapeCode::Polyline;
    const bool vertexOptions =
        polyline || tool == ShapeCode::Polygon || tool == ShapeCode::Rectangle;
    shapes_.clearContourView();
    // Reset along with the wipe, as in onPolygonSidesChanged, because the cleared view no longer
    // shows a figure being dragged.
    design.editor.rubberShown = 0;
    design.contour.shapeTool = tool;
    design.editor.shapeTracking = polyline ? 0 : 1;
    setRadiusControlsVisible(!polyline);
    polygonSidesSpin.setVisible(tool == ShapeCode::Polygon);
    polygonSidesLabel.setVisible(tool == ShapeCode::Polygon);
    // Only visibility changes; a ticked option stays ticked while hidden.
    for (ui::CheckBox* option : {&ringSplitBySidesCheck, &frameMitredCheck, &frameBySideLengthCheck,
                                 &ringCornerStarsCheck})
        option->setVisible(vertexOptions);
    // A polyline starts with no vertices, while the other tools leave the present count alone.
    if (polyline) design.contour.vertexCount = 0;
}

void MainWindow::onSealSizeMmChanged() {
    design.geometry.sealMm = static_cast<std::uint16_t>(sealSizeMmSpin.value());
}

void MainWindow::onSealSizePxChanged() {
    design.geometry.sealPx = static_cast<std::uint16_t>(sealSizePxSpin.value());
    design.geometry.viewScale = design.geometry.sealPx / 133.0;
    sealBitmap.resize(design.geometry.sealPx, design.geometry.sealPx);
    for (ui::ScrollBar* bar : {&previewXScrollBar, &previewYScrollBar}) {
        // The range follows the bitmap: 600 pixels give a maximum of 449. The position returns to
        // 0, since an old one could lie beyond a smaller range.
        bar->setMax(design.geometry.sealPx - 151);
        bar->setPosition(0);
    }
}

void MainWindow::onPolygonSidesChanged() {
    design.editor.rubberShown = 0;
    shapes_.clearContourView();
}

void MainWindow::onContourViewMouseMoved(int x, int y) {
    const MouseReadout shown = contourEditor_.mouseMove(x, y, polygonSidesSpin.value());
    statusBar.setText(shown.status);
    // A radius is absent from some readouts, and its field then keeps its text.
    if (shown.radiusX) radiusXEdit.setText(*shown.radiusX);
    if (shown.radiusY) radiusYEdit.setText(*shown.radiusY);
}

void MainWindow::onContourViewMouseReleased(ui::MouseButton button, int x, int y) {
    contourEditor_.mouseUp(button, x, y, polygonSidesSpin.value());
}

// Built afresh for each entry or step, so no state of its own lasts between calls.
RadiusEntry MainWindow::radiusEntry() {
    return {design.contour, design.editor, design.geometry, shapes_, contourViewImage};
}

void MainWindow::onRadiusXEditingFinished() {
    // The edited field goes first and the other second; the flag is true for X and false for Y,
    // and must match that order.
    radiusEntry().apply(radiusXEdit, radiusYEdit, true, polygonSidesSpin.value());
}
void MainWindow::onRadiusYEditingFinished() {
    radiusEntry().apply(radiusYEdit, radiusXEdit, false, polygonSidesSpin.value());
}

void MainWindow::onRadiusXKeyPressed(char key) {
    // Enter applies the radius without leaving the field; other keys do nothing here.
    if (key == '\r') onRadiusXEditingFinished();
}
void MainWindow::onRadiusYKeyPressed(char key) {
    if (key == '\r') onRadiusYEditingFinished();
}

// The arrows step a radius by 0.1 mm in their direction (+1 or -1).
void MainWindow::onRadiusXStepped(int direction) {
    radiusEntry().step(radiusXEdit, radiusYEdit, true, polygonSidesSpin.value(), 0.1 * direction);
}
void MainWindow::onRadiusYStepped(int direction) {
    radiusEntry().step(radiusYEdit, radiusXEdit, false, polygonSidesSpin.value(), 0.1 * direction);
}

} // namespace orvello
