/*
 * Builds the whole main window as one object: the helpers at the top give places and font size
 * spins, and the struct holds the controls as plain members whose initializers carry their
 * settings. Each member passes this as its owner, which works because the ControlRegistry base is
 * complete before the first member is built. The constructor body then runs last and adjusts what
 * the initializers leave open. Other window code reads and changes the members directly by name,
 * as gatherDesign and createSeal do. Places are fixed pixel numbers, so moving one control does
 * not move its neighbours.
 */
#pragma once

#include "design/lines.h"
#include "platform/controls/button_controls.h"
#include "platform/controls/surface_controls.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"

namespace orvello {

// Tab pages of the main window, in tab order.
enum class Page : int {
    // These numbers are also the first argument of the at() calls below and the order of the
    // captions given to pageTabs. All three must agree: a page inserted between Centre and Shape
    // would make Shape 4 and Create 5, and each at(3, ...) and at(4, ...) would have to move up by
    // one with them.
    RingLines = 0,
    RingParams = 1,
    Centre = 2,
    Shape = 3,
    Create = 4,
};
// The page's tab index: +Page::Create.
constexpr int operator+(Page page) {
    return static_cast<int>(page);
}

// The heights split the window without a gap: the banner takes rows 0 to 88, the notebook 338 - 89
// - 19 = 230 rows from 89 to 318, and the status bar starts at 319. A change to one of them is
// absorbed by the notebook, while the controls on its pages keep their fixed places and may no
// longer fit.
inline constexpr int kClientWidth = 504;
inline constexpr int kClientHeight = 338;
inline constexpr int kBannerHeight = 89;
inline constexpr int kStatusHeight = 19;

// Group indices of the button groups.
inline constexpr int kShapeGroup = 1;
// Must differ from kShapeGroup, because equal numbers would put the shape tools of page 3 and the
// direction pad of page 4 into one group.
inline constexpr int kPadGroup = 2;

// Left and top count from the corner of the page, not of the window, unless the page is
// ui::Place::kOnWindow. Width and height are sizes, not right and bottom edges: at(0, 28, 29, 186,
// 20) ends at x = 28 + 186 = 214, which leaves 4 pixels before the font combo at 218.
constexpr ui::Place at(int page, int left, int top, int width, int height) {
    return {page, left, top, width, height};
}

// A font size spin: 30 points at start, within the sizes a line is drawn in.
inline ui::SpinEdit fontSize(ui::ControlRegistry* owner, const char* name, ui::Place place) {
    // The spin is returned as an unnamed value, so C++17 builds it straight in the member it
    // initializes, with no temporary copy that would also have to deal with the owner. All nine
    // text lines get their limits from here.
    return {owner, name, place, kMinFontSize, kMaxFontSize, 30};
}

// Every control of the main window with its place, design-time text, range
// and start value, page by page. The view builds one widget per control.
struct MainWindowControls : ui::ControlRegistry {
    // Members are built in the order they are declared, before this body runs. An initializer may
    // therefore not rely on a control further down; links between controls, such as the cross
    // strokes and their panel, are made in the body.
    MainWindowControls();

    // --- the window itself
    ui::Image bannerImage{this, "bannerImage",
                          at(ui::Place::kOnWindow, 0, 0, kClientWidth, kBannerHeight), kClientWidth,
                          kBannerHeight};
    // Takes the rows between banner and status bar. A caption's position in the list is its tab
    // index: the first belongs to Page::RingLines with 0, the fifth to Page::Create with 4.
    ui::TabbedNotebook pageTabs{
        this,
        "pageTabs",
        at(ui::Place::kOnWindow, 0, kBannerHeight, kClientWidth,
           kClientHeight - kBannerHeight - kStatusHeight),
        {"Строки", "Параметры строк", "Центр печти", "Форма печати", "Создание и редактирование"}};
    ui::StatusBar statusBar{
        this, "statusBar",
        at(ui::Place::kOnWindow, 0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight)};
    ui::MenuItem fileMenu{this, "fileMenu", "File"};
    // Starts disabled; createSeal enables it after rendering, when sealBitmap holds a seal that
    // can be written.
    ui::MenuItem exportSealAction{this, "exportSealAction", "Сохранить печать"};
    ui::MenuItem saveDesignAction{this, "saveDesignAction", "Сохранить параметры"};
    ui::MenuItem loadDesignAction{this, "loadDesignAction", "Загрузить параметры"};
    ui::MenuItem exitAction{this, "exitAction", "Выход"};
    // A filter is a chain of description and pattern pairs split by |. Loading a picture offers
    // BMP alone, while saving has BMP as the first pair and PNG as the second, so code that picks
    // the format by filter position depends on this order.
    ui::FileDialog openBmpDialog{this, "openBmpDialog", "Неупакованный BMP|*.bmp"};
    ui::FileDialog saveBmpDialog{this, "saveBmpDialog",
                                 "Неупакованный BMP|*.bmp|PNG с прозрачным фоном|*.png"};
    ui::FileDialog saveDesignDialog{this, "saveDesignDialog", "Файл параметров|*.o70"};
    ui::FileDialog loadDesignDialog{this, "loadDesignDialog", "Файл параметров|*.o70"};
    ui::PrintDialog printDialog{this, "printDialog"};

