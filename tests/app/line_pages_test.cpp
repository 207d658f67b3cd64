#include "form_fixture.h"

namespace orvello::testing {
namespace {

using LinePages = FormTest;

TEST_F(LinePages, BackAtRecordOneStoresAndStays) {
    TForm1& f = form();
    f.Edit1.setText("ORVELLO");
    f.SpeedButton8.click();
    EXPECT_EQ(f.lines.LinesTop, 1);
    EXPECT_EQ(f.Label1.caption(), "1:");
    EXPECT_EQ(f.lines.RingLines[1].text[0], "ORVELLO");
    f.TabbedNotebook1.selectPage(kPageShape);
    f.TabbedNotebook1.selectPage(kPageLines);
    f.Edit3.setText("third");
    f.TabbedNotebook1.selectPage(kPageCreate);
    EXPECT_EQ(f.lines.RingLines[3].text[0], "third");
}

TEST_F(LinePages, ForwardStopsWithRecords48To50Shown) {
    TForm1& f = form();
    for (int clicks : {47, 1}) {
        for (int i = 0; i < clicks; ++i)
            f.SpeedButton9.click();
        EXPECT_EQ(f.lines.LinesTop, 48);
        EXPECT_EQ(f.Label1.caption(), "48:");
        EXPECT_EQ(f.Label13.caption(), "50:");
    }
    f.Edit6.setText("last");
    f.SpeedButton9.click();
    EXPECT_EQ(f.lines.RingLines[50].text[1], "last");
    EXPECT_EQ(f.Edit6.text(), "last");
}

TEST_F(LinePages, EachPageShowsItsOwnRecordsAfterPaging) {
    TForm1& f = form();
    f.lines.RingLines[5].text[0] = "five";
    f.lines.RingLines[4].angle = -30;
    f.lines.CentreLines[4].text = toCp1251("Москва");
    for (int i = 0; i < 4; ++i)
        f.SpeedButton9.click();
    f.TabbedNotebook1.selectPage(kPageLineParams);
    f.SpeedButton10.click();
    f.SpeedButton10.click(); // records 3..5
    f.SpeedButton13.click(); // centre page: held at record 1
    for (int i = 0; i < 3; ++i)
        f.SpeedButton12.click();
    EXPECT_EQ(f.Edit1.text(), "five");
    EXPECT_EQ(f.Edit11.text(), "-30");
    EXPECT_EQ(f.UpDown3.position(), -30);
    EXPECT_EQ(f.Edit26.text(), "Москва");
    EXPECT_EQ(f.Label36.caption(), "4:");
}

TEST_F(LinePages, TheTwoRingPagesKeepTheirOwnWindows) {
    TForm1& f = form();
    for (int i = 0; i < 4; ++i)
        f.SpeedButton9.click(); // "Строки" at 5..7
    f.TabbedNotebook1.selectPage(kPageLineParams);
    EXPECT_EQ(f.lines.RingTop, 1);
    f.SpeedButton10.click(); // "Параметры строк" at 2..4
    f.TabbedNotebook1.selectPage(kPageLines);
    EXPECT_EQ(f.lines.RingTop, 5);
    f.TabbedNotebook1.selectPage(kPageLineParams);
    EXPECT_EQ(f.lines.RingTop, 2);
    f.SpeedButton10.click();
    EXPECT_EQ(f.lines.ParamsTop, 3);
    EXPECT_EQ(f.lines.LinesTop, 5);
}

TEST_F(LinePages, TypedTextSurvivesPage1AndReachesTheTableOnPage4) {
    TForm1& f = form();
    f.Edit2.setText("ПЕЧАТЬ");
    f.TabbedNotebook1.selectPage(kPageLineParams);
    EXPECT_EQ(f.lines.RingLines[2].text[0], "");
    f.TabbedNotebook1.selectPage(kPageLines);
    EXPECT_EQ(f.Edit2.text(), "ПЕЧАТЬ");
    f.TabbedNotebook1.selectPage(kPageCreate);
    EXPECT_EQ(f.lines.RingLines[2].text[0], toCp1251("ПЕЧАТЬ"));
}

TEST_F(LinePages, SavePagesWhilePagedKeepsTheShownWindow) {
    TForm1& f = form();
    for (int i = 0; i < 3; ++i)
        f.SpeedButton9.click(); // records 4..6
    f.savepages();
    EXPECT_EQ(f.lines.RingTop, 4);
    f.Edit1.setText("four");
    f.SpeedButton9.click();
    EXPECT_EQ(f.lines.RingLines[4].text[0], "four");
    EXPECT_EQ(f.lines.RingLines[1].text[0], "");
}

TEST_F(LinePages, StarStepperStoresPositionMinusOneAndShowsItsSymbol) {
    TForm1& f = form();
    f.TabbedNotebook1.selectPage(kPageLineParams);
    for (int i = 0; i < 5; ++i)
        f.UpDown14.click(ui::UpDownButton::Up);
    EXPECT_EQ(f.Edit22.font().face, "Webdings");
    EXPECT_EQ(f.lines.RingLines[1].star, 0); // only the display changed so far
    f.SpeedButton10.click();
    EXPECT_EQ(f.lines.RingLines[1].star, 5);
    f.SpeedButton11.click();
    EXPECT_EQ(f.UpDown14.position(), 6);
    EXPECT_EQ(f.Edit22.font().face, "Webdings");
    EXPECT_EQ(f.Edit22.text(), "n"); // byte 0x6E
    for (int i = 0; i < 20; ++i)
        f.UpDown16.click(ui::UpDownButton::Up);
    EXPECT_EQ(f.UpDown16.position(), 17);
    EXPECT_EQ(f.Edit24.text(), "="); // Webdings 0x3D
}

TEST_F(LinePages, ParameterPairsStoreWhatTheirConsumersRead) {
    TForm1& f = form();
    f.Edit29.setText("0,25");
    EXPECT_EQ(f.UpDown19.position(), 2);
    f.Edit30.setText("150");
    EXPECT_EQ(f.UpDown20.position(), 1000);
    f.Edit31.setText("2,3");
    f.Edit34.setText("0,25");
    EXPECT_EQ(f.UpDown24.position(), 2);
    EXPECT_EQ(f.Edit34.text(), "0,25");
    f.Edit10.setText("400");
    EXPECT_EQ(f.UpDown2.position(), 360);
    f.TabbedNotebook1.selectPage(kPageCreate);
    EXPECT_DOUBLE_EQ(f.lines.CentreLines[1].indent, 0.2);
    EXPECT_DOUBLE_EQ(f.lines.CentreLines[2].indent, 100.0);
    EXPECT_DOUBLE_EQ(f.lines.CentreLines[3].indent, 2.3);
    EXPECT_EQ(f.Edit29.text(), "0,25");
    EXPECT_EQ(f.lines.RingLines[1].angle, 400);
}

TEST_F(LinePages, StepperClicksWriteTheirFields) {
    TForm1& f = form();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        f.UpDown5.click(ui::UpDownButton::Up);
        shown.push_back(f.Edit13.text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0,1", "0,2", "0,3"}));
    f.Edit12.setText("-360");
    f.UpDown4.click(ui::UpDownButton::Down);
    EXPECT_EQ(f.UpDown4.position(), -360);
    EXPECT_EQ(f.Edit12.text(), "-360");
}

TEST_F(LinePages, EmptyUpperIndentBlocksPage4WithTheFieldsBeforeItStored) {
    TForm1& f = form();
    f.TabbedNotebook1.selectPage(kPageLineParams);
    f.StatusBar1.setText("X=1 mm    Y=1 mm");
    f.UpDown15.click(ui::UpDownButton::Up); // star of row 2
    f.CheckBox19.setChecked(true);
    f.Edit14.setText("1,5");
    f.Edit18.setText("0,7"); // row 3: comes after the failing row 1
    f.Edit16.setText("");    // nothing happens yet
    EXPECT_EQ(f.UpDown8.position(), 2);
    try {
        f.TabbedNotebook1.selectPage(kPageCreate);
        FAIL() << "the store should have failed";
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid floating point value");
    }
    EXPECT_EQ(f.TabbedNotebook1.pageIndex(), kPageLineParams);
    EXPECT_EQ(f.StatusBar1.text(), "");
    EXPECT_EQ(f.lines.RingLines[2].star, 1);
    EXPECT_TRUE(f.lines.RingLines[3].inverse);
    EXPECT_DOUBLE_EQ(f.lines.RingLines[2].underline, 1.5);
    EXPECT_DOUBLE_EQ(f.lines.RingLines[1].upindent, 0.2);
    EXPECT_DOUBLE_EQ(f.lines.RingLines[3].upindent, 0.0);
    EXPECT_EQ(f.lines.RingTop, 1);
}

TEST_F(LinePages, PagingWithABadFieldDoesNotMoveTheWindow) {
    TForm1& f = form();
    f.TabbedNotebook1.selectPage(kPageLineParams);
    f.Edit12.setText("12");
    f.Edit11.setText("-"); // still being typed: the stepper keeps its position
    EXPECT_THROW(f.SpeedButton10.click(), ConversionError);
    EXPECT_EQ(f.lines.ParamsTop, 1);
    EXPECT_EQ(f.Label25.caption(), "1:");
}

TEST_F(LinePages, FontPreviewShowsFaceAndStyleButNeverTheSize) {
    TForm1& f = form();
    f.ComboBox2.userSetText("DejaVu Sans");
    EXPECT_EQ(f.Edit2.font().face, "DejaVu Sans");
    f.CheckBox10.click(); // lower line of row 2 bold
    EXPECT_TRUE(f.Edit5.font().bold);
    EXPECT_FALSE(f.Edit5.font().italic);
    f.SpinEdit2.setValue(72);
    EXPECT_EQ(f.Edit2.font().face, "DejaVu Sans");
}

TEST_F(LinePages, CentreFieldsTakeNewFacesOnlyWhenABoldOrItalicBoxChanges) {
    TForm1& f = form();
    f.lines.CentreLines[4].font = "Liberation Serif";
    const std::string faceBefore = f.Edit28.font().face;
    f.SpeedButton12.click(); // records 2..4: no box changes
    EXPECT_EQ(f.ComboBox10.text(), "Liberation Serif");
    EXPECT_EQ(f.Edit28.font().face, faceBefore);
    f.lines.CentreLines[5].bold = true;
    f.SpeedButton12.click(); // records 3..5: row 3 turns bold
    EXPECT_TRUE(f.Edit28.font().bold);
    EXPECT_EQ(f.Edit27.font().face, "Liberation Serif");
}

} // namespace
} // namespace orvello::testing
