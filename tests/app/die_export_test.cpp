// A die for the stamp maker: the seal drawn again at the engraver's
// resolution and true size, mirrored, negative, with a margin.
#include "die_fixture.h"

#include <set>

namespace orvello::testing {
namespace {

TEST_F(DieExport, TheSealHasItsTrueSizeAtTheResolution) {
    EXPECT_EQ(pixelsAt(40, 1200), 1890);
    EXPECT_EQ(pixelsAt(40, 2400), 3780);
    EXPECT_EQ(renderDie(form(), {.dpi = 1200}).width(), 1890);
    const Bitmap framed = renderDie(form(), {.dpi = 600, .marginMm = 2});
    EXPECT_EQ(framed.width(), pixelsAt(40, 600) + 2 * pixelsAt(2, 600));
    EXPECT_EQ(framed.height(), framed.width());
}

TEST_F(DieExport, MirrorAndNegativeAreThePlainDieFlippedAndInverted) {
    const DieOptions plainOptions{.dpi = 300, .marginMm = 1};
    const Bitmap plain = renderDie(form(), plainOptions);
    DieOptions mirror = plainOptions;
    mirror.mirror = true;
    EXPECT_EQ(renderDie(form(), mirror), flipped(plain));
    DieOptions negative = plainOptions;
    negative.negative = true;
    const Bitmap inverted = renderDie(form(), negative);
    ASSERT_EQ(inverted.width(), plain.width());
    int paper = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            ASSERT_EQ(inverted.at(x, y), plain.at(x, y) == kWhite ? kBlack : kWhite);
            paper += plain.at(x, y) == kWhite ? 1 : 0;
        }
    EXPECT_EQ(inverted.at(0, 0), kBlack); // the margin too
    EXPECT_GT(paper, 0);
    EXPECT_LT(paper, plain.width() * plain.height());
}

// Lengths are rounded on the window's seal and then grown, and the centre is
// the middle of the window's centre pixel: the die's bands and letters stand
// where the window shows them, not a rounding away.
TEST_F(DieExport, ItsLengthsAndCentreAreTheWindowsGrown) {
    const Design die = scaledDesign(form().gatherDesign(), 1890, form().trig);
    const struct {
        double mm;
        int pixels;
    } cases[] = {{0.2, 10}, {0.5, 25}, {-1, -47}, {40, 1890}};
    for (const auto& c : cases)
        EXPECT_EQ(die.geometry.pixels(c.mm), c.pixels) << c.mm;
    EXPECT_EQ(die.geometry.centre(), 946); // 384.5 x 1890 / 768, less half a pixel
    EXPECT_EQ(die.geometry.windowPx(), 768);
    EXPECT_EQ(form().gatherDesign().geometry.centre(), 384);
}

// Shrunk back to the window's 768 pixels as the preview shrinks, the die is
// the seal the window draws: letters, bands and frame at the same places.
TEST_F(DieExport, ShrunkBackItAgreesWithTheWindowsSeal) {
    const struct {
        const char* outline;
        void (*shape)(MainWindow&);
    } outlines[] = {
        {"circle", [](MainWindow&) {}},
        {"rectangle", rectangle},
        {"hexagon", [](MainWindow& f) { polygon(f, 6); }},
        {"ellipse", [](MainWindow& f) { ellipse(f, 120, 90); }},
        {"emblem beside centre lines",
         [](MainWindow& f) {
             f.centrePage.centreText1Edit.setText("ДЛЯ");
             f.centrePage.centreText2Edit.setText("ДОКУМЕНТОВ");
             f.centrePage.centreText3Edit.setText("№ 1");
         }},
    };
    for (const auto& o : outlines) {
        MainWindow& f = form();
        o.shape(f);
        f.createPage.createSeal();
        const Bitmap window = f.sealBitmap;
        EXPECT_GE(agreement(shrunk(renderDie(f, {.dpi = 1200})), window), 0.98) << o.outline;
    }
}

// A classic die is drawn again at its size, outline and all; a rectangle of
// 7559 pixels traces more points than the window's outline can keep, and
// still makes its die.
TEST_F(DieExport, AClassicDieHasNoCeilingBelowTheFinestResolution) {
    MainWindow& f = form();
    rectangle(f);
    f.ringParamsPage.ringClassicLayoutCheck.setChecked(true);
    f.createPage.createSeal();
    Bitmap die;
    ASSERT_NO_THROW(die = renderDie(f, {.dpi = 4800}));
    EXPECT_EQ(die.width(), pixelsAt(40, 4800));
    EXPECT_GE(agreement(shrunkByArea(die), f.sealBitmap), 0.99);
}

// Today's layout is set once, on the window's seal, and the die paints it
// larger: at every resolution and on every outline the die holds every
// glyph the window's seal does (a die that would not is refused, so
// renderDie throwing is the fault here), and shrunk back by area it is the
// window's seal.
TEST_F(DieExport, EveryGlyphOfTheWindowsSealIsOnTheDieAtEveryResolution) {
    for (const OutlineKind& o : kOutlineKinds) {
        MainWindow f(desktop);
        f.centrePage.emblemEnabledCheck.setChecked(false);
        letter(f, o);
        ASSERT_FALSE(f.gatherDesign().rings.classicLayout) << o.outline;
        f.createPage.createSeal();
        for (const int dpi : {300, 600, 1200, 2400}) {
            Bitmap die;
            ASSERT_NO_THROW(die = renderDie(f, {.dpi = dpi})) << o.outline << " at " << dpi;
            // A die coarser than the window's seal (300 dpi is 472 pixels)
            // cannot hold its one-pixel lines.
            EXPECT_GE(agreement(shrunkByArea(die), f.sealBitmap), dpi < 600 ? 0.98 : 0.99)
                << o.outline << " " << dpi;
        }
    }
    // The finest resolution: the die is painted, not traced again, so a
    // 40 mm seal has it too.
    EXPECT_EQ(renderDie(form(), {.dpi = 4800}).width(), pixelsAt(40, 4800));
}

// Zoomed past 100 % the preview shows the seal drawn again larger, finished
// as the window's, in its colours, and says nothing in the status line.
TEST_F(DieExport, TheMagnifiedSealIsTheWindowsSealDrawnLarger) {
    MainWindow& f = form();
    f.createPage.inkRedSlider.setPosition(200);
    f.createPage.createSeal();
    f.createPage.rotationAngleSpin.setValue(17);
    f.createPage.rotateSeal();
    const Bitmap large = sealMagnified(f, 3);
    ASSERT_EQ(large.width(), 3 * 768);
    EXPECT_GE(agreement(shrunk(large), f.sealBitmap), 0.97);
    std::set<Colour> inks;
    for (int y = 0; y < large.height(); y += 7)
        for (int x = 0; x < large.width(); x += 7)
            inks.insert(large.at(x, y));
    std::set<Colour> windowInks;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 768; ++x)
            windowInks.insert(f.sealBitmap.at(x, y));
    EXPECT_EQ(inks, windowInks);
    EXPECT_EQ(f.statusBar.text(), "");
}

