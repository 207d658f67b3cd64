/*
 * Declares the page that edits ring texts as a fixed grid: three rows for the upper texts, three
 * for the lower ones, and two buttons that page through the records. Row n of both blocks belongs
 * to the same record, so the table is reached through ringLineRows rather than through single
 * controls. The controls are members built in the order they are declared, each registered with
 * the owner under its own name and given its place on the page.
 */
#pragma once

#include "app/window_page.h"
#include "design/line_pages.h"
#include "platform/controls/button_controls.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"

namespace orvello {

// The "Строки" page: the upper and lower texts of the ring records, three
// records at a time, with their fonts.
class RingLinesPage : public WindowPage {
public:
    explicit RingLinesPage(MainWindow& window);
    // The handlers keep a pointer to this page, so it has to stay at the same address for as long
    // as its controls can fire.
    void bindHandlers();

    // Rows to the ring table and back, for the records the page shows.
    void storeRingLineRows();
    // Overwrites what the six rows hold, so edits that are still wanted must be stored first.
    void showRingLineRows();
    // One record back (-1) or forward (+1).
    void pageRingLines(int step);
    // Each text field shows its row's font.
    void onRingFontChanged();
    // Returns pointers to this page's own controls, so the result must not outlive the page. It is
    // not const because the callers change controls through it.
    [[nodiscard]] RingLineRows ringLineRows();

