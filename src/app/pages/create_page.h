#pragma once

#include "app/design_history.h"
#include "app/window_page.h"
#include "finish/finishing_state.h"
#include "finish/finishing_steps.h"
#include "platform/bitmap.h"
#include "platform/controls/button_controls.h"
#include "platform/controls/surface_controls.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"

#include <cstdint>

namespace orvello {

// The "Создание и редактирование" page: Create and the seal's preview, then
// what is done to the seal itself: ink colour, rotation, ageing, printing.
class CreatePage : public WindowPage {
public:
    // The sliders (and the ink they set) at `ink`.
    void showInk(Colour ink);
    explicit CreatePage(MainWindow& window);
    void bindHandlers();

    // --- Create, preview, zoom and undo (create_page.cpp)
    // Renders the design as the pages hold it. A field that is not a number
    // refuses the whole Create: the seal, its ring depth and the preview stay.
    void createSeal();
    void refreshPreview();
    void toggleZoom();
    void onPreviewScrolled();

    // --- finishing (create_page_finishing.cpp)
    void onInkColourChanged();
    void recolourSeal();
    void rotateSeal();
    // The direction pad: the chords lean towards (dx, dy), each -1, 0 or 1.
    void setChordBias(std::int16_t dx, std::int16_t dy);
    void smudgeSeal();
    void scratchSeal();
    void autoAgeSeal();
    void hollowSeal();
    void moveSheetCross();
    // The seal moved on the A4 sheet by whole millimetres, as the arrow keys
    // move it.
    void moveSheetPlacement(int dxMm, int dyMm);
    void onSheetPlacementMouseReleased(int x, int y);
    void printSeal();
    // What a step is called in the list and the Edit menu.
    [[nodiscard]] static ChangeName stepName(const FinishingStep& step);
    // The finishing steps, one line each, in the list.
    void showFinishingSteps();
    // Drops step i and draws the seal again without it.
    void removeFinishingStep(int i);