// "With finishing" the window's steps are done again on the die, grown: the
// same chords, the same turn, the same hollowing. Without, the die is the
// design alone.
TEST_F(DieExport, WithFinishingTheDieIsAgedAsTheWindowsSeal) {
    MainWindow& f = form();
    f.createPage.createSeal();
    const Bitmap fresh = f.sealBitmap;
    const Bitmap plain = renderDie(f, {.dpi = 600});
    CreatePage& page = f.createPage;
    page.smudgeSeal();
    page.scratchSeal();
    page.hollowSeal();
    page.rotationAngleSpin.setValue(17);
    page.rotateSeal();
    const Bitmap& aged = f.sealBitmap;
    // Judged where the finishing changed the window's seal, by the die's
    // pixels in the middle of the window's: a change is found when the die
    // has it there or a window pixel away. A line a window pixel wide does
    // not fill whole blocks of die pixels, so shrinking would lose it.
    const double scale = pixelsAt(40, 1200) / 768.0;
    const auto agreedChanges = [&](const Bitmap& die) {
        const auto dieInk = [&](int x, int y) {
            return die.at(onDie(std::clamp(x, 0, 767), scale),
                          onDie(std::clamp(y, 0, 767), scale)) != kWhite;
        };
        int changed = 0, found = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 768; ++x) {
                const bool ink = aged.at(x, y) != kWhite;
                if ((fresh.at(x, y) != kWhite) == ink) continue;
                ++changed;
                bool near = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        near = near || dieInk(x + dx, y + dy) == ink;
                found += near ? 1 : 0;
            }
        return static_cast<double>(found) / changed;
    };
    EXPECT_GE(agreedChanges(renderDie(f, {.dpi = 1200, .finishing = true})), 0.95);
    EXPECT_LT(agreedChanges(renderDie(f, {.dpi = 1200})), 0.5);
    EXPECT_EQ(renderDie(f, {.dpi = 600}), plain);
}

// A PNG die with a margin is made a byte a dot: its levels are the die's,
// whatever the layout and options (its greys are the shoulders' ramps).
TEST_F(DieExport, APngDieWithAMarginIsTheDieAByteADot) {
    RecordingDies dies;
    desktop.withDieEncoder(dies);
    const DieOptions options[] = {
        {.dpi = 300, .marginMm = 1},
        {.dpi = 300, .mirror = true, .negative = true, .marginMm = 0.5, .grey = true},
        {.dpi = 200, .marginMm = 2, .shoulderMm = 0.4},
        {.dpi = 200, .mirror = true, .marginMm = 1, .shoulderMm = 0.3, .roundedShoulder = true},
    };
    for (const bool classic : {true, false})
        for (const DieOptions& o : options) {
            MainWindow& f = form();
            f.ringParamsPage.ringClassicLayoutCheck.setChecked(classic);
            const Bitmap die = renderDie(f, o);
            dies.sheets.clear();
            dieFile(f, DieFile::Png, o);
            ASSERT_EQ(dies.sheets.size(), 1u) << classic << " " << o.dpi;
            const GreyPlane& plane = dies.sheets.front();
            ASSERT_EQ(plane.width, die.width());
            ASSERT_EQ(plane.height, die.height());
            for (int y = 0; y < die.height(); ++y)
                for (int x = 0; x < die.width(); ++x)
                    ASSERT_EQ(plane.row(y)[x], die.at(x, y) & 0xFF)
                        << classic << " " << o.dpi << " at " << x << "," << y;
        }
}

TEST_F(DieExport, ResolutionsAndMarginsNoDieCanHaveAreRefused) {
    for (const DieOptions& o : {DieOptions{.dpi = 10}, DieOptions{.dpi = 100000},
                                DieOptions{.dpi = 600, .marginMm = -1}}) {
        EXPECT_THROW(renderDie(form(), o), UserError) << o.dpi;
    }
    form().shapePage.sealSizeMmSpin.setValue(160);
    EXPECT_THROW(renderDie(form(), {.dpi = 4800}), UserError);
}

} // namespace
} // namespace orvello::testing
