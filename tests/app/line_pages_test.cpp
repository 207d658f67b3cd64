/*
 * Checks how the line pages move text and settings between their three visible rows and the table
 * of 50 records. A page shows a window on the table, whose first record is its top; the arrows
 * store the visible rows, shift the top by one and show the records now in view. Opening the
 * Create page stores the fields too, and a field that cannot be converted stops the move with an
 * exception. The tests mostly type into fields, page or change tabs, and then compare the table
 * with what is shown.
 */
#include "form_fixture.h"

namespace orvello::testing {
namespace {

using LinePages = FormTest;

// The window cannot go below record 1, but the click must still store what was typed.
TEST_F(LinePages, BackAtRecordOneStoresAndStays) {
    MainWindow& f = form();
    f.ringLinesPage.ringUpperText1Edit.setText("ORVELLO");
    f.ringLinesPage.ringLinesBackButton.click();
    EXPECT_EQ(f.design.lines.ringLinesTop, 1);
    EXPECT_EQ(f.ringLinesPage.ringUpperNumber1Label.caption(), "1:");
    EXPECT_EQ(f.design.lines.ringLines[1].text[0], "ORVELLO");
    f.pageTabs.selectPage(+Page::Shape);
    f.pageTabs.selectPage(+Page::RingLines);
    // Typed in row 3 with the top at 1, so it belongs to record 3; opening Create is what stores
    // it.
    f.ringLinesPage.ringUpperText3Edit.setText("third");
    f.pageTabs.selectPage(+Page::Create);
    EXPECT_EQ(f.design.lines.ringLines[3].text[0], "third");
}

TEST_F(LinePages, ForwardStopsWithRecords48To50Shown) {
    MainWindow& f = form();
    // 47 clicks take the top from 1 to 48, where the three rows show the last records, 48 to 50.
    // One click more must change nothing.
    for (int clicks : {47, 1}) {
        for (int i = 0; i < clicks; ++i)
            f.ringLinesPage.ringLinesForwardButton.click();
        EXPECT_EQ(f.design.lines.ringLinesTop, 48);
        EXPECT_EQ(f.ringLinesPage.ringUpperNumber1Label.caption(), "48:");
        EXPECT_EQ(f.ringLinesPage.ringLowerNumber3Label.caption(), "50:");
    }
    f.ringLinesPage.ringLowerText3Edit.setText("last");
    // At the end, too, an arrow that cannot move the window stores the rows first.
    f.ringLinesPage.ringLinesForwardButton.click();
    EXPECT_EQ(f.design.lines.ringLines[50].text[1], "last");
    EXPECT_EQ(f.ringLinesPage.ringLowerText3Edit.text(), "last");
}

TEST_F(LinePages, EachPageShowsItsOwnRecordsAfterPaging) {
    MainWindow& f = form();
    // Written straight into the table. Records 4 and 5 lie outside the first window, 1 to 3, so
    // the store made by the first click does not overwrite them with the empty fields.
    f.design.lines.ringLines[5].text[0] = "five";
    f.design.lines.ringLines[4].angleDeg = -30;
    f.design.lines.centreLines[4].text = "Москва";
    for (int i = 0; i < 4; ++i)
        f.ringLinesPage.ringLinesForwardButton.click();
    f.pageTabs.selectPage(+Page::RingParams);
    f.ringParamsPage.ringParamsForwardButton.click();
    f.ringParamsPage.ringParamsForwardButton.click(); // records 3..5
    f.centrePage.centreBackButton.click();            // centre page: held at record 1
    for (int i = 0; i < 3; ++i)
        f.centrePage.centreForwardButton.click();
    // Row n shows record top + n - 1: with the top at 5, row 1 is record 5; with the parameters'
    // top at 3, row 2 is record 4.
    EXPECT_EQ(f.ringLinesPage.ringUpperText1Edit.text(), "five");
    EXPECT_EQ(f.ringParamsPage.ringAngle2Edit.text(), "-30");
    EXPECT_EQ(f.ringParamsPage.ringAngle2Stepper.position(), -30);
    EXPECT_EQ(f.centrePage.centreText1Edit.text(), "Москва");
    EXPECT_EQ(f.centrePage.centreNumber1Label.caption(), "4:");
}

TEST_F(LinePages, TheTwoRingPagesKeepTheirOwnWindows) {
    MainWindow& f = form();
    for (int i = 0; i < 4; ++i)
        f.ringLinesPage.ringLinesForwardButton.click(); // "Строки" at 5..7
    f.pageTabs.selectPage(+Page::RingParams);
    // ringTop follows the page in front, while ringLinesTop and ringParamsTop remember the place
    // of each page. Switching tabs must put the right one back.
    EXPECT_EQ(f.design.lines.ringTop, 1);
    f.ringParamsPage.ringParamsForwardButton.click(); // "Параметры строк" at 2..4
    f.pageTabs.selectPage(+Page::RingLines);
    EXPECT_EQ(f.design.lines.ringTop, 5);
    f.pageTabs.selectPage(+Page::RingParams);
    EXPECT_EQ(f.design.lines.ringTop, 2);
    f.ringParamsPage.ringParamsForwardButton.click();
    EXPECT_EQ(f.design.lines.ringParamsTop, 3);
    EXPECT_EQ(f.design.lines.ringLinesTop, 5);
}

TEST_F(LinePages, TypedTextSurvivesPage1AndReachesTheTableOnPage4) {
    MainWindow& f = form();
    f.ringLinesPage.ringUpperText2Edit.setText("ПЕЧАТЬ");
    f.pageTabs.selectPage(+Page::RingParams);
    // Moving between the two ring pages does not store the text; until Create is opened it lives
    // in the field alone.
    EXPECT_EQ(f.design.lines.ringLines[2].text[0], "");
    f.pageTabs.selectPage(+Page::RingLines);
    EXPECT_EQ(f.ringLinesPage.ringUpperText2Edit.text(), "ПЕЧАТЬ");
    f.pageTabs.selectPage(+Page::Create);
    EXPECT_EQ(f.design.lines.ringLines[2].text[0], "ПЕЧАТЬ");
}

TEST_F(LinePages, SavePagesWhilePagedKeepsTheShownWindow) {
    MainWindow& f = form();
    for (int i = 0; i < 3; ++i)
        f.ringLinesPage.ringLinesForwardButton.click(); // records 4..6
    // Storing must write the rows to records 4 to 6, where the window stands, and leave the window
    // there; otherwise the text typed next would end up in record 1.
    f.storeAllLinePages();
    EXPECT_EQ(f.design.lines.ringTop, 4);
    f.ringLinesPage.ringUpperText1Edit.setText("four");
    f.ringLinesPage.ringLinesForwardButton.click();
    EXPECT_EQ(f.design.lines.ringLines[4].text[0], "four");
    EXPECT_EQ(f.design.lines.ringLines[1].text[0], "");
}

TEST_F(LinePages, StarStepperStoresPositionMinusOneAndShowsItsSymbol) {
    MainWindow& f = form();
    f.pageTabs.selectPage(+Page::RingParams);
    // Five clicks take the stepper from 1 to 6, which is stored as index 5.
    for (int i = 0; i < 5; ++i)
        f.ringParamsPage.ringStar1Stepper.click(ui::UpDownButton::Up);
    EXPECT_EQ(f.ringParamsPage.ringStar1Edit.font().face, "Webdings");
    EXPECT_EQ(f.design.lines.ringLines[1].starIndex, 0); // only the display changed so far
    f.ringParamsPage.ringParamsForwardButton.click();
    EXPECT_EQ(f.design.lines.ringLines[1].starIndex, 5);
    f.ringParamsPage.ringParamsBackButton.click();
    EXPECT_EQ(f.ringParamsPage.ringStar1Stepper.position(), 6);
    EXPECT_EQ(f.ringParamsPage.ringStar1Edit.font().face, "Webdings");
    EXPECT_EQ(f.ringParamsPage.ringStar1Edit.text(), "n"); // byte 0x6E
    // Twenty clicks would lead to 21; the stepper stops at 17, its last symbol.
    for (int i = 0; i < 20; ++i)
        f.ringParamsPage.ringStar3Stepper.click(ui::UpDownButton::Up);
    EXPECT_EQ(f.ringParamsPage.ringStar3Stepper.position(), 17);
    EXPECT_EQ(f.ringParamsPage.ringStar3Edit.text(), "="); // Webdings 0x3D
}

// The indent is stored from its stepper, in tenths and within its limits: "0,25" gives position 2
// and 0.2 mm, and "150" is held at 1000 and gives 100 mm. The angle is stored from its text, so
// 400 stays 400 although its stepper stops at 360. The typed text is not rewritten in either case.
TEST_F(LinePages, ParameterPairsStoreWhatTheirConsumersRead) {
    MainWindow& f = form();
    f.centrePage.centreIndent1Edit.setText("0,25");
    EXPECT_EQ(f.centrePage.centreIndent1Stepper.position(), 2);
    f.centrePage.centreIndent2Edit.setText("150");
    EXPECT_EQ(f.centrePage.centreIndent2Stepper.position(), 1000);
    f.centrePage.centreIndent3Edit.setText("2,3");
    f.centrePage.innerRingThicknessEdit.setText("0,25");
    EXPECT_EQ(f.centrePage.innerRingThicknessStepper.position(), 2);
    EXPECT_EQ(f.centrePage.innerRingThicknessEdit.text(), "0,25");
    f.ringParamsPage.ringAngle1Edit.setText("400");
    EXPECT_EQ(f.ringParamsPage.ringAngle1Stepper.position(), 360);
    f.pageTabs.selectPage(+Page::Create);
    EXPECT_DOUBLE_EQ(f.design.lines.centreLines[1].indentMm, 0.2);
    EXPECT_DOUBLE_EQ(f.design.lines.centreLines[2].indentMm, 100.0);
    EXPECT_DOUBLE_EQ(f.design.lines.centreLines[3].indentMm, 2.3);
    EXPECT_EQ(f.centrePage.centreIndent1Edit.text(), "0,25");
    EXPECT_EQ(f.design.lines.ringLines[1].angleDeg, 400);
}

TEST_F(LinePages, StepperClicksWriteTheirFields) {
    MainWindow& f = form();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        f.ringParamsPage.ringUnderline1Stepper.click(ui::UpDownButton::Up);
        shown.push_back(f.ringParamsPage.ringUnderline1Edit.text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0,1", "0,2", "0,3"}));
    // Typing moves the stepper to its lower limit, so the click down has nowhere to go and the
    // text must stay as well.
    f.ringParamsPage.ringAngle3Edit.setText("-360");
    f.ringParamsPage.ringAngle3Stepper.click(ui::UpDownButton::Down);
    EXPECT_EQ(f.ringParamsPage.ringAngle3Stepper.position(), -360);
    EXPECT_EQ(f.ringParamsPage.ringAngle3Edit.text(), "-360");
}

// The store goes through one kind of field for all rows before the next: stars, inversion and
// underlines of rows 2 and 3 are already in the table when the indent of row 1 fails. The indent
// of row 3 comes later and keeps its old 0.
TEST_F(LinePages, EmptyUpperIndentBlocksPage4WithTheFieldsBeforeItStored) {
    MainWindow& f = form();
    f.pageTabs.selectPage(+Page::RingParams);
    f.statusBar.setText("X=1 mm    Y=1 mm");
    f.ringParamsPage.ringStar2Stepper.click(ui::UpDownButton::Up); // star of row 2
    f.ringParamsPage.ringInverted3Check.setChecked(true);
    f.ringParamsPage.ringUnderline2Edit.setText("1,5");
    f.ringParamsPage.ringIndentAbove3Edit.setText("0,7"); // row 3: comes after the failing row 1
    f.ringParamsPage.ringIndentAbove1Edit.setText("");    // nothing happens yet
    // An empty text does not move the stepper, which still stands at 2 tenths; the error comes
    // from the store, which reads the text.
    EXPECT_EQ(f.ringParamsPage.ringIndentAbove1Stepper.position(), 2);
    try {
        f.pageTabs.selectPage(+Page::Create);
        FAIL() << "the store should have failed";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid floating point value");
    }
    // The exception leaves the old page in front, so the user still sees the field to be
    // corrected.
    EXPECT_EQ(f.pageTabs.pageIndex(), +Page::RingParams);
    EXPECT_EQ(f.statusBar.text(), "");
    EXPECT_EQ(f.design.lines.ringLines[2].starIndex, 1);
    EXPECT_TRUE(f.design.lines.ringLines[3].inverted);
    EXPECT_DOUBLE_EQ(f.design.lines.ringLines[2].underlineMm, 1.5);
    EXPECT_DOUBLE_EQ(f.design.lines.ringLines[1].indentAboveMm, 0.2);
    EXPECT_DOUBLE_EQ(f.design.lines.ringLines[3].indentAboveMm, 0.0);
    EXPECT_EQ(f.design.lines.ringTop, 1);
}

TEST_F(LinePages, PagingWithABadFieldDoesNotMoveTheWindow) {
    MainWindow& f = form();
    f.pageTabs.selectPage(+Page::RingParams);
    f.ringParamsPage.ringAngle3Edit.setText("12");
    f.ringParamsPage.ringAngle2Edit.setText(
        "-"); // still being typed: the stepper keeps its position
    // The rows are stored before the top is moved, so a failed store leaves both the window and
    // its captions where they were.
    EXPECT_THROW(f.ringParamsPage.ringParamsForwardButton.click(), ConversionError);
    EXPECT_EQ(f.design.lines.ringParamsTop, 1);
    EXPECT_EQ(f.ringParamsPage.ringParamsNumber1Label.caption(), "1:");
}

TEST_F(LinePages, FontPreviewShowsFaceAndStyleButNeverTheSize) {
    MainWindow& f = form();
    f.ringLinesPage.ringUpperFont2Combo.userSetText("DejaVu Sans");
    EXPECT_EQ(f.ringLinesPage.ringUpperText2Edit.font().face, "DejaVu Sans");
    // A click on the box restyles the field of the same row and line, and must not bring in
    // italics.
    f.ringLinesPage.ringLowerBold2Check.click(); // lower line of row 2 bold
    EXPECT_TRUE(f.ringLinesPage.ringLowerText2Edit.font().bold);
    EXPECT_FALSE(f.ringLinesPage.ringLowerText2Edit.font().italic);
    f.ringLinesPage.ringUpperSize2Spin.setValue(72);
    EXPECT_EQ(f.ringLinesPage.ringUpperText2Edit.font().face, "DejaVu Sans");
}

TEST_F(LinePages, CentreFieldsTakeNewFacesOnlyWhenABoldOrItalicBoxChanges) {
    MainWindow& f = form();
    // Record 4 is outside the first window, so the first click forward brings it into row 3
    // without storing over it.
    f.design.lines.centreLines[4].font = "Liberation Serif";
    const std::string faceBefore = f.centrePage.centreText3Edit.font().face;
    f.centrePage.centreForwardButton.click(); // records 2..4: no box changes
    EXPECT_EQ(f.centrePage.centreFont3Combo.text(), "Liberation Serif");
    // The box in row 3 is as before, so nothing restyles the field: the list already names the new
    // font while the text keeps its old face.
    EXPECT_EQ(f.centrePage.centreText3Edit.font().face, faceBefore);
    f.design.lines.centreLines[5].bold = true;
    f.centrePage.centreForwardButton.click(); // records 3..5: row 3 turns bold
    EXPECT_TRUE(f.centrePage.centreText3Edit.font().bold);
    // Record 4 has moved to row 2, whose own box did not change. The box in row 3 did, and that
    // restyles row 2 as well.
    EXPECT_EQ(f.centrePage.centreText2Edit.font().face, "Liberation Serif");
}

} // namespace
} // namespace orvello::testing
