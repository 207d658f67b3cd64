/*
 * Declares the centre page as a fixed layout of controls that are also its working state: what the
 * user types stays in them until a store method copies it to the design. The three text rows are
 * views of consecutive table records, and the handlers and row table in the source file tie their
 * controls together. Value fields with a stepper beside them are joined by pairs at the end of the
 * class, which depend on the controls being declared first.
 */
#pragma once

#include "app/window_page.h"
#include "design/line_pages.h"
#include "design/numeric_pairs.h"
#include "platform/controls/button_controls.h"
#include "platform/controls/surface_controls.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"

#include <cstdint>
#include <span>
#include <string>

namespace orvello {

// The "Центр печти" page: the lines across the seal's centre, three at a
// time, the emblem and the inner ring's thickness.
class CentrePage : public WindowPage {
public:
    explicit CentrePage(MainWindow& window);
    void bindHandlers();

    // Rows to the centre table and back, for the records the page shows.
    void storeCentreLineRows();
    // Replaces what the rows hold, so text typed since the last store is lost unless
    // storeCentreLineRows runs first.
    void showCentreLineRows();
    // One record back (-1) or forward (+1).
    void pageCentreLines(int step);
    // Each text field shows its row's font.
    void onCentreFontChanged();
    // Gives pointers to this page's own controls, good only as long as the page lives.
    [[nodiscard]] CentreRows centreRows();

    // Loads the emblem and shows its thumbnail at the brightness in force;
    // an unreadable file throws before anything changes. With `carried`
    // bytes (a picture inside the design) those are the file, not `name`.
    void loadEmblem(const std::string& name, std::span<const std::uint8_t> carried = {});
    // Asks for a picture file; a cancelled dialog or an empty name leaves the emblem as it is.
    void chooseEmblem();