    ui::Button createButton{owner_, "createButton", at(Page::Create, 4, 2, 90, 22), "Создать"};
    ui::Button zoomButton{owner_, "zoomButton", at(Page::Create, 98, 3, 20, 20), "+"};
    ui::Button undoButton{owner_, "undoButton", at(Page::Create, 122, 3, 48, 20), "Undo"};
    ui::ScrollBar previewXScrollBar{owner_,
                                    "previewXScrollBar",
                                    at(Page::Create, 4, 27, 150, 15),
                                    ui::Orientation::Horizontal,
                                    0,
                                    617,
                                    0};
    ui::Image previewImage{owner_, "previewImage", at(Page::Create, 4, 43, 150, 150), 150, 150};
    ui::ScrollBar previewYScrollBar{owner_,
                                    "previewYScrollBar",
                                    at(Page::Create, 155, 43, 15, 150),
                                    ui::Orientation::Vertical,
                                    0,
                                    617,
                                    0};
    ui::Label inkRedLabel{owner_, "inkRedLabel", at(Page::Create, 182, 2, 20, 14), "R:"};
    ui::Label inkGreenLabel{owner_, "inkGreenLabel", at(Page::Create, 206, 2, 20, 14), "G:"};
    ui::Label inkBlueLabel{owner_, "inkBlueLabel", at(Page::Create, 230, 2, 20, 14), "B:"};
    ui::TrackBar inkRedSlider{owner_,
                              "inkRedSlider",
                              at(Page::Create, 178, 16, 22, 110),
                              ui::Orientation::Vertical,
                              0,
                              252,
                              0};
    ui::TrackBar inkGreenSlider{owner_,
                                "inkGreenSlider",
                                at(Page::Create, 202, 16, 22, 110),
                                ui::Orientation::Vertical,
                                0,
                                252,
                                0};
    ui::TrackBar inkBlueSlider{owner_,
                               "inkBlueSlider",
                               at(Page::Create, 226, 16, 22, 110),
                               ui::Orientation::Vertical,
                               0,
                               254,
                               0};
    ui::Shape inkSwatchShape{owner_, "inkSwatchShape", at(Page::Create, 204, 130, 17, 17), true};
    ui::Button recolourButton{owner_, "recolourButton", at(Page::Create, 178, 152, 70, 22), "Цвет"};
    ui::Label rotationAngleLabel{owner_, "rotationAngleLabel", at(Page::Create, 256, 1, 100, 14),
                                 "Угол поворота"};
    ui::SpinEdit rotationAngleSpin{
        owner_, "rotationAngleSpin", at(Page::Create, 256, 16, 58, 20), -360, 360, 0};
    ui::Button rotateButton{owner_, "rotateButton", at(Page::Create, 318, 15, 84, 22), "Повернуть"};
    ui::Label ageingHeadingLabel{owner_, "ageingHeadingLabel", at(Page::Create, 256, 44, 146, 14),
                                 "Редактирование:"};
    ui::Button chordBiasUpLeftButton{owner_, "chordBiasUpLeftButton",
                                     at(Page::Create, 256, 60, 18, 18), "↖", kChordBiasGroup};
    ui::Button chordBiasUpButton{owner_, "chordBiasUpButton", at(Page::Create, 274, 60, 18, 18),
                                 "↑", kChordBiasGroup};
    ui::Button chordBiasUpRightButton{owner_, "chordBiasUpRightButton",
                                      at(Page::Create, 292, 60, 18, 18), "↗", kChordBiasGroup};
    ui::Button chordBiasLeftButton{owner_, "chordBiasLeftButton", at(Page::Create, 256, 78, 18, 18),
                                   "←", kChordBiasGroup};
    ui::Button chordBiasNoneButton{owner_, "chordBiasNoneButton", at(Page::Create, 274, 78, 18, 18),
                                   "·", kChordBiasGroup};
    ui::Button chordBiasRightButton{owner_, "chordBiasRightButton",
                                    at(Page::Create, 292, 78, 18, 18), "→", kChordBiasGroup};
    ui::Button chordBiasDownLeftButton{owner_, "chordBiasDownLeftButton",
                                       at(Page::Create, 256, 96, 18, 18), "↙", kChordBiasGroup};
    ui::Button chordBiasDownButton{owner_, "chordBiasDownButton", at(Page::Create, 274, 96, 18, 18),
                                   "↓", kChordBiasGroup};
    ui::Button chordBiasDownRightButton{owner_, "chordBiasDownRightButton",
                                        at(Page::Create, 292, 96, 18, 18), "↘", kChordBiasGroup};
    ui::Label chordCountLabel{owner_, "chordCountLabel", at(Page::Create, 316, 60, 88, 14),
                              "Кол-во линий:"};
    ui::SpinEdit chordCountSpin{
        owner_, "chordCountSpin", at(Page::Create, 316, 75, 60, 20), 1, 5000, 300};
    ui::Label ageingToleranceLabel{owner_, "ageingToleranceLabel",
                                   at(Page::Create, 316, 99, 46, 14), "Допуск:"};
    ui::SpinEdit ageingToleranceSpin{
        owner_, "ageingToleranceSpin", at(Page::Create, 362, 96, 40, 20), 1, 9, 3};
    ui::Button smudgeButton{owner_, "smudgeButton", at(Page::Create, 256, 122, 72, 22),
                            "Размазать"};
    ui::Button scratchButton{owner_, "scratchButton", at(Page::Create, 330, 122, 74, 22),
                             "Неточность"};
    ui::Button autoAgeButton{owner_, "autoAgeButton", at(Page::Create, 256, 146, 72, 22), "Авто"};
    ui::Button hollowButton{owner_, "hollowButton", at(Page::Create, 330, 146, 74, 22),
                            "Испортить"};
    ui::Label sheetPlacementLabel{owner_, "sheetPlacementLabel", at(Page::Create, 410, 1, 92, 14),
                                  "Расположение:"};
    ui::Panel sheetPlacementPanel{owner_, "sheetPlacementPanel", at(Page::Create, 420, 17, 63, 82),
                                  "Лист A4"};
    ui::Shape sheetCrossVerticalShape{owner_, "sheetCrossVerticalShape",
                                      at(Page::Create, 45, 65, 1, 9)};
    ui::Shape sheetCrossHorizontalShape{owner_, "sheetCrossHorizontalShape",
                                        at(Page::Create, 41, 69, 9, 1)};
    ui::Button printButton{owner_, "printButton", at(Page::Create, 410, 104, 90, 22),
                           "Распечатать"};
    ui::StepList finishingStepsList{owner_, "finishingStepsList",
                                    at(Page::Create, 410, 130, 90, 66)};

    FinishingState finishing;
    std::uint8_t zoomOn = 0;

private:
    // Records the step with the generator as it is, does it to the seal and
    // shows the result.
    void finish(FinishingStep step);
    // Done from the state `before`, which undo gives back.
    void finish(FinishingStep step, DesignState before);
    // The ink the seal shows now: the last recolouring's, else the one it
    // was drawn in.
    [[nodiscard]] Colour inkInEffect() const;
    // A step of the kind with the page's settings as they are.
    [[nodiscard]] FinishingStep stepFromPage(FinishingKind kind) const;
    [[nodiscard]] FinishingTools finishingTools();
    void bindChordBiasPad();
    // The created seal as finely as it prints.
    [[nodiscard]] Bitmap sealToPrint();

    Bitmap spareSeal_;         // Create draws here and swaps it in once the seal is whole
    Colour drawnInk_ = kBlack; // the ink the last Create drew in
};

} // namespace orvello
