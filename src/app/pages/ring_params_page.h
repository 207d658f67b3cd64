/*
 * Lays out the controls for per-ring settings as a table of three rows with options for all rings
 * beneath it. Values pass between the controls and the ring table through storeRingParamRows and
 * showRingParamRows, while pageRingParams changes which records the rows stand for. Number fields
 * are tied to their steppers by NumericPair members; star fields go through onRingStarStepped
 * instead. The controls are public, and ShapePage shows or hides two of the check boxes when the
 * outline tool changes.
 */
#pragma once

#include "app/window_page.h"
#include "design/line_pages.h"
#include "design/numeric_pairs.h"
#include "platform/controls/button_controls.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"

#include <array>

namespace orvello {

// The "Параметры строк" page: per ring record its star, inversion, underline,
// indents and angle, three records at a time, and the layout options of all
// rings.
class RingParamsPage : public WindowPage {
public:
    // The controls and pairs are built by their own initialisers, in order of declaration, before
    // the constructor's body runs, so the body may use them all.
    explicit RingParamsPage(MainWindow& window);
    void bindHandlers();

    // Rows to the ring table and back, for the records the page shows.
    void storeRingParamRows();
    // Overwrites what the rows hold, so edits that are to survive have to go through
    // storeRingParamRows first.
    void showRingParamRows();
    // One record back (-1) or forward (+1).
    void pageRingParams(int step);
    // The star stepper of row 1..3 moved: its field shows the symbol.
    void onRingStarStepped(int row);
    [[nodiscard]] RingParamRows ringParamRows();

