/*
 * Turns the shape tools, size fields, mouse and radius fields of the contour page into calls on
 * the contour objects. A shape button goes through chooseShapeTool, which sets the tool and shows
 * the controls it needs; mouse moves and releases then go to contourEditor_, while typed or
 * stepped radii go through a RadiusEntry. Both work on the same contour, editor and geometry
 * state, so a figure can be drawn or typed interchangeably.
 */
#include "app/tform1.h"

namespace orvello {

void TForm1::ShowRadiusControls(bool visible) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Edit7, &Edit8, &Label19, &Label20,
                                                              &SpinButton1, &SpinButton2})
        c->setVisible(visible);
}

// Every shape button wipes the view and picks its tool; the contour itself
// stays until the new figure is fixed or typed.
void TForm1::chooseShapeTool(std::uint8_t tool, bool tracking, bool radiusControls,
                             bool sidesControls, bool vertexOptions) {
    shapes_.clearing();
    // Reset together with the wipe, so the flag does not claim a rubber figure on a view that is
    // now empty.
    editor.RubberShown = 0;
    contour.ShapeTool = tool;
    editor.ShapeTracking = tracking ? 1 : 0;
    ShowRadiusControls(radiusControls);
    SpinEdit9.setVisible(sidesControls);
    Label18.setVisible(sidesControls);
    for (ui::CheckBox* option : {&CheckBox1, &CheckBox15, &CheckBox16, &CheckBox30})
        option->setVisible(vertexOptions);
}

void TForm1::SpeedButton3Click() {
    chooseShapeTool(kShapePolyline, false, false, false, true);
    // The polyline starts with no vertices. The other tools leave the count alone.
    contour.ContourVertexCount = 0;
}
void TForm1::SpeedButton4Click() {
    chooseShapeTool(kShapePolygon, true, true, true, true);
}
void TForm1::SpeedButton5Click() {
    chooseShapeTool(kShapeEllipse, true, true, false, false);
}
void TForm1::SpeedButton6Click() {
    chooseShapeTool(kShapeCircle, true, true, false, false);
}
void TForm1::SpeedButton7Click() {
    chooseShapeTool(kShapeRectangle, true, true, false, true);
}

void TForm1::SpinEdit7Change() {
    // Changes the physical size only; the pixels of the seal stay as they are.
    geometry.SealMm = static_cast<std::uint16_t>(SpinEdit7.value());
}

void TForm1::SpinEdit8Change() {
    geometry.ImagePx = static_cast<std::uint16_t>(SpinEdit8.value());
    // A side of 768 pixels gives a scale of about 5.77 and, below, a scroll maximum of 617.
    // Position 0 is within the new range whatever the old one was.
    geometry.ViewScale = geometry.ImagePx / 133.0;
    Image6.resize(geometry.ImagePx, geometry.ImagePx);
    for (ui::ScrollBar* bar : {&ScrollBar1, &ScrollBar2}) {
        bar->setMax(geometry.ImagePx - 151);
        bar->setPosition(0);
    }
}

void TForm1::SpinEdit9Change() {
    editor.RubberShown = 0;
    shapes_.clearing();
}

void TForm1::Image2MouseMove(int x, int y) {
    const MouseReadout shown = contourEditor_.mouseMove(x, y, SpinEdit9.value());
    StatusBar1.setText(shown.status);
    // An absent radius leaves the field's text as it is.
    if (shown.radiusX) Edit7.setText(*shown.radiusX);
    if (shown.radiusY) Edit8.setText(*shown.radiusY);
}

void TForm1::Image2MouseUp(ui::MouseButton button, int x, int y) {
    contourEditor_.mouseUp(button, x, y, SpinEdit9.value());
}

RadiusEntry TForm1::radiusEntry() {
    return {contour, editor, geometry, shapes_, Image2};
}

void TForm1::Edit7exit() {
    // The edited field goes first and its partner second; true stands for Edit7, false for Edit8.
    radiusEntry().apply(Edit7, Edit8, true, SpinEdit9.value());
}
void TForm1::Edit8Exit() {
    radiusEntry().apply(Edit8, Edit7, false, SpinEdit9.value());
}

void TForm1::Edit7KeyPress(char key) {
    if (key == '\r') Edit7exit();
}
void TForm1::Edit8KeyPress(char key) {
    if (key == '\r') Edit8Exit();
}

void TForm1::SpinButton1UpClick() {
    radiusEntry().step(Edit7, Edit8, true, SpinEdit9.value(), 0.1);
}
void TForm1::SpinButton1DownClick() {
    radiusEntry().step(Edit7, Edit8, true, SpinEdit9.value(), -0.1);
}
void TForm1::SpinButton2UpClick() {
    radiusEntry().step(Edit8, Edit7, false, SpinEdit9.value(), 0.1);
}
void TForm1::SpinButton2DownClick() {
    radiusEntry().step(Edit8, Edit7, false, SpinEdit9.value(), -0.1);
}

} // namespace orvello