    // The heading takes 14 pixels from y = 1, which puts the column headings directly below it at
    // y = 15.
    ui::Label ringUpperHeadingLabel{owner_, "ringUpperHeadingLabel",
                                    at(Page::RingLines, 4, 1, 150, 14), "Верхние строки:"};
    // One set of column headings serves both blocks, as the lower controls use the same x
    // positions as the upper ones.
    ui::Label ringLinesNumberColumnLabel{owner_, "ringLinesNumberColumnLabel",
                                         at(Page::RingLines, 4, 15, 22, 14), "№"};
    ui::Label ringTextColumnLabel{owner_, "ringTextColumnLabel",
                                  at(Page::RingLines, 28, 15, 90, 14), "Текст:"};
    ui::Label ringFontColumnLabel{owner_, "ringFontColumnLabel",
                                  at(Page::RingLines, 218, 15, 90, 14), "Шрифт:"};
    ui::Label ringSizeColumnLabel{owner_, "ringSizeColumnLabel",
                                  at(Page::RingLines, 346, 15, 50, 14), "Размер:"};
    ui::Label ringBoldColumnLabel{owner_, "ringBoldColumnLabel",
                                  at(Page::RingLines, 396, 15, 34, 14), "Bold:"};
    ui::Label ringItalicColumnLabel{owner_, "ringItalicColumnLabel",
                                    at(Page::RingLines, 432, 15, 40, 14), "Italic:"};
    // The number labels get no caption here, because the record in a row changes with paging. They
    // sit 3 pixels below the top of the row's fields, 32 against 29, to line up with the text in
    // them.
    ui::Label ringUpperNumber1Label{owner_, "ringUpperNumber1Label",
                                    at(Page::RingLines, 4, 32, 22, 14)};
    ui::Label ringUpperNumber2Label{owner_, "ringUpperNumber2Label",
                                    at(Page::RingLines, 4, 53, 22, 14)};
    ui::Label ringUpperNumber3Label{owner_, "ringUpperNumber3Label",
                                    at(Page::RingLines, 4, 74, 22, 14)};
    // Rows are 21 pixels apart, at 29, 50 and 71, which leaves one pixel between fields 20 high. A
    // change to this spacing has to be made in every column.
    ui::Edit ringUpperText1Edit{owner_, "ringUpperText1Edit", at(Page::RingLines, 28, 29, 186, 20)};
    ui::Edit ringUpperText2Edit{owner_, "ringUpperText2Edit", at(Page::RingLines, 28, 50, 186, 20)};
    ui::Edit ringUpperText3Edit{owner_, "ringUpperText3Edit", at(Page::RingLines, 28, 71, 186, 20)};
    // Starts 4 pixels after the text field, which ends at 28 + 186 = 214. A new choice here
    // reaches onRingFontChanged, as do the bold and italic boxes.
    ui::ComboBox ringUpperFont1Combo{owner_, "ringUpperFont1Combo",
                                     at(Page::RingLines, 218, 29, 124, 20)};
    ui::ComboBox ringUpperFont2Combo{owner_, "ringUpperFont2Combo",
                                     at(Page::RingLines, 218, 50, 124, 20)};
    ui::ComboBox ringUpperFont3Combo{owner_, "ringUpperFont3Combo",
                                     at(Page::RingLines, 218, 71, 124, 20)};
    // The sizes are made by the shared fontSize helper, so the range and starting value are set
    // there and not on this page. bindHandlers attaches nothing to them, unlike the font, bold and
    // italic controls.
    ui::SpinEdit ringUpperSize1Spin =
        fontSize(owner_, "ringUpperSize1Spin", at(Page::RingLines, 346, 29, 48, 20));
    ui::SpinEdit ringUpperSize2Spin =
        fontSize(owner_, "ringUpperSize2Spin", at(Page::RingLines, 346, 50, 48, 20));
    ui::SpinEdit ringUpperSize3Spin =
        fontSize(owner_, "ringUpperSize3Spin", at(Page::RingLines, 346, 71, 48, 20));
    // The box is 16 pixels wide and has no caption, so it is set in from its heading: its middle
    // is at 412, close to the heading's at 413. It starts 2 pixels below the row's fields to
    // centre it on their height of 20.
    ui::CheckBox ringUpperBold1Check{owner_, "ringUpperBold1Check",
                                     at(Page::RingLines, 404, 31, 16, 16)};
    ui::CheckBox ringUpperItalic1Check{owner_, "ringUpperItalic1Check",
                                       at(Page::RingLines, 442, 31, 16, 16)};
    ui::CheckBox ringUpperBold2Check{owner_, "ringUpperBold2Check",
                                     at(Page::RingLines, 404, 52, 16, 16)};
    ui::CheckBox ringUpperItalic2Check{owner_, "ringUpperItalic2Check",
                                       at(Page::RingLines, 442, 52, 16, 16)};
    ui::CheckBox ringUpperBold3Check{owner_, "ringUpperBold3Check",
                                     at(Page::RingLines, 404, 73, 16, 16)};
    ui::CheckBox ringUpperItalic3Check{owner_, "ringUpperItalic3Check",
                                       at(Page::RingLines, 442, 73, 16, 16)};
    // The last upper field ends at 71 + 20 = 91, so this heading at 95 leaves a gap of 4 between
    // the blocks.
    ui::Label ringLowerHeadingLabel{owner_, "ringLowerHeadingLabel",
                                    at(Page::RingLines, 4, 95, 150, 14), "Нижние строки:"};
    // The lower block repeats the upper one 80 pixels further down: 32 becomes 112 here, and the
    // fields at 29 move to 109. Keep that offset in all columns when moving a row.
    ui::Label ringLowerNumber1Label{owner_, "ringLowerNumber1Label",
                                    at(Page::RingLines, 4, 112, 22, 14)};
    ui::Label ringLowerNumber2Label{owner_, "ringLowerNumber2Label",
                                    at(Page::RingLines, 4, 133, 22, 14)};
    ui::Label ringLowerNumber3Label{owner_, "ringLowerNumber3Label",
                                    at(Page::RingLines, 4, 154, 22, 14)};
    // Holds the lower text of the same record as ringUpperText1Edit; the two are stored and shown
    // as one pair.
    ui::Edit ringLowerText1Edit{owner_, "ringLowerText1Edit",
                                at(Page::RingLines, 28, 109, 186, 20)};
    ui::Edit ringLowerText2Edit{owner_, "ringLowerText2Edit",
                                at(Page::RingLines, 28, 130, 186, 20)};
    ui::Edit ringLowerText3Edit{owner_, "ringLowerText3Edit",
                                at(Page::RingLines, 28, 151, 186, 20)};
    // Lower texts have fonts of their own, so a record can use different faces above and below.
    ui::ComboBox ringLowerFont1Combo{owner_, "ringLowerFont1Combo",
                                     at(Page::RingLines, 218, 109, 124, 20)};
    ui::ComboBox ringLowerFont2Combo{owner_, "ringLowerFont2Combo",
                                     at(Page::RingLines, 218, 130, 124, 20)};
    ui::ComboBox ringLowerFont3Combo{owner_, "ringLowerFont3Combo",
                                     at(Page::RingLines, 218, 151, 124, 20)};
    ui::SpinEdit ringLowerSize1Spin =
        fontSize(owner_, "ringLowerSize1Spin", at(Page::RingLines, 346, 109, 48, 20));
    ui::SpinEdit ringLowerSize2Spin =
        fontSize(owner_, "ringLowerSize2Spin", at(Page::RingLines, 346, 130, 48, 20));
    ui::SpinEdit ringLowerSize3Spin =
        fontSize(owner_, "ringLowerSize3Spin", at(Page::RingLines, 346, 151, 48, 20));
    // Paired with ringUpperBold1Check in ringLineRows, where the upper box comes first.
    ui::CheckBox ringLowerBold1Check{owner_, "ringLowerBold1Check",
                                     at(Page::RingLines, 404, 111, 16, 16)};
    ui::CheckBox ringLowerItalic1Check{owner_, "ringLowerItalic1Check",
                                       at(Page::RingLines, 442, 111, 16, 16)};
    ui::CheckBox ringLowerBold2Check{owner_, "ringLowerBold2Check",
                                     at(Page::RingLines, 404, 132, 16, 16)};
    ui::CheckBox ringLowerItalic2Check{owner_, "ringLowerItalic2Check",
                                       at(Page::RingLines, 442, 132, 16, 16)};
    ui::CheckBox ringLowerBold3Check{owner_, "ringLowerBold3Check",
                                     at(Page::RingLines, 404, 153, 16, 16)};
    ui::CheckBox ringLowerItalic3Check{owner_, "ringLowerItalic3Check",
                                       at(Page::RingLines, 442, 153, 16, 16)};
    // Moves by one record, not by a screenful of three, so two of the records stay in view after a
    // full step.
    ui::Button ringLinesBackButton{owner_, "ringLinesBackButton",
                                   at(Page::RingLines, 456, 176, 20, 20), "◀"};
    ui::Button ringLinesForwardButton{owner_, "ringLinesForwardButton",
                                      at(Page::RingLines, 478, 176, 20, 20), "▶"};
};

} // namespace orvello