    // --- page 0 "Строки"
    ui::Label ringUpperHeadingLabel{this, "ringUpperHeadingLabel", at(0, 4, 1, 150, 14),
                                    "Верхние строки:"};
    ui::Label ringLinesNumberColumnLabel{this, "ringLinesNumberColumnLabel", at(0, 4, 15, 22, 14),
                                         "№"};
    ui::Label ringTextColumnLabel{this, "ringTextColumnLabel", at(0, 28, 15, 90, 14), "Текст:"};
    ui::Label ringFontColumnLabel{this, "ringFontColumnLabel", at(0, 218, 15, 90, 14), "Шрифт:"};
    ui::Label ringSizeColumnLabel{this, "ringSizeColumnLabel", at(0, 346, 15, 50, 14), "Размер:"};
    ui::Label ringBoldColumnLabel{this, "ringBoldColumnLabel", at(0, 396, 15, 34, 14), "Bold:"};
    ui::Label ringItalicColumnLabel{this, "ringItalicColumnLabel", at(0, 432, 15, 40, 14),
                                    "Italic:"};
    ui::Label ringUpperNumber1Label{this, "ringUpperNumber1Label", at(0, 4, 32, 22, 14)};
    ui::Label ringUpperNumber2Label{this, "ringUpperNumber2Label", at(0, 4, 53, 22, 14)};
    ui::Label ringUpperNumber3Label{this, "ringUpperNumber3Label", at(0, 4, 74, 22, 14)};
    ui::Edit ringUpperText1Edit{this, "ringUpperText1Edit", at(0, 28, 29, 186, 20)};
    ui::Edit ringUpperText2Edit{this, "ringUpperText2Edit", at(0, 28, 50, 186, 20)};
    ui::Edit ringUpperText3Edit{this, "ringUpperText3Edit", at(0, 28, 71, 186, 20)};
    ui::ComboBox ringUpperFont1Combo{this, "ringUpperFont1Combo", at(0, 218, 29, 124, 20)};
    ui::ComboBox ringUpperFont2Combo{this, "ringUpperFont2Combo", at(0, 218, 50, 124, 20)};
    ui::ComboBox ringUpperFont3Combo{this, "ringUpperFont3Combo", at(0, 218, 71, 124, 20)};
    ui::SpinEdit ringUpperSize1Spin = fontSize(this, "ringUpperSize1Spin", at(0, 346, 29, 48, 20));
    ui::SpinEdit ringUpperSize2Spin = fontSize(this, "ringUpperSize2Spin", at(0, 346, 50, 48, 20));
    ui::SpinEdit ringUpperSize3Spin = fontSize(this, "ringUpperSize3Spin", at(0, 346, 71, 48, 20));
    ui::CheckBox ringUpperBold1Check{this, "ringUpperBold1Check", at(0, 404, 31, 16, 16)};
    ui::CheckBox ringUpperItalic1Check{this, "ringUpperItalic1Check", at(0, 442, 31, 16, 16)};
    ui::CheckBox ringUpperBold2Check{this, "ringUpperBold2Check", at(0, 404, 52, 16, 16)};
    ui::CheckBox ringUpperItalic2Check{this, "ringUpperItalic2Check", at(0, 442, 52, 16, 16)};
    ui::CheckBox ringUpperBold3Check{this, "ringUpperBold3Check", at(0, 404, 73, 16, 16)};
    ui::CheckBox ringUpperItalic3Check{this, "ringUpperItalic3Check", at(0, 442, 73, 16, 16)};
    // The lower block repeats the upper one 80 pixels further down: the edit at 29 becomes 109,
    // the label at 32 becomes 112, the check box at 31 becomes 111. Only the heading breaks the
    // step, moving from 1 to 95, because the column headings are not repeated between it and the
    // first row.
    ui::Label ringLowerHeadingLabel{this, "ringLowerHeadingLabel", at(0, 4, 95, 150, 14),
                                    "Нижние строки:"};
    ui::Label ringLowerNumber1Label{this, "ringLowerNumber1Label", at(0, 4, 112, 22, 14)};
    ui::Label ringLowerNumber2Label{this, "ringLowerNumber2Label", at(0, 4, 133, 22, 14)};
    ui::Label ringLowerNumber3Label{this, "ringLowerNumber3Label", at(0, 4, 154, 22, 14)};
    ui::Edit ringLowerText1Edit{this, "ringLowerText1Edit", at(0, 28, 109, 186, 20)};
    ui::Edit ringLowerText2Edit{this, "ringLowerText2Edit", at(0, 28, 130, 186, 20)};
    ui::Edit ringLowerText3Edit{this, "ringLowerText3Edit", at(0, 28, 151, 186, 20)};
    ui::ComboBox ringLowerFont1Combo{this, "ringLowerFont1Combo", at(0, 218, 109, 124, 20)};
    ui::ComboBox ringLowerFont2Combo{this, "ringLowerFont2Combo", at(0, 218, 130, 124, 20)};
    ui::ComboBox ringLowerFont3Combo{this, "ringLowerFont3Combo", at(0, 218, 151, 124, 20)};
    ui::SpinEdit ringLowerSize1Spin = fontSize(this, "ringLowerSize1Spin", at(0, 346, 109, 48, 20));
    ui::SpinEdit ringLowerSize2Spin = fontSize(this, "ringLowerSize2Spin", at(0, 346, 130, 48, 20));
    ui::SpinEdit ringLowerSize3Spin = fontSize(this, "ringLowerSize3Spin", at(0, 346, 151, 48, 20));
    ui::CheckBox ringLowerBold1Check{this, "ringLowerBold1Check", at(0, 404, 111, 16, 16)};
    ui::CheckBox ringLowerItalic1Check{this, "ringLowerItalic1Check", at(0, 442, 111, 16, 16)};
    ui::CheckBox ringLowerBold2Check{this, "ringLowerBold2Check", at(0, 404, 132, 16, 16)};
    ui::CheckBox ringLowerItalic2Check{this, "ringLowerItalic2Check", at(0, 442, 132, 16, 16)};
    ui::CheckBox ringLowerBold3Check{this, "ringLowerBold3Check", at(0, 404, 153, 16, 16)};
    ui::CheckBox ringLowerItalic3Check{this, "ringLowerItalic3Check", at(0, 442, 153, 16, 16)};
    ui::Button ringLinesBackButton{this, "ringLinesBackButton", at(0, 456, 176, 20, 20), "◀"};
    ui::Button ringLinesForwardButton{this, "ringLinesForwardButton", at(0, 478, 176, 20, 20), "▶"};

