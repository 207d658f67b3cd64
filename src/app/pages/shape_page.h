/*
 * Declares the page on which the outline, the seal's size and the frame are set, with its controls
 * placed at fixed positions. Outline handlers pass mouse input to contourEditor_ and typed radii
 * to a RadiusEntry, both of which draw through shapes_, and then report the change through
 * outlineChanged. Frame handlers load a picture into the design and fill in the frame controls.
 * bindHandlers connects the controls to these methods, so until it has run the page does not react
 * to the user.
 */
#pragma once

#include "app/window_page.h"
#include "contour/editor.h"
#include "contour/radius_entry.h"
#include "contour/shapes.h"
#include "platform/controls/button_controls.h"
#include "platform/controls/surface_controls.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"

#include <cstdint>
#include <span>
#include <string>

namespace orvello {

// The "Форма печати" page: the outline, shaped with the mouse on the
// outline view or by typed radii, the seal's size, and the frame.
class ShapePage : public WindowPage {
public:
    explicit ShapePage(MainWindow& window);
    void bindHandlers();

    // --- outline (shape_page.cpp)
    // Every tool wipes the view; the outline itself stays until the new
    // figure is fixed or typed.
    void chooseShapeTool(ShapeCode tool);
    // Stores the printed size in the design and nothing more; the pixel size is independent of it.
    void onSealSizeMmChanged();
    // Besides storing the size, resizes the seal's bitmap and the preview's scroll range, which
    // have to agree with it.
    void onSealSizePxChanged();
    void onPolygonSidesChanged();
    // Switches both fields with their labels and arrows, six controls, so that none is left behind
    // alone.
    void setRadiusControlsVisible(bool visible);
    // Called for every movement over the view; the outline is reported as changed on release, not
    // here.
    void onContourViewMouseMoved(int x, int y);
    void onContourViewMouseReleased(ui::MouseButton button, int x, int y);
    void onRadiusXEditingFinished();
    void onRadiusYEditingFinished();
    void onRadiusXKeyPressed(char key);
    void onRadiusYKeyPressed(char key);
    // The arrows step a radius by 0.1 mm in their direction (+1 or -1).
    void onRadiusXStepped(int direction);
    void onRadiusYStepped(int direction);
    // The page's own object, handed out by reference: callers draw on the same view as the mouse
    // and must not outlive the page.
    [[nodiscard]] ContourShapes& shapes() { return shapes_; }

    // --- frame (shape_page_frame.cpp)
    // Loads the frame picture and shows its preview; an unreadable file
    // throws before anything changes. With `carried` bytes (a picture inside
    // the design) those are the file, not `name`.
    void loadFramePicture(const std::string& name, std::span<const std::uint8_t> carried = {});
    // A cancelled dialog or an empty name leaves the present picture in place.
    void chooseFramePicture();
    // The built-in picture and settings at the stepper's position.
    void onFramePresetStepped();
    void onFrameThicknessStepped(ui::UpDownButton button);