    // The columns start at fixed x positions: number 4, star 28, inversion 84, underline 150,
    // indents 240 and 324, angle 408. A column moved here has to be moved in the three rows below
    // as well.
    ui::Label ringParamsNumberColumnLabel{owner_, "ringParamsNumberColumnLabel",
                                          at(Page::RingParams, 4, 2, 22, 14), "№"};
    ui::Label ringStarColumnLabel{owner_, "ringStarColumnLabel",
                                  at(Page::RingParams, 28, 2, 56, 14), "Звезда"};
    ui::Label ringInvertedColumnLabel{owner_, "ringInvertedColumnLabel",
                                      at(Page::RingParams, 84, 2, 62, 14), "Инверсия"};
    ui::Label ringUnderlineColumnLabel{owner_, "ringUnderlineColumnLabel",
                                       at(Page::RingParams, 150, 2, 88, 14), "Толщина линии"};
    // The heading is too long for one line of its column, so its second half is a label of its
    // own, 13 lower at y 15.
    ui::Label ringUnderlineColumnLine2Label{owner_, "ringUnderlineColumnLine2Label",
                                            at(Page::RingParams, 150, 15, 88, 14), "подчёркивания"};
    ui::Label ringIndentAboveColumnLabel{owner_, "ringIndentAboveColumnLabel",
                                         at(Page::RingParams, 240, 2, 84, 14), "Отступ сверху"};
    ui::Label ringIndentBelowColumnLabel{owner_, "ringIndentBelowColumnLabel",
                                         at(Page::RingParams, 324, 2, 84, 14), "Отступ снизу"};
    ui::Label ringAngleColumnLabel{owner_, "ringAngleColumnLabel",
                                   at(Page::RingParams, 408, 2, 92, 14), "Угол поворота"};
    // Rows are 22 apart: fields stand at y 32, 54 and 76, and the number labels 3 lower, at 35, 57
    // and 79. The numbers get no text here because they depend on which records are shown.
    ui::Label ringParamsNumber1Label{owner_, "ringParamsNumber1Label",
                                     at(Page::RingParams, 4, 35, 22, 14)};
    ui::Label ringParamsNumber2Label{owner_, "ringParamsNumber2Label",
                                     at(Page::RingParams, 4, 57, 22, 14)};
    ui::Label ringParamsNumber3Label{owner_, "ringParamsNumber3Label",
                                     at(Page::RingParams, 4, 79, 22, 14)};
    // Holds a symbol while its stepper holds a position, so no NumericPair can join the two; that
    // is why the star fields are absent from the pairs below.
    ui::Edit ringStar1Edit{owner_, "ringStar1Edit", at(Page::RingParams, 28, 32, 28, 20), "*"};
    ui::Edit ringStar2Edit{owner_, "ringStar2Edit", at(Page::RingParams, 28, 54, 28, 20), "*"};
    ui::Edit ringStar3Edit{owner_, "ringStar3Edit", at(Page::RingParams, 28, 76, 28, 20), "*"};
    // Positions run from 1 to 17 and start at 1. A move reaches the field through
    // onRingStarStepped with this row's number, 1; a wrong row would change another ring's symbol.
    ui::UpDown ringStar1Stepper{
        owner_, "ringStar1Stepper", at(Page::RingParams, 56, 32, 16, 20), 1, 17, 1};
    ui::UpDown ringStar2Stepper{
        owner_, "ringStar2Stepper", at(Page::RingParams, 56, 54, 16, 20), 1, 17, 1};
    ui::UpDown ringStar3Stepper{
        owner_, "ringStar3Stepper", at(Page::RingParams, 56, 76, 16, 20), 1, 17, 1};
    // Needs no caption, since the column heading names it. At y 34 the 16-high box is centred on
    // the 20-high fields of its row, which start at 32.
    ui::CheckBox ringInverted1Check{owner_, "ringInverted1Check",
                                    at(Page::RingParams, 104, 34, 16, 16)};
    ui::CheckBox ringInverted2Check{owner_, "ringInverted2Check",
                                    at(Page::RingParams, 104, 56, 16, 16)};
    ui::CheckBox ringInverted3Check{owner_, "ringInverted3Check",
                                    at(Page::RingParams, 104, 78, 16, 16)};
    // The text is the value itself, while the stepper counts in tenths: 0.5 here is position 5
    // there.
    ui::Edit ringUnderline1Edit{owner_, "ringUnderline1Edit", at(Page::RingParams, 150, 32, 56, 20),
                                "0"};
    ui::Edit ringUnderline2Edit{owner_, "ringUnderline2Edit", at(Page::RingParams, 150, 54, 56, 20),
                                "0"};
    ui::Edit ringUnderline3Edit{owner_, "ringUnderline3Edit", at(Page::RingParams, 150, 76, 56, 20),
                                "0"};
    // Tenths from 0 to 1000, so the field runs from 0 to 100.0. Its x is the field's left edge
    // plus its width, 150 + 56 = 206, and the other steppers join their fields by the same sum;
    // widening a field means moving its stepper.
    ui::UpDown ringUnderline1Stepper{
        owner_, "ringUnderline1Stepper", at(Page::RingParams, 206, 32, 16, 20), 0, 1000, 0};
    ui::UpDown ringUnderline2Stepper{
        owner_, "ringUnderline2Stepper", at(Page::RingParams, 206, 54, 16, 20), 0, 1000, 0};
    ui::UpDown ringUnderline3Stepper{
        owner_, "ringUnderline3Stepper", at(Page::RingParams, 206, 76, 16, 20), 0, 1000, 0};
    ui::Edit ringIndentAbove1Edit{owner_, "ringIndentAbove1Edit",
                                  at(Page::RingParams, 240, 32, 56, 20)};
    ui::Edit ringIndentAbove2Edit{owner_, "ringIndentAbove2Edit",
                                  at(Page::RingParams, 240, 54, 56, 20), "0"};
    ui::Edit ringIndentAbove3Edit{owner_, "ringIndentAbove3Edit",
                                  at(Page::RingParams, 240, 76, 56, 20), "0"};
    // The first row starts at position 2, which is 0.2 in tenths, where the second and third rows
    // start at 0.
    ui::UpDown ringIndentAbove1Stepper{
        owner_, "ringIndentAbove1Stepper", at(Page::RingParams, 296, 32, 16, 20), 0, 1000, 2};
    ui::UpDown ringIndentAbove2Stepper{
        owner_, "ringIndentAbove2Stepper", at(Page::RingParams, 296, 54, 16, 20), 0, 1000, 0};
    ui::UpDown ringIndentAbove3Stepper{
        owner_, "ringIndentAbove3Stepper", at(Page::RingParams, 296, 76, 16, 20), 0, 1000, 0};
    ui::Edit ringIndentBelow1Edit{owner_, "ringIndentBelow1Edit",
                                  at(Page::RingParams, 324, 32, 56, 20)};
    ui::Edit ringIndentBelow2Edit{owner_, "ringIndentBelow2Edit",
                                  at(Page::RingParams, 324, 54, 56, 20)};
    ui::Edit ringIndentBelow3Edit{owner_, "ringIndentBelow3Edit",
                                  at(Page::RingParams, 324, 76, 56, 20)};
    // Uses the same scale as the indent above: position 25 stands for 2.5, and no negative indent
    // can be stepped to.
    ui::UpDown ringIndentBelow1Stepper{
        owner_, "ringIndentBelow1Stepper", at(Page::RingParams, 380, 32, 16, 20), 0, 1000, 0};
    ui::UpDown ringIndentBelow2Stepper{
        owner_, "ringIndentBelow2Stepper", at(Page::RingParams, 380, 54, 16, 20), 0, 1000, 0};
    ui::UpDown ringIndentBelow3Stepper{
        owner_, "ringIndentBelow3Stepper", at(Page::RingParams, 380, 76, 16, 20), 0, 1000, 0};
    ui::Edit ringAngle1Edit{owner_, "ringAngle1Edit", at(Page::RingParams, 408, 32, 50, 20), "0"};
    ui::Edit ringAngle2Edit{owner_, "ringAngle2Edit", at(Page::RingParams, 408, 54, 50, 20), "0"};
    ui::Edit ringAngle3Edit{owner_, "ringAngle3Edit", at(Page::RingParams, 408, 76, 50, 20), "0"};
    // A full turn either way. Angles are whole numbers, so the position is the angle: 45 means 45
    // here, where a tenths pair would read it as 4.5.
    ui::UpDown ringAngle1Stepper{
        owner_, "ringAngle1Stepper", at(Page::RingParams, 458, 32, 16, 20), -360, 360, 0};
    ui::UpDown ringAngle2Stepper{
        owner_, "ringAngle2Stepper", at(Page::RingParams, 458, 54, 16, 20), -360, 360, 0};
    ui::UpDown ringAngle3Stepper{
        owner_, "ringAngle3Stepper", at(Page::RingParams, 458, 76, 16, 20), -360, 360, 0};
    // A step of pageRingParams is one record and not a screenful, so two of the three rows stay in
    // view: records 1 to 3 become 2 to 4 and the user keeps their place.
    ui::Button ringParamsBackButton{owner_, "ringParamsBackButton",
                                    at(Page::RingParams, 456, 102, 20, 20), "◀"};
    ui::Button ringParamsForwardButton{owner_, "ringParamsForwardButton",
                                       at(Page::RingParams, 478, 102, 20, 20), "▶"};
    // From here down the controls stand outside the table: they have no row number and hold for
    // all rings at once.
    ui::CheckBox ringAutoDistributeCheck{owner_, "ringAutoDistributeCheck",
                                         at(Page::RingParams, 4, 104, 170, 18), "Автораспределение",
                                         true};
    ui::CheckBox ringMinBandHeightCheck{owner_, "ringMinBandHeightCheck",
                                        at(Page::RingParams, 4, 124, 170, 18),
                                        "Минимальный отступ"};
    ui::Label ringLetterSpacingLabel{owner_, "ringLetterSpacingLabel",
                                     at(Page::RingParams, 184, 107, 104, 14), "Отступ в строке"};
    ui::Edit ringLetterSpacingEdit{owner_, "ringLetterSpacingEdit",
                                   at(Page::RingParams, 290, 104, 44, 20)};
    // Tenths from 0 to 100, so up to 10.0, starting at 1, which is 0.1.
    ui::UpDown ringLetterSpacingStepper{
        owner_, "ringLetterSpacingStepper", at(Page::RingParams, 334, 104, 16, 20), 0, 100, 1};
    // ShapePage::chooseShapeTool shows this box for a polyline, polygon or rectangle and hides it
    // for a circle or ellipse, which have no sides to split by. Hiding does not untick it, so a
    // tick alone does not prove that the figure has sides.
    ui::CheckBox ringSplitBySidesCheck{owner_, "ringSplitBySidesCheck",
                                       at(Page::RingParams, 184, 126, 200, 18),
                                       "Разбиение по сторонам"};
    // Shown and hidden together with ringSplitBySidesCheck, as a circle or ellipse has no corners
    // to put a star in.
    ui::CheckBox ringCornerStarsCheck{owner_, "ringCornerStarsCheck",
                                      at(Page::RingParams, 184, 146, 200, 18), "Звёзды в улах",
                                      true};
    ui::CheckBox ringClassicLayoutCheck{owner_, "ringClassicLayoutCheck",
                                        at(Page::RingParams, 4, 146, 170, 18),
                                        "Классическая вёрстка"};
    ui::Label languageLabel{owner_, "languageLabel", at(Page::RingParams, 4, 170, 60, 14), "Язык:"};
    // How small today's layout may set a ring's capitals to make it fit.
    ui::Label ringFloorLabel{owner_, "ringFloorLabel", at(Page::RingParams, 184, 169, 104, 14),
                             "Прописные от, мм"};
    // The starting text, written with a comma, and the stepper's starting position 15 both mean
    // 1.5 mm; changing one of them calls for changing the other.
    ui::Edit ringFloorEdit{owner_, "ringFloorEdit", at(Page::RingParams, 290, 166, 44, 20), "1,5"};
    // Tenths of a millimetre from 0 to 100, that is up to 10.0 mm.
    ui::UpDown ringFloorStepper{
        owner_, "ringFloorStepper", at(Page::RingParams, 334, 166, 16, 20), 0, 100, 15};