    // Positions are left, top, width and height on the page. The column headings stand at 15, and
    // the three rows follow at 29, 50 and 71, a step of 21 that a further control in a row has to
    // keep.
    ui::Label centreHeadingLabel{owner_, "centreHeadingLabel", at(Page::Centre, 4, 1, 60, 14),
                                 "Строки:"};
    ui::Label centreNumberColumnLabel{owner_, "centreNumberColumnLabel",
                                      at(Page::Centre, 4, 15, 18, 14), "№"};
    ui::Label centreTextColumnLabel{owner_, "centreTextColumnLabel",
                                    at(Page::Centre, 24, 15, 90, 14), "Текст:"};
    ui::Label centreFontColumnLabel{owner_, "centreFontColumnLabel",
                                    at(Page::Centre, 126, 15, 78, 14), "Шрифт:"};
    ui::Label centreSizeColumnLabel{owner_, "centreSizeColumnLabel",
                                    at(Page::Centre, 206, 15, 46, 14), "Размер:"};
    ui::Label centreBoldColumnLabel{owner_, "centreBoldColumnLabel",
                                    at(Page::Centre, 252, 15, 32, 14), "Bold:"};
    ui::Label centreItalicColumnLabel{owner_, "centreItalicColumnLabel",
                                      at(Page::Centre, 284, 15, 34, 14), "Italic:"};
    // Spans the field and its stepper together: 46 + 16 = 62.
    ui::Label centreIndentColumnLabel{owner_, "centreIndentColumnLabel",
                                      at(Page::Centre, 320, 15, 62, 14), "Отступ:"};
    // The number labels start without a caption because their rows can stand for different
    // records. They sit 3 below the row's top, which centres a height of 14 in the fields' 20.
    ui::Label centreNumber1Label{owner_, "centreNumber1Label", at(Page::Centre, 4, 32, 20, 14)};
    ui::Label centreNumber2Label{owner_, "centreNumber2Label", at(Page::Centre, 4, 53, 20, 14)};
    ui::Label centreNumber3Label{owner_, "centreNumber3Label", at(Page::Centre, 4, 74, 20, 14)};
    ui::Edit centreText1Edit{owner_, "centreText1Edit", at(Page::Centre, 24, 29, 100, 20)};
    ui::Edit centreText2Edit{owner_, "centreText2Edit", at(Page::Centre, 24, 50, 100, 20)};
    ui::Edit centreText3Edit{owner_, "centreText3Edit", at(Page::Centre, 24, 71, 100, 20)};
    // Choosing a font here also changes how the text fields look, through onCentreFontChanged.
    ui::ComboBox centreFont1Combo{owner_, "centreFont1Combo", at(Page::Centre, 126, 29, 78, 20)};
    ui::ComboBox centreFont2Combo{owner_, "centreFont2Combo", at(Page::Centre, 126, 50, 78, 20)};
    ui::ComboBox centreFont3Combo{owner_, "centreFont3Combo", at(Page::Centre, 126, 71, 78, 20)};
    // The sizes come from one shared helper, so the three rows are set up alike.
    ui::SpinEdit centreSize1Spin =
        fontSize(owner_, "centreSize1Spin", at(Page::Centre, 206, 29, 44, 20));
    ui::SpinEdit centreSize2Spin =
        fontSize(owner_, "centreSize2Spin", at(Page::Centre, 206, 50, 44, 20));
    ui::SpinEdit centreSize3Spin =
        fontSize(owner_, "centreSize3Spin", at(Page::Centre, 206, 71, 44, 20));
    // The boxes carry no caption of their own; the Bold and Italic headings above name the
    // columns. A height of 16 in a row of 20 puts them 2 below the row's top.
    ui::CheckBox centreBold1Check{owner_, "centreBold1Check", at(Page::Centre, 258, 31, 16, 16)};
    ui::CheckBox centreItalic1Check{owner_, "centreItalic1Check",
                                    at(Page::Centre, 292, 31, 16, 16)};
    ui::CheckBox centreBold2Check{owner_, "centreBold2Check", at(Page::Centre, 258, 52, 16, 16)};
    ui::CheckBox centreItalic2Check{owner_, "centreItalic2Check",
                                    at(Page::Centre, 292, 52, 16, 16)};
    ui::CheckBox centreBold3Check{owner_, "centreBold3Check", at(Page::Centre, 258, 73, 16, 16)};
    ui::CheckBox centreItalic3Check{owner_, "centreItalic3Check",
                                    at(Page::Centre, 292, 73, 16, 16)};
    // The starting text agrees with the stepper's starting position of 0; change the two together.
    ui::Edit centreIndent1Edit{owner_, "centreIndent1Edit", at(Page::Centre, 320, 29, 46, 20), "0"};
    ui::Edit centreIndent2Edit{owner_, "centreIndent2Edit", at(Page::Centre, 320, 50, 46, 20), "0"};
    ui::Edit centreIndent3Edit{owner_, "centreIndent3Edit", at(Page::Centre, 320, 71, 46, 20), "0"};
    // Indents run from 0 to 1000 and cannot go negative, unlike the emblem's offsets. The stepper
    // starts where its field ends, at 320 + 46 = 366.
    ui::UpDown centreIndent1Stepper{
        owner_, "centreIndent1Stepper", at(Page::Centre, 366, 29, 16, 20), 0, 1000, 0};
    ui::UpDown centreIndent2Stepper{
        owner_, "centreIndent2Stepper", at(Page::Centre, 366, 50, 16, 20), 0, 1000, 0};
    ui::UpDown centreIndent3Stepper{
        owner_, "centreIndent3Stepper", at(Page::Centre, 366, 71, 16, 20), 0, 1000, 0};
    // Moves by one record, not by a screenful: with three rows shown, a single step keeps two of
    // the records in view.
    ui::Button centreBackButton{owner_, "centreBackButton", at(Page::Centre, 320, 94, 20, 20), "◀"};
    ui::Button centreForwardButton{owner_, "centreForwardButton", at(Page::Centre, 342, 94, 20, 20),
                                   "▶"};
    // The picture is 89 by 89, the same as the control. loadEmblem fills it with loops from 0 to
    // 88 and a progress total worked out from that size, so a new size has to be changed there
    // too.
    ui::Image emblemThumbnailImage{owner_, "emblemThumbnailImage", at(Page::Centre, 404, 1, 89, 89),
                                   89, 89};
    ui::Button emblemLoadButton{owner_, "emblemLoadButton", at(Page::Centre, 386, 94, 114, 22),
                                "Загрузить картинку"};
    ui::Label emblemBrightnessLabel{owner_, "emblemBrightnessLabel",
                                    at(Page::Centre, 4, 124, 72, 14), "Яркость:"};
    // loadEmblem subtracts the position from 384 to get its black-and-white threshold. The ends
    // therefore give 768 and 1, and the middle gives 384; moving towards 383 lowers the threshold,
    // so fewer pixels turn black and the thumbnail gets lighter.
    ui::TrackBar emblemBrightnessSlider{owner_,
                                        "emblemBrightnessSlider",
                                        at(Page::Centre, 76, 120, 156, 22),
                                        ui::Orientation::Horizontal,
                                        -384,
                                        383,
                                        0};
    ui::Label emblemScaleLabel{owner_, "emblemScaleLabel", at(Page::Centre, 4, 150, 82, 14),
                               "Размеры в %:"};
    ui::Label emblemScaleXLabel{owner_, "emblemScaleXLabel", at(Page::Centre, 88, 150, 14, 14),
                                "X:"};
    // Width and height have separate percentages, both starting at 90. The lower limit of 1 keeps
    // a scale of zero from being chosen.
    ui::SpinEdit emblemScaleXSpin{
        owner_, "emblemScaleXSpin", at(Page::Centre, 102, 147, 52, 20), 1, 1000, 90};
    ui::Label emblemScaleYLabel{owner_, "emblemScaleYLabel", at(Page::Centre, 160, 150, 14, 14),
                                "Y:"};
    ui::SpinEdit emblemScaleYSpin{
        owner_, "emblemScaleYSpin", at(Page::Centre, 174, 147, 52, 20), 1, 1000, 90};
    ui::Label emblemOffsetLabel{owner_, "emblemOffsetLabel", at(Page::Centre, 4, 176, 48, 14),
                                "Центр:"};
    ui::Label emblemOffsetXLabel{owner_, "emblemOffsetXLabel", at(Page::Centre, 52, 176, 32, 14),
                                 "по X"};
    ui::Edit emblemOffsetXEdit{owner_, "emblemOffsetXEdit", at(Page::Centre, 84, 173, 44, 20), "0"};
    // The range lies evenly around 0, so the emblem can be moved to either side of its starting
    // place.
    ui::UpDown emblemOffsetXStepper{
        owner_, "emblemOffsetXStepper", at(Page::Centre, 128, 173, 16, 20), -1000, 1000, 0};
    ui::Label emblemOffsetYLabel{owner_, "emblemOffsetYLabel", at(Page::Centre, 150, 176, 32, 14),
                                 "по Y"};
    ui::Edit emblemOffsetYEdit{owner_, "emblemOffsetYEdit", at(Page::Centre, 182, 173, 44, 20),
                               "0"};
    ui::UpDown emblemOffsetYStepper{
        owner_, "emblemOffsetYStepper", at(Page::Centre, 226, 173, 16, 20), -1000, 1000, 0};
    ui::Label innerRingThicknessLabel{owner_, "innerRingThicknessLabel",
                                      at(Page::Centre, 248, 124, 106, 14), "Толщина обвода:"};
    ui::Edit innerRingThicknessEdit{owner_, "innerRingThicknessEdit",
                                    at(Page::Centre, 354, 121, 40, 20)};
    // Starts at 2, not 0, and its field is given no starting text, unlike the other paired fields
    // on this page.
    ui::UpDown innerRingThicknessStepper{
        owner_, "innerRingThicknessStepper", at(Page::Centre, 394, 121, 16, 20), 0, 100, 2};
    // The emblem and its automatic sizing are on from the start, while halftone is off until it is
    // ticked.
    ui::CheckBox emblemEnabledCheck{owner_, "emblemEnabledCheck",
                                    at(Page::Centre, 248, 148, 170, 18), "Картинка в центре", true};
    ui::CheckBox emblemAutosizeCheck{owner_, "emblemAutosizeCheck",
                                     at(Page::Centre, 248, 170, 170, 18), "Авторазмер", true};
    ui::CheckBox emblemHalftoneCheck{owner_, "emblemHalftoneCheck",
                                     at(Page::Centre, 420, 148, 80, 18), "Полутона"};

    // Members are built in the order they are declared, so standing after the controls lets each
    // pair receive a finished field and stepper. A pair does its work only once bindHandlers has
    // called bind on it; a new one must be added to the list there as well.
    NumericPair centreIndent1Pair{centreIndent1Edit, centreIndent1Stepper, PairKind::Tenths};
    NumericPair centreIndent2Pair{centreIndent2Edit, centreIndent2Stepper, PairKind::Tenths};
    NumericPair centreIndent3Pair{centreIndent3Edit, centreIndent3Stepper, PairKind::Tenths};
    NumericPair emblemOffsetXPair{emblemOffsetXEdit, emblemOffsetXStepper, PairKind::Tenths};
    NumericPair emblemOffsetYPair{emblemOffsetYEdit, emblemOffsetYStepper, PairKind::Tenths};
    NumericPair innerRingThicknessPair{innerRingThicknessEdit, innerRingThicknessStepper,
                                       PairKind::Tenths};
};

} // namespace orvello