    // --- page 1 "Параметры строк"
    ui::Label ringParamsNumberColumnLabel{this, "ringParamsNumberColumnLabel", at(1, 4, 2, 22, 14),
                                          "№"};
    ui::Label ringStarColumnLabel{this, "ringStarColumnLabel", at(1, 28, 2, 56, 14), "Звезда"};
    ui::Label ringInvertedColumnLabel{this, "ringInvertedColumnLabel", at(1, 84, 2, 62, 14),
                                      "Инверсия"};
    ui::Label ringUnderlineColumnLabel{this, "ringUnderlineColumnLabel", at(1, 150, 2, 88, 14),
                                       "Толщина линии"};
    ui::Label ringUnderlineColumnLine2Label{this, "ringUnderlineColumnLine2Label",
                                            at(1, 150, 15, 88, 14), "подчёркивания"};
    ui::Label ringIndentAboveColumnLabel{this, "ringIndentAboveColumnLabel", at(1, 240, 2, 84, 14),
                                         "Отступ сверху"};
    ui::Label ringIndentBelowColumnLabel{this, "ringIndentBelowColumnLabel", at(1, 324, 2, 84, 14),
                                         "Отступ снизу"};
    ui::Label ringAngleColumnLabel{this, "ringAngleColumnLabel", at(1, 408, 2, 92, 14),
                                   "Угол поворота"};
    ui::Label ringParamsNumber1Label{this, "ringParamsNumber1Label", at(1, 4, 35, 22, 14)};
    ui::Label ringParamsNumber2Label{this, "ringParamsNumber2Label", at(1, 4, 57, 22, 14)};
    ui::Label ringParamsNumber3Label{this, "ringParamsNumber3Label", at(1, 4, 79, 22, 14)};
    // Made read-only by the constructor, so the star is not typed but left to the stepper beside
    // it. The asterisk is shown in the Symbol font set there, and the same character in another
    // font would look different.
    ui::Edit ringStar1Edit{this, "ringStar1Edit", at(1, 28, 32, 28, 20), "*"};
    ui::Edit ringStar2Edit{this, "ringStar2Edit", at(1, 28, 54, 28, 20), "*"};
    ui::Edit ringStar3Edit{this, "ringStar3Edit", at(1, 28, 76, 28, 20), "*"};
    // Runs from 1 to 17, so a position used as a zero-based index needs 1 taken off. It stands
    // directly against its edit: 28 + 28 = 56. The other edit and stepper pairs of the window are
    // joined the same way, so a new edit width calls for a new stepper left.
    ui::UpDown ringStar1Stepper{this, "ringStar1Stepper", at(1, 56, 32, 16, 20), 1, 17, 1};
    ui::UpDown ringStar2Stepper{this, "ringStar2Stepper", at(1, 56, 54, 16, 20), 1, 17, 1};
    ui::UpDown ringStar3Stepper{this, "ringStar3Stepper", at(1, 56, 76, 16, 20), 1, 17, 1};
    ui::CheckBox ringInverted1Check{this, "ringInverted1Check", at(1, 104, 34, 16, 16)};
    ui::CheckBox ringInverted2Check{this, "ringInverted2Check", at(1, 104, 56, 16, 16)};
    ui::CheckBox ringInverted3Check{this, "ringInverted3Check", at(1, 104, 78, 16, 16)};
    ui::Edit ringUnderline1Edit{this, "ringUnderline1Edit", at(1, 150, 32, 56, 20), "0"};
    ui::Edit ringUnderline2Edit{this, "ringUnderline2Edit", at(1, 150, 54, 56, 20), "0"};
    ui::Edit ringUnderline3Edit{this, "ringUnderline3Edit", at(1, 150, 76, 56, 20), "0"};
    ui::UpDown ringUnderline1Stepper{this, "ringUnderline1Stepper", at(1, 206, 32, 16, 20), 0, 1000,
                                     0};
    ui::UpDown ringUnderline2Stepper{this, "ringUnderline2Stepper", at(1, 206, 54, 16, 20), 0, 1000,
                                     0};
    ui::UpDown ringUnderline3Stepper{this, "ringUnderline3Stepper", at(1, 206, 76, 16, 20), 0, 1000,
                                     0};
    ui::Edit ringIndentAbove1Edit{this, "ringIndentAbove1Edit", at(1, 240, 32, 56, 20)};
    ui::Edit ringIndentAbove2Edit{this, "ringIndentAbove2Edit", at(1, 240, 54, 56, 20), "0"};
    ui::Edit ringIndentAbove3Edit{this, "ringIndentAbove3Edit", at(1, 240, 76, 56, 20), "0"};
    // The first row starts at 2 where the other two start at 0, so the rows are not
    // interchangeable when defaults are copied or restored.
    ui::UpDown ringIndentAbove1Stepper{
        this, "ringIndentAbove1Stepper", at(1, 296, 32, 16, 20), 0, 1000, 2};
    ui::UpDown ringIndentAbove2Stepper{
        this, "ringIndentAbove2Stepper", at(1, 296, 54, 16, 20), 0, 1000, 0};
    ui::UpDown ringIndentAbove3Stepper{
        this, "ringIndentAbove3Stepper", at(1, 296, 76, 16, 20), 0, 1000, 0};
    ui::Edit ringIndentBelow1Edit{this, "ringIndentBelow1Edit", at(1, 324, 32, 56, 20)};
    ui::Edit ringIndentBelow2Edit{this, "ringIndentBelow2Edit", at(1, 324, 54, 56, 20)};
    ui::Edit ringIndentBelow3Edit{this, "ringIndentBelow3Edit", at(1, 324, 76, 56, 20)};
    ui::UpDown ringIndentBelow1Stepper{
        this, "ringIndentBelow1Stepper", at(1, 380, 32, 16, 20), 0, 1000, 0};
    ui::UpDown ringIndentBelow2Stepper{
        this, "ringIndentBelow2Stepper", at(1, 380, 54, 16, 20), 0, 1000, 0};
    ui::UpDown ringIndentBelow3Stepper{
        this, "ringIndentBelow3Stepper", at(1, 380, 76, 16, 20), 0, 1000, 0};
    ui::Edit ringAngle1Edit{this, "ringAngle1Edit", at(1, 408, 32, 50, 20), "0"};
    ui::Edit ringAngle2Edit{this, "ringAngle2Edit", at(1, 408, 54, 50, 20), "0"};
    ui::Edit ringAngle3Edit{this, "ringAngle3Edit", at(1, 408, 76, 50, 20), "0"};
    ui::UpDown ringAngle1Stepper{this, "ringAngle1Stepper", at(1, 458, 32, 16, 20), -360, 360, 0};
    ui::UpDown ringAngle2Stepper{this, "ringAngle2Stepper", at(1, 458, 54, 16, 20), -360, 360, 0};
    ui::UpDown ringAngle3Stepper{this, "ringAngle3Stepper", at(1, 458, 76, 16, 20), -360, 360, 0};
    ui::Button ringParamsBackButton{this, "ringParamsBackButton", at(1, 456, 102, 20, 20), "◀"};
    ui::Button ringParamsForwardButton{this, "ringParamsForwardButton", at(1, 478, 102, 20, 20),
                                       "▶"};
    ui::CheckBox ringAutoDistributeCheck{this, "ringAutoDistributeCheck", at(1, 4, 104, 170, 18),
                                         "Автораспределение", true};
    ui::CheckBox ringMinBandHeightCheck{this, "ringMinBandHeightCheck", at(1, 4, 124, 170, 18),
                                        "Минимальный отступ"};
    ui::Label ringLetterSpacingLabel{this, "ringLetterSpacingLabel", at(1, 184, 107, 104, 14),
                                     "Отступ в строке"};
    ui::Edit ringLetterSpacingEdit{this, "ringLetterSpacingEdit", at(1, 290, 104, 44, 20)};
    // gatherDesign takes the letter spacing from this stepper's position, unlike the frame
    // thickness, the inner ring thickness and the emblem offsets, which it takes from the text of
    // their edits. The value thus keeps to the stepper's range of 0 to 100.
    ui::UpDown ringLetterSpacingStepper{
        this, "ringLetterSpacingStepper", at(1, 334, 104, 16, 20), 0, 100, 1};
    // Hidden at start together with ringCornerStarsCheck below, but gatherDesign reads both all
    // the same. The corner stars box starts checked, so RingSettings carries true for it even
    // while it cannot be seen.
    ui::CheckBox ringSplitBySidesCheck{this, "ringSplitBySidesCheck", at(1, 184, 126, 200, 18),
                                       "Разбиение по сторонам"};
    ui::CheckBox ringCornerStarsCheck{this, "ringCornerStarsCheck", at(1, 184, 146, 200, 18),
                                      "Звёзды в улах", true};
    ui::Label languageLabel{this, "languageLabel", at(1, 4, 170, 60, 14), "Язык:"};

