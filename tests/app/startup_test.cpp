#include "app/english_table.h"
#include "form_fixture.h"

namespace orvello::testing {
namespace {

using StartUp = FormTest;

TEST_F(StartUp, PutsTheWholeDesignStateInPlace) {
    TForm1& f = form();
    EXPECT_TRUE(f.startupFailures().empty());
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(f.trig.SinTab[1], 4);
    EXPECT_EQ(f.trig.SinTab[360], 1000);
    EXPECT_EQ(f.trig.CosTab[720], -1000);
    EXPECT_EQ(f.geometry.ImagePx, 768);
    EXPECT_EQ(f.geometry.SealMm, 40);
    EXPECT_DOUBLE_EQ(f.geometry.ViewScale, 768.0 / 132);
    EXPECT_EQ(f.contour.ContourKind, kShapeCircle);
    EXPECT_EQ(f.contour.ShapeTool, kShapeNone);
    EXPECT_EQ(f.contour.TraceLast, 1439);
    EXPECT_EQ(f.contour.RadiusXPx, 367);
    EXPECT_EQ(f.Edit7.text(), "19,1");
    EXPECT_EQ(f.Edit8.text(), "19,1");
    EXPECT_EQ(f.Edit25.text(), "0,1");
    EXPECT_EQ(f.Edit34.text(), "0,2");
    EXPECT_EQ(f.centrePicture.CentrePictureFile, "rusgerb.bmp");
    EXPECT_EQ(f.frame.FramePictureFile, "r1.bmp");
    EXPECT_EQ(f.Image6.pixel(766, 766), kWhite);
    EXPECT_EQ(f.Shape6.place().left, 45);
    EXPECT_EQ(f.Shape6.place().top, 65);
    EXPECT_EQ(f.Shape7.place().left, 41);
    EXPECT_EQ(f.Shape7.place().top, 69);
    EXPECT_EQ(f.Image2.picture().at(66 - 63, 66), kBlack); // the start circle, drawn
}

TEST_F(StartUp, RadiusFieldsFollowADotLocale) {
    setDecimalSeparator('.');
    EXPECT_EQ(form().Edit7.text(), "19.1");
    EXPECT_EQ(form().Edit16.text(), "0.2");
}

TEST_F(StartUp, LineTablesAndPagesHoldTheirStartValues) {
    TForm1& f = form();
    for (int k = 1; k <= 50; ++k) {
        const linetype& ring = f.lines.RingLines[k];
        EXPECT_EQ(ring.font[0], "Arial");
        EXPECT_EQ(ring.font[1], "Arial");
        EXPECT_EQ(ring.size[1], 30);
        EXPECT_DOUBLE_EQ(ring.downindent, 0.1);
        EXPECT_DOUBLE_EQ(ring.upindent, k == 1 ? 0.2 : 0.0);
        EXPECT_EQ(f.lines.CentreLines[k].font, "Arial");
        EXPECT_EQ(f.lines.CentreLines[k].size, 30);
    }
    EXPECT_EQ(f.Label1.caption(), "1:");
    EXPECT_EQ(f.Label13.caption(), "3:");
    EXPECT_EQ(f.Label27.caption(), "3:");
    EXPECT_EQ(f.Label39.caption(), "3:");
    EXPECT_EQ(f.ComboBox4.text(), "Arial");
    EXPECT_EQ(f.SpinEdit6.value(), 30);
    EXPECT_EQ(f.Edit16.text(), "0,2");
    EXPECT_EQ(f.Edit17.text(), "0");
    EXPECT_EQ(f.Edit21.text(), "0,1");
    EXPECT_EQ(f.UpDown13.position(), 1);
    EXPECT_EQ(f.Edit22.text(), "*");
    EXPECT_EQ(f.Edit22.font().face, "Symbol");
    EXPECT_EQ(f.Edit1.font().face, "Arial");
}

TEST_F(StartUp, FontBoxesListEveryFamilyAndKeepArial) {
    TForm1& f = form();
    const std::vector<std::string> sorted{"Arial", "DejaVu Sans", "Liberation Serif"};
    for (ui::ComboBox* box : {&f.ComboBox1, &f.ComboBox6, &f.ComboBox8, &f.ComboBox10}) {
        EXPECT_EQ(box->items(), sorted);
        EXPECT_EQ(box->text(), "Arial");
    }
}

TEST_F(StartUp, MissingPictureIsReportedOnceAndEveryLaterStepStillRuns) {
    images.files.erase("r1.bmp");
    TForm1& f = form();
    ASSERT_EQ(f.startupFailures().size(), 1u);
    EXPECT_NE(f.startupFailures()[0].find("r1.bmp"), std::string::npos);
    EXPECT_EQ(f.frame.FramePictureFile, ""); // the design names only what it shows
    EXPECT_EQ(f.geometry.ImagePx, 768);
    EXPECT_EQ(f.trig.CosTab[720], -1000);
    EXPECT_EQ(f.contour.TraceLast, 1439);
    EXPECT_EQ(f.lines.RingLines[50].size[0], 30);
    EXPECT_EQ(f.ComboBox1.items().size(), 3u);
    EXPECT_EQ(f.Edit8.text(), "19,1");
    EXPECT_EQ(f.Edit34.text(), "0,2");
}

// A design saved afterwards must name the pictures the seal shows.
TEST_F(StartUp, AnUnreadablePictureKeepsThePreviousPictureAndItsName) {
    TForm1& f = form();
    const Bitmap thumbnail = f.Image7.picture();
    const Bitmap preview = f.Image3.picture();
    const struct {
        void (TForm1::*load)(const std::string&);
        std::string (*name)(TForm1&);
        const Bitmap& (*picture)(TForm1&);
    } cases[] = {
        {&TForm1::loadbmp, [](TForm1& t) { return t.centrePicture.CentrePictureFile; },
         [](TForm1& t) -> const Bitmap& { return t.centrePicture.Image8; }},
        {&TForm1::loadbmp2, [](TForm1& t) { return t.frame.FramePictureFile; },
         [](TForm1& t) -> const Bitmap& { return t.frame.Image4; }},
    };
    for (const auto& c : cases) {
        const std::string name = c.name(f);
        const Bitmap picture = c.picture(f);
        try {
            (f.*c.load)("gone.bmp");
            ADD_FAILURE() << "an unreadable picture must be reported";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("gone.bmp"), std::string::npos);
        }
        EXPECT_EQ(c.name(f), name);
        EXPECT_EQ(c.picture(f), picture);
    }
    EXPECT_EQ(f.Image7.picture(), thumbnail);
    EXPECT_EQ(f.Image3.picture(), preview);
}

TEST_F(StartUp, TheMainWindowForgetsAStartDialogThatIsGone) {
    TForm1& f = form();
    {
        TForm2 start(f);
        EXPECT_EQ(f.startDialog, &start);
    }
    EXPECT_EQ(f.startDialog, nullptr);
    f.show(); // would hide a dialog that no longer exists
    EXPECT_TRUE(f.visible());
}

TEST_F(StartUp, ContinueTranslatesEveryRowOfTheEnglishTable) {
    TForm1& f = form();
    TForm2 start(f);
    start.BitBtn2Click();
    EXPECT_EQ(f.EnglishUi, 1);
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(start.visible());
    for (const EnglishText& row : englishTable()) {
        ui::Control* c = f.find(row.control);
        ASSERT_NE(c, nullptr) << row.control;
        std::string shown;
        switch (row.property) {
        case Property::Hint:
            shown = c->hint();
            break;
        case Property::Filter:
            shown = dynamic_cast<ui::FileDialog&>(*c).filter();
            break;
        case Property::Caption:
            if (auto* l = dynamic_cast<ui::Label*>(c)) shown = l->caption();
            if (auto* b = dynamic_cast<ui::CheckBox*>(c)) shown = b->caption();
            if (auto* b = dynamic_cast<ui::Button*>(c)) shown = b->caption();
            if (auto* p = dynamic_cast<ui::Panel*>(c)) shown = p->caption();
            if (auto* m = dynamic_cast<ui::MenuItem*>(c)) shown = m->caption();
            break;
        }
        EXPECT_EQ(shown, row.text) << row.control;
    }
    EXPECT_EQ(f.TabbedNotebook1.captions()[2], "Center of stamp");
    EXPECT_EQ(f.Image1.picture(), f.Image12);
    EXPECT_EQ(f.Label9.caption(), "Bold:");
    EXPECT_EQ(f.SpeedButton31.caption(), "Undo");
}

TEST_F(StartUp, ProdolzhitLeavesTheRussianWindowUntouched) {
    TForm1& f = form();
    TForm2 start(f);
    const Bitmap banner = f.Image1.picture();
    start.BitBtn1Click();
    EXPECT_EQ(f.EnglishUi, 0);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.Label5.caption(), "Верхние строки:");
    EXPECT_EQ(f.TabbedNotebook1.captions()[2], "Центр печти");
    EXPECT_EQ(f.OpenDialog2.filter(), "Файл параметров|*.o70");
    EXPECT_EQ(f.Image1.picture(), banner);
}

TEST_F(StartUp, ClosingEitherWindowOrExitEndsTheProgram) {
    TForm1& f = form();
    TForm2 start(f);
    start.FormClose();
    f.FormClose();
    f.N7.click();
    EXPECT_EQ(programEnded, 3);
}

TEST(RandomSource, DrawsUniformIntegersBelowItsBoundRepeatablyForASeed) {
    RandomSource a;
    RandomSource b;
    a.seed(7);
    b.seed(7);
    for (int i = 0; i < 200; ++i) {
        const int n = a.Random(5);
        EXPECT_EQ(n, b.Random(5));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 5);
    }
    EXPECT_EQ(a.Random(0), 0);
}

} // namespace
} // namespace orvello::testing