    // Each field and the stepper beside it: the stepper writes its field and
    // every change of the field sets the stepper.
    NumericPair ringAngle1Pair{ringAngle1Edit, ringAngle1Stepper, PairKind::Integer};
    // Members are built in order of declaration and a pair is given its two controls when built,
    // so the pairs have to stay below the fields and steppers they name.
    NumericPair ringAngle2Pair{ringAngle2Edit, ringAngle2Stepper, PairKind::Integer};
    NumericPair ringAngle3Pair{ringAngle3Edit, ringAngle3Stepper, PairKind::Integer};
    // The kind sets how position and text relate. With Tenths, position 15 is written as 1.5;
    // giving an underline the Integer kind would turn the same position into 15, ten times as
    // thick.
    NumericPair ringUnderline1Pair{ringUnderline1Edit, ringUnderline1Stepper, PairKind::Tenths};
    NumericPair ringUnderline2Pair{ringUnderline2Edit, ringUnderline2Stepper, PairKind::Tenths};
    NumericPair ringUnderline3Pair{ringUnderline3Edit, ringUnderline3Stepper, PairKind::Tenths};
    NumericPair ringIndentAbove1Pair{ringIndentAbove1Edit, ringIndentAbove1Stepper,
                                     PairKind::Tenths};
    NumericPair ringIndentAbove2Pair{ringIndentAbove2Edit, ringIndentAbove2Stepper,
                                     PairKind::Tenths};
    NumericPair ringIndentAbove3Pair{ringIndentAbove3Edit, ringIndentAbove3Stepper,
                                     PairKind::Tenths};
    NumericPair ringIndentBelow1Pair{ringIndentBelow1Edit, ringIndentBelow1Stepper,
                                     PairKind::Tenths};
    NumericPair ringIndentBelow2Pair{ringIndentBelow2Edit, ringIndentBelow2Stepper,
                                     PairKind::Tenths};
    NumericPair ringIndentBelow3Pair{ringIndentBelow3Edit, ringIndentBelow3Stepper,
                                     PairKind::Tenths};
    // The two pairs from here on belong to settings of all rings, the twelve above to table rows.
    NumericPair ringLetterSpacingPair{ringLetterSpacingEdit, ringLetterSpacingStepper,
                                      PairKind::Tenths};
    NumericPair ringFloorPair{ringFloorEdit, ringFloorStepper, PairKind::Tenths};

private:
    // Pointers to the page's own pairs, valid as long as the page lives. The size is the sum of
    // four columns of three rows plus letter spacing and the capitals' floor, 4 * 3 + 2 = 14. A
    // pair added above needs a larger size and an entry of its own; a size raised without the
    // entry would leave a null pointer at the end.
    [[nodiscard]] std::array<const NumericPair*, 14> pairs() const;
};

} // namespace orvello