    ui::Label contourViewLabel{owner_, "contourViewLabel", at(Page::Shape, 4, 1, 130, 14),
                               "Макет формы:"};
    // The size of 133 is also the divisor of viewScale in onSealSizePxChanged; change both
    // together or mouse positions no longer match the seal.
    ui::Image contourViewImage{owner_, "contourViewImage", at(Page::Shape, 4, 16, 133, 133), 133,
                               133};
    // The tool buttons share one group, so that choosing a tool releases the one chosen before.
    ui::Button circleToolButton{owner_, "circleToolButton", at(Page::Shape, 142, 16, 24, 24), "",
                                kShapeToolGroup};
    ui::Button ellipseToolButton{owner_, "ellipseToolButton", at(Page::Shape, 142, 42, 24, 24), "",
                                 kShapeToolGroup};
    ui::Button rectangleToolButton{owner_, "rectangleToolButton", at(Page::Shape, 142, 68, 24, 24),
                                   "", kShapeToolGroup};
    ui::Button polygonToolButton{owner_, "polygonToolButton", at(Page::Shape, 142, 94, 24, 24), "",
                                 kShapeToolGroup};
    ui::Button polylineToolButton{owner_, "polylineToolButton", at(Page::Shape, 142, 120, 24, 24),
                                  "", kShapeToolGroup};
    ui::Label sealSizeMmLabel{owner_, "sealSizeMmLabel", at(Page::Shape, 172, 19, 92, 14),
                              "Размер в мм:"};
    // Millimetres, from 20 to 160, starting at 40.
    ui::SpinEdit sealSizeMmSpin{owner_, "sealSizeMmSpin", at(Page::Shape, 266, 16, 56, 20), 20, 160,
                                40};
    ui::Label polygonSidesLabel{owner_, "polygonSidesLabel", at(Page::Shape, 172, 43, 92, 14),
                                "Число сторон:"};
    // Three sides is the least a polygon can have. The value is passed along with mouse and radius
    // input whatever the tool.
    ui::SpinEdit polygonSidesSpin{
        owner_, "polygonSidesSpin", at(Page::Shape, 266, 40, 56, 20), 3, 16, 3};
    ui::Label radiusXLabel{owner_, "radiusXLabel", at(Page::Shape, 172, 69, 92, 14), "Радиус X:"};
    ui::Edit radiusXEdit{owner_, "radiusXEdit", at(Page::Shape, 266, 66, 44, 20)};
    ui::SpinButton radiusXArrows{owner_, "radiusXArrows", at(Page::Shape, 310, 66, 14, 20)};
    ui::Label radiusYLabel{owner_, "radiusYLabel", at(Page::Shape, 172, 93, 92, 14), "Радиус Y:"};
    ui::Edit radiusYEdit{owner_, "radiusYEdit", at(Page::Shape, 266, 90, 44, 20)};
    ui::SpinButton radiusYArrows{owner_, "radiusYArrows", at(Page::Shape, 310, 90, 14, 20)};
    ui::Label sealSizePxLabel{owner_, "sealSizePxLabel", at(Page::Shape, 172, 143, 92, 14),
                              "Размер в пикс.:"};
    // Hidden by the constructor. The starting value of 768 is also the seal's side that sealOnPage
    // reckons with when it works out the printed size.
    ui::SpinEdit sealSizePxSpin{
        owner_, "sealSizePxSpin", at(Page::Shape, 266, 140, 56, 20), 150, 2000, 768};
    ui::Label frameHeadingLabel{owner_, "frameHeadingLabel", at(Page::Shape, 332, 1, 60, 14),
                                "Рамка:"};
    ui::Image framePreviewImage{owner_, "framePreviewImage", at(Page::Shape, 332, 16, 60, 39), 60,
                                39};
    // Positions count from 1 and serve twice: position 3 loads r3.bmp and takes kFramePresets[2].
    // The upper limit has to equal the number of presets, or the lookup would run past the array.
    ui::UpDown framePresetStepper{
        owner_, "framePresetStepper", at(Page::Shape, 394, 16, 16, 39), 1, 4, 1};
    ui::Button frameLoadButton{owner_, "frameLoadButton", at(Page::Shape, 414, 16, 86, 22),
                               "Загрузить"};
    ui::Label framePictureCountLabel{owner_, "framePictureCountLabel",
                                     at(Page::Shape, 332, 62, 110, 14), "Кол-во картинок:"};
    ui::SpinEdit framePictureCountSpin{
        owner_, "framePictureCountSpin", at(Page::Shape, 444, 59, 56, 20), 1, 1000, 10};
    ui::Label frameThicknessLabel{owner_, "frameThicknessLabel", at(Page::Shape, 332, 83, 168, 14),
                                  "Толщина рамки в мм:"};
    // The thickness is read from this text, so a typed value counts even if the arrows were never
    // used.
    ui::Edit frameThicknessEdit{owner_, "frameThicknessEdit", at(Page::Shape, 332, 98, 52, 20),
                                "1"};
    // A preset sets the position to its tenths, 15 for 1.5 mm, with room for negative positions
    // although the text itself stops at 0.
    ui::UpDown frameThicknessStepper{
        owner_, "frameThicknessStepper", at(Page::Shape, 384, 98, 16, 20), -10000, 10000, 10};
    ui::CheckBox frameOutwardCheck{owner_, "frameOutwardCheck", at(Page::Shape, 332, 122, 168, 18),
                                   "Выпуклость"};
    // Hidden at first along with frameBySideLengthCheck; both appear with the tools whose figures
    // have corners.
    ui::CheckBox frameMitredCheck{owner_, "frameMitredCheck", at(Page::Shape, 332, 142, 168, 18),
                                  "Равномерность", true};
    ui::CheckBox frameBySideLengthCheck{owner_, "frameBySideLengthCheck",
                                        at(Page::Shape, 332, 162, 168, 18), "Распр-ние по стороне"};

private:
    [[nodiscard]] RadiusEntry radiusEntry();
    // The outline may have changed: the seal follows it.
    void outlineChanged();

    // Declared after contourViewImage, to which it is bound, and before contourEditor_, which is
    // bound to it. Members are built in this order and destroyed in reverse, so moving either line
    // would leave one holding an unbuilt object.
    ContourShapes shapes_;
    ContourEditor contourEditor_;
};

} // namespace orvello