    // --- page 2 "Центр печти"
    ui::Label centreHeadingLabel{this, "centreHeadingLabel", at(2, 4, 1, 60, 14), "Строки:"};
    ui::Label centreNumberColumnLabel{this, "centreNumberColumnLabel", at(2, 4, 15, 18, 14), "№"};
    ui::Label centreTextColumnLabel{this, "centreTextColumnLabel", at(2, 24, 15, 90, 14), "Текст:"};
    ui::Label centreFontColumnLabel{this, "centreFontColumnLabel", at(2, 126, 15, 78, 14),
                                    "Шрифт:"};
    ui::Label centreSizeColumnLabel{this, "centreSizeColumnLabel", at(2, 206, 15, 46, 14),
                                    "Размер:"};
    ui::Label centreBoldColumnLabel{this, "centreBoldColumnLabel", at(2, 252, 15, 32, 14), "Bold:"};
    ui::Label centreItalicColumnLabel{this, "centreItalicColumnLabel", at(2, 284, 15, 34, 14),
                                      "Italic:"};
    ui::Label centreIndentColumnLabel{this, "centreIndentColumnLabel", at(2, 320, 15, 62, 14),
                                      "Отступ:"};
    ui::Label centreNumber1Label{this, "centreNumber1Label", at(2, 4, 32, 20, 14)};
    ui::Label centreNumber2Label{this, "centreNumber2Label", at(2, 4, 53, 20, 14)};
    ui::Label centreNumber3Label{this, "centreNumber3Label", at(2, 4, 74, 20, 14)};
    ui::Edit centreText1Edit{this, "centreText1Edit", at(2, 24, 29, 100, 20)};
    ui::Edit centreText2Edit{this, "centreText2Edit", at(2, 24, 50, 100, 20)};
    ui::Edit centreText3Edit{this, "centreText3Edit", at(2, 24, 71, 100, 20)};
    ui::ComboBox centreFont1Combo{this, "centreFont1Combo", at(2, 126, 29, 78, 20)};
    ui::ComboBox centreFont2Combo{this, "centreFont2Combo", at(2, 126, 50, 78, 20)};
    ui::ComboBox centreFont3Combo{this, "centreFont3Combo", at(2, 126, 71, 78, 20)};
    ui::SpinEdit centreSize1Spin = fontSize(this, "centreSize1Spin", at(2, 206, 29, 44, 20));
    ui::SpinEdit centreSize2Spin = fontSize(this, "centreSize2Spin", at(2, 206, 50, 44, 20));
    ui::SpinEdit centreSize3Spin = fontSize(this, "centreSize3Spin", at(2, 206, 71, 44, 20));
    ui::CheckBox centreBold1Check{this, "centreBold1Check", at(2, 258, 31, 16, 16)};
    ui::CheckBox centreItalic1Check{this, "centreItalic1Check", at(2, 292, 31, 16, 16)};
    ui::CheckBox centreBold2Check{this, "centreBold2Check", at(2, 258, 52, 16, 16)};
    ui::CheckBox centreItalic2Check{this, "centreItalic2Check", at(2, 292, 52, 16, 16)};
    ui::CheckBox centreBold3Check{this, "centreBold3Check", at(2, 258, 73, 16, 16)};
    ui::CheckBox centreItalic3Check{this, "centreItalic3Check", at(2, 292, 73, 16, 16)};
    ui::Edit centreIndent1Edit{this, "centreIndent1Edit", at(2, 320, 29, 46, 20), "0"};
    ui::Edit centreIndent2Edit{this, "centreIndent2Edit", at(2, 320, 50, 46, 20), "0"};
    ui::Edit centreIndent3Edit{this, "centreIndent3Edit", at(2, 320, 71, 46, 20), "0"};
    ui::UpDown centreIndent1Stepper{this, "centreIndent1Stepper", at(2, 366, 29, 16, 20), 0, 1000,
                                    0};
    ui::UpDown centreIndent2Stepper{this, "centreIndent2Stepper", at(2, 366, 50, 16, 20), 0, 1000,
                                    0};
    ui::UpDown centreIndent3Stepper{this, "centreIndent3Stepper", at(2, 366, 71, 16, 20), 0, 1000,
                                    0};
    ui::Button centreBackButton{this, "centreBackButton", at(2, 320, 94, 20, 20), "◀"};
    ui::Button centreForwardButton{this, "centreForwardButton", at(2, 342, 94, 20, 20), "▶"};
    // The size stands twice, once for the place and once for the picture behind it. Keep the two
    // equal, or the picture no longer matches the spot it is shown in.
    ui::Image emblemThumbnailImage{this, "emblemThumbnailImage", at(2, 404, 1, 89, 89), 89, 89};
    ui::Button emblemLoadButton{this, "emblemLoadButton", at(2, 386, 94, 114, 22),
                                "Загрузить картинку"};
    ui::Label emblemBrightnessLabel{this, "emblemBrightnessLabel", at(2, 4, 124, 72, 14),
                                    "Яркость:"};
    // Zero lies just off the middle, with 384 positions below it and 383 above, 768 in all.
    // gatherDesign hands the position on unscaled as the emblem's brightness, so a new range here
    // also changes what the renderer may receive.
    ui::TrackBar emblemBrightnessSlider{this,
                                        "emblemBrightnessSlider",
                                        at(2, 76, 120, 156, 22),
                                        ui::Orientation::Horizontal,
                                        -384,
                                        383,
                                        0};
    ui::Label emblemScaleLabel{this, "emblemScaleLabel", at(2, 4, 150, 82, 14), "Размеры в %:"};
    ui::Label emblemScaleXLabel{this, "emblemScaleXLabel", at(2, 88, 150, 14, 14), "X:"};
    // X and Y are set apart, so the emblem can be stretched. The lower limit of 1 percent keeps
    // zero and negative sizes out of EmblemSettings.
    ui::SpinEdit emblemScaleXSpin{this, "emblemScaleXSpin", at(2, 102, 147, 52, 20), 1, 1000, 90};
    ui::Label emblemScaleYLabel{this, "emblemScaleYLabel", at(2, 160, 150, 14, 14), "Y:"};
    ui::SpinEdit emblemScaleYSpin{this, "emblemScaleYSpin", at(2, 174, 147, 52, 20), 1, 1000, 90};
    ui::Label emblemOffsetLabel{this, "emblemOffsetLabel", at(2, 4, 176, 48, 14), "Центр:"};
    ui::Label emblemOffsetXLabel{this, "emblemOffsetXLabel", at(2, 52, 176, 32, 14), "по X"};
    // Read from the text, and only while emblemEnabledCheck is checked; otherwise gatherDesign
    // leaves the offset at 0. An unreadable number here thus does not stop Create for a seal
    // without an emblem. The value goes into the design as millimetres.
    ui::Edit emblemOffsetXEdit{this, "emblemOffsetXEdit", at(2, 84, 173, 44, 20), "0"};
    ui::UpDown emblemOffsetXStepper{
        this, "emblemOffsetXStepper", at(2, 128, 173, 16, 20), -1000, 1000, 0};
    ui::Label emblemOffsetYLabel{this, "emblemOffsetYLabel", at(2, 150, 176, 32, 14), "по Y"};
    ui::Edit emblemOffsetYEdit{this, "emblemOffsetYEdit", at(2, 182, 173, 44, 20), "0"};
    ui::UpDown emblemOffsetYStepper{
        this, "emblemOffsetYStepper", at(2, 226, 173, 16, 20), -1000, 1000, 0};
    ui::Label innerRingThicknessLabel{this, "innerRingThicknessLabel", at(2, 248, 124, 106, 14),
                                      "Толщина обвода:"};
    // gatherDesign reads this text on every call, with or without an emblem, because the thickness
    // belongs to RingSettings and not to EmblemSettings.
    ui::Edit innerRingThicknessEdit{this, "innerRingThicknessEdit", at(2, 354, 121, 40, 20)};
    ui::UpDown innerRingThicknessStepper{
        this, "innerRingThicknessStepper", at(2, 394, 121, 16, 20), 0, 100, 2};
    // Unchecking it skips only the offset fields: autosize, both scales and the brightness are
    // still copied into the design.
    ui::CheckBox emblemEnabledCheck{this, "emblemEnabledCheck", at(2, 248, 148, 170, 18),
                                    "Картинка в центре", true};
    ui::CheckBox emblemAutosizeCheck{this, "emblemAutosizeCheck", at(2, 248, 170, 170, 18),
                                     "Авторазмер", true};

    // --- page 3 "Форма печати"
    ui::Label contourViewLabel{this, "contourViewLabel", at(3, 4, 1, 130, 14), "Макет формы:"};
    ui::Image contourViewImage{this, "contourViewImage", at(3, 4, 16, 133, 133), 133, 133};
    // Captions are empty, so the hints set by the constructor are what names the five tools in
    // words. They share kShapeGroup, and a further tool must pass it too. Tops step by 26, from 16
    // to 120: a 24 pixel button and 2 of gap.
    ui::Button circleToolButton{this, "circleToolButton", at(3, 142, 16, 24, 24), "", kShapeGroup};
    ui::Button ellipseToolButton{this, "ellipseToolButton", at(3, 142, 42, 24, 24), "",
                                 kShapeGroup};
    ui::Button rectangleToolButton{this, "rectangleToolButton", at(3, 142, 68, 24, 24), "",
                                   kShapeGroup};
    ui::Button polygonToolButton{this, "polygonToolButton", at(3, 142, 94, 24, 24), "",
                                 kShapeGroup};
    ui::Button polylineToolButton{this, "polylineToolButton", at(3, 142, 120, 24, 24), "",
                                  kShapeGroup};
    ui::Label sealSizeMmLabel{this, "sealSizeMmLabel", at(3, 172, 19, 92, 14), "Размер в мм:"};
    ui::SpinEdit sealSizeMmSpin{this, "sealSizeMmSpin", at(3, 266, 16, 56, 20), 20, 160, 40};
    ui::Label polygonSidesLabel{this, "polygonSidesLabel", at(3, 172, 43, 92, 14), "Число сторон:"};
    // Three is the smallest number of straight sides that closes a shape, hence the lower limit.
    ui::SpinEdit polygonSidesSpin{this, "polygonSidesSpin", at(3, 266, 40, 56, 20), 3, 16, 3};
    ui::Label radiusXLabel{this, "radiusXLabel", at(3, 172, 69, 92, 14), "Радиус X:"};
    ui::Edit radiusXEdit{this, "radiusXEdit", at(3, 266, 66, 44, 20)};
    // A SpinButton is given no range and no start value here, unlike the UpDown steppers, so how
    // far a press moves the radius and where it stops is up to the code that answers the arrows.
    ui::SpinButton radiusXArrows{this, "radiusXArrows", at(3, 310, 66, 14, 20)};
    ui::Label radiusYLabel{this, "radiusYLabel", at(3, 172, 93, 92, 14), "Радиус Y:"};
    ui::Edit radiusYEdit{this, "radiusYEdit", at(3, 266, 90, 44, 20)};
    ui::SpinButton radiusYArrows{this, "radiusYArrows", at(3, 310, 90, 14, 20)};
    ui::Label sealSizePxLabel{this, "sealSizePxLabel", at(3, 172, 143, 92, 14), "Размер в пикс.:"};
    ui::SpinEdit sealSizePxSpin{this, "sealSizePxSpin", at(3, 266, 140, 56, 20), 150, 2000, 768};
    ui::Label frameHeadingLabel{this, "frameHeadingLabel", at(3, 332, 1, 60, 14), "Рамка:"};
    ui::Image framePreviewImage{this, "framePreviewImage", at(3, 332, 16, 60, 39), 60, 39};
    ui::UpDown framePresetStepper{this, "framePresetStepper", at(3, 394, 16, 16, 39), 1, 4, 1};
    ui::Button frameLoadButton{this, "frameLoadButton", at(3, 414, 16, 86, 22), "Загрузить"};
    ui::Label framePictureCountLabel{this, "framePictureCountLabel", at(3, 332, 62, 110, 14),
                                     "Кол-во картинок:"};
    ui::SpinEdit framePictureCountSpin{
        this, "framePictureCountSpin", at(3, 444, 59, 56, 20), 1, 1000, 10};
    ui::Label frameThicknessLabel{this, "frameThicknessLabel", at(3, 332, 83, 168, 14),
                                  "Толщина рамки в мм:"};
    // The text starts at 1 and the stepper beside it at 10, so the two do not hold the same
    // number. gatherDesign takes the text through fieldNumber; reading the stepper's position
    // instead would give a different thickness.
    ui::Edit frameThicknessEdit{this, "frameThicknessEdit", at(3, 332, 98, 52, 20), "1"};
    ui::UpDown frameThicknessStepper{
        this, "frameThicknessStepper", at(3, 384, 98, 16, 20), -10000, 10000, 10};
    ui::CheckBox frameOutwardCheck{this, "frameOutwardCheck", at(3, 332, 122, 168, 18),
                                   "Выпуклость"};
    // Starts checked but hidden, and frameBySideLengthCheck starts unchecked and hidden.
    // gatherDesign copies both states into FrameSettings even while they cannot be seen, so hiding
    // a box does not switch its setting off.
    ui::CheckBox frameMitredCheck{this, "frameMitredCheck", at(3, 332, 142, 168, 18),
                                  "Равномерность", true};
    ui::CheckBox frameBySideLengthCheck{this, "frameBySideLengthCheck", at(3, 332, 162, 168, 18),
                                        "Распр-ние по стороне"};

    // --- page 4 "Создание и редактирование"
    ui::Button createButton{this, "createButton", at(4, 4, 2, 90, 22), "Создать"};
    // Hidden until the first createSeal. The caption names the next action, so plus stands for the
    // view without zoom; toggleZoom switches it to minus and back.
    ui::Button zoomButton{this, "zoomButton", at(4, 98, 3, 20, 20), "+"};
    ui::Button undoButton{this, "undoButton", at(4, 122, 3, 48, 20), "Undo"};
    // Lies directly above the preview, 27 + 15 = 42 against a top of 43, and its vertical partner
    // directly to the right, 155 against 4 + 150 = 154. toggleZoom shows both only while the zoom
    // is on, yet refreshPreview passes their positions in either state, next to the zoom flag.
    ui::ScrollBar previewXScrollBar{
        this, "previewXScrollBar", at(4, 4, 27, 150, 15), ui::Orientation::Horizontal, 0, 617, 0};
    ui::Image previewImage{this, "previewImage", at(4, 4, 43, 150, 150), 150, 150};
    ui::ScrollBar previewYScrollBar{
        this, "previewYScrollBar", at(4, 155, 43, 15, 150), ui::Orientation::Vertical, 0, 617, 0};
    ui::Label inkRedLabel{this, "inkRedLabel", at(4, 182, 2, 20, 14), "R:"};
    ui::Label inkGreenLabel{this, "inkGreenLabel", at(4, 206, 2, 20, 14), "G:"};
    ui::Label inkBlueLabel{this, "inkBlueLabel", at(4, 230, 2, 20, 14), "B:"};
    // The three ranges end at 252, 252 and 254, not at 255. Do not treat a position as a full byte
    // scale: no slider reaches 255, and blue has two steps more than the others.
    ui::TrackBar inkRedSlider{
        this, "inkRedSlider", at(4, 178, 16, 22, 110), ui::Orientation::Vertical, 0, 252, 0};
    ui::TrackBar inkGreenSlider{
        this, "inkGreenSlider", at(4, 202, 16, 22, 110), ui::Orientation::Vertical, 0, 252, 0};
    ui::TrackBar inkBlueSlider{
        this, "inkBlueSlider", at(4, 226, 16, 22, 110), ui::Orientation::Vertical, 0, 254, 0};
    ui::Shape inkSwatchShape{this, "inkSwatchShape", at(4, 204, 130, 17, 17), true};
    ui::Button recolourButton{this, "recolourButton", at(4, 178, 152, 70, 22), "Цвет"};
    ui::Label rotationAngleLabel{this, "rotationAngleLabel", at(4, 256, 1, 100, 14),
                                 "Угол поворота"};
    ui::SpinEdit rotationAngleSpin{this, "rotationAngleSpin", at(4, 256, 16, 58, 20), -360, 360, 0};
    ui::Button rotateButton{this, "rotateButton", at(4, 318, 15, 84, 22), "Повернуть"};
    ui::Label ageingHeadingLabel{this, "ageingHeadingLabel", at(4, 256, 44, 146, 14),
                                 "Редактирование:"};
    // Nine buttons of 18 by 18 form a square with no gaps: lefts 256, 274 and 292, tops 60, 78 and
    // 96. They share kPadGroup, and the constructor presses the middle one, chordBiasNoneButton,
    // so the pad starts with a choice made.
    ui::Button chordBiasUpLeftButton{this, "chordBiasUpLeftButton", at(4, 256, 60, 18, 18), "↖",
                                     kPadGroup};
    ui::Button chordBiasUpButton{this, "chordBiasUpButton", at(4, 274, 60, 18, 18), "↑", kPadGroup};
    ui::Button chordBiasUpRightButton{this, "chordBiasUpRightButton", at(4, 292, 60, 18, 18), "↗",
                                      kPadGroup};
    ui::Button chordBiasLeftButton{this, "chordBiasLeftButton", at(4, 256, 78, 18, 18), "←",
                                   kPadGroup};
    ui::Button chordBiasNoneButton{this, "chordBiasNoneButton", at(4, 274, 78, 18, 18), "·",
                                   kPadGroup};
    ui::Button chordBiasRightButton{this, "chordBiasRightButton", at(4, 292, 78, 18, 18), "→",
                                    kPadGroup};
    ui::Button chordBiasDownLeftButton{this, "chordBiasDownLeftButton", at(4, 256, 96, 18, 18), "↙",
                                       kPadGroup};
    ui::Button chordBiasDownButton{this, "chordBiasDownButton", at(4, 274, 96, 18, 18), "↓",
                                   kPadGroup};
    ui::Button chordBiasDownRightButton{this, "chordBiasDownRightButton", at(4, 292, 96, 18, 18),
                                        "↘", kPadGroup};
    ui::Label chordCountLabel{this, "chordCountLabel", at(4, 316, 60, 88, 14), "Кол-во линий:"};
    ui::SpinEdit chordCountSpin{this, "chordCountSpin", at(4, 316, 75, 60, 20), 1, 5000, 300};
    ui::Label ageingToleranceLabel{this, "ageingToleranceLabel", at(4, 316, 99, 46, 14), "Допуск:"};
    ui::SpinEdit ageingToleranceSpin{this, "ageingToleranceSpin", at(4, 362, 96, 40, 20), 1, 9, 3};
    ui::Button smudgeButton{this, "smudgeButton", at(4, 256, 122, 72, 22), "Размазать"};
    ui::Button scratchButton{this, "scratchButton", at(4, 330, 122, 74, 22), "Неточность"};
    ui::Button autoAgeButton{this, "autoAgeButton", at(4, 256, 146, 72, 22), "Авто"};
    ui::Button hollowButton{this, "hollowButton", at(4, 330, 146, 74, 22), "Испортить"};
    ui::Label sheetPlacementLabel{this, "sheetPlacementLabel", at(4, 410, 1, 92, 14),
                                  "Расположение:"};
    ui::Panel sheetPlacementPanel{this, "sheetPlacementPanel", at(4, 420, 17, 63, 82), "Лист A4"};
    // Left and top count from the panel, which the constructor makes the container. The strokes
    // cross at x = 45, y = 69: this one covers y 65 to 73, the other x 41 to 49, so each reaches 4
    // pixels to either side. Move both by the same amount, or the cross comes apart.
    ui::Shape sheetCrossVerticalShape{this, "sheetCrossVerticalShape", at(4, 45, 65, 1, 9)};
    ui::Shape sheetCrossHorizontalShape{this, "sheetCrossHorizontalShape", at(4, 41, 69, 9, 1)};
    ui::Button printButton{this, "printButton", at(4, 410, 104, 90, 22), "Распечатать"};
};

} // namespace orvello
