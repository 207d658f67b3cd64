// A production sheet: every design's die whole at its place, copies apart
// inside the sheet's margin, each inside its cut outline, and further PDF
// pages when one sheet is full.
#include "app/production_sheet.h"
#include "die_fixture.h"
#include "sheet/sheet_files.h"

#include <algorithm>
#include <cmath>

namespace orvello::testing {
namespace {

class ProductionSheet : public DieExport {
protected:
    ProductionSheet() { desktop.withDieEncoder(dies); }

    std::vector<SheetDesign> openDesign() {
        return {{"seal.o70", [this]() -> MainWindow& { return form(); }}};
    }
    SheetLayout laid(SheetOptions options, SheetFile type = SheetFile::Png) {
        return sheetLayout(openDesign(), options, type);
    }
    static long long inkOf(const Bitmap& die) {
        long long n = 0;
        for (int y = 0; y < die.height(); ++y)
            n += std::ranges::count_if(die.row(y), [](Colour c) { return c != kWhite; });
        return n;
    }
    // Inside a convex outline of positive area, and how far from its edges.
    static double depthInside(PointF p, const std::vector<PointF>& outline) {
        double least = INFINITY;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const PointF a = outline[i], b = outline[(i + 1) % outline.size()];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            if (length == 0) continue;
            least =
                std::min(least, ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length);
        }
        return least;
    }

    RecordingDies dies;
};

// Nothing of a die is lost on the sheet, at every resolution offered: its
// dots there hold exactly the ink of the die exported alone, mirrored as
// asked, and every ink dot lies inside its cut outline at least the margin
// in from it.
TEST_F(ProductionSheet, EachDieIsWholeInsideItsCutOutlineAtEveryResolution) {
    form().ringParamsPage.ringClassicLayoutCheck.setChecked(false);
    for (const int dpi : {300, 1200, 2400}) {
        GreyPlane plain;
        for (const bool mirror : {false, true}) {
            SheetOptions options;
            options.die = {.dpi = dpi, .mirror = mirror};
            options.marginMm = 1.5;
            const SheetLayout sheet = laid(options);
            ASSERT_EQ(sheet.dies.size(), 1u);
            const SheetDie& die = sheet.dies[0];
            const Bitmap alone = renderDie(form(), options.die);
            long long ink = 0;
            const double dotsPerMm = dpi / 25.4;
            for (int y = 0; y < die.dots.height; ++y) {
                const std::uint8_t* row = die.dots.row(y);
                const auto inked = std::count(row, row + die.dots.width, 0);
                if (inked == 0) continue;
                ink += inked;
                // The outline is convex: a row's ends are its ink's nearest.
                const auto first = std::find(row, row + die.dots.width, 0) - row;
                const auto last = std::find(std::reverse_iterator(row + die.dots.width),
                                            std::reverse_iterator(row), 0)
                                      .base() -
                                  row - 1;
                for (const auto x : {first, last})
                    ASSERT_GE(depthInside({(x + 0.5) / dotsPerMm, (y + 0.5) / dotsPerMm}, die.cut),
                              options.marginMm - 1 / dotsPerMm)
                        << dpi << " dpi, dot " << x << ", " << y;
            }
            EXPECT_EQ(ink, inkOf(alone)) << dpi << " dpi" << (mirror ? " mirrored" : "");
            if (!mirror) {
                plain = die.dots;
                continue;
            }
            // Mirrored, the box and its dots are the plain die's flipped.
            ASSERT_EQ(die.dots.width, plain.width);
            for (int y = 0; y < plain.height; ++y)
                ASSERT_TRUE(std::equal(plain.row(y), plain.row(y) + plain.width,
                                       std::reverse_iterator(die.dots.row(y) + plain.width)))
                    << dpi << " dpi, row " << y;
        }
    }
}

// The copies on the sheet's dots are the die's dots, each where the layout
// put it, with its cut outline and its label in ink round it.
TEST_F(ProductionSheet, TheSheetsDotsHoldEveryCopyWithItsCutAndLabel) {
    SheetOptions options;
    options.size = {150, 100};
    options.copies = 3;
    options.cut = true;
    options.die.dpi = 200;
    productionSheet(openDesign(), options, SheetFile::Png, dies);
    ASSERT_EQ(dies.sheets.size(), 1u);
    const GreyPlane& plane = dies.sheets[0];
    EXPECT_EQ(plane.width, pixelsAt(150, 200));
    EXPECT_EQ(plane.height, pixelsAt(100, 200));
    const SheetLayout sheet = laid(options);
    ASSERT_EQ(sheet.copies.size(), 3u);
    const SheetDie& die = sheet.dies[0];
    for (const SheetCopy& copy : sheet.copies) {
        const int left = pixelsAt(copy.xMm, 200), top = pixelsAt(copy.yMm, 200);
        int ink = 0, kept = 0;
        for (int y = 0; y < die.dots.height; ++y)
            for (int x = 0; x < die.dots.width; ++x)
                if (die.dots.row(y)[x] == 0) {
                    ++ink;
                    kept += plane.row(top + y)[left + x] == 0 ? 1 : 0;
                }
        EXPECT_EQ(kept, ink);
        // The cut outline's leftmost point, and ink under the box for the label.
        const auto leftmost =
            std::ranges::min_element(die.cut, [](PointF a, PointF b) { return a.x < b.x; });
        const double dotsPerMm = 200 / 25.4;
        const int cutX = left + static_cast<int>(leftmost->x * dotsPerMm);
        const int cutY = top + static_cast<int>(leftmost->y * dotsPerMm);
        EXPECT_EQ(plane.row(cutY)[cutX], 0);
        int label = 0;
        for (int y = top + die.dots.height; y < top + pixelsAt(die.heightMm + kLabelMm, 200); ++y)
            label += static_cast<int>(
                std::count(plane.row(y) + left, plane.row(y) + left + die.dots.width, 0));
        EXPECT_GT(label, 0);
    }
}

TEST_F(ProductionSheet, AFullSheetGoesOnToAnotherPdfPageAndIsRefusedAsPngOrSvg) {
    SheetOptions options;
    options.copies = 30; // 40 mm dies: 24 on A4
    options.die.dpi = 150;
    const SheetLayout sheet = laid(options, SheetFile::Pdf);
    EXPECT_EQ(sheet.pages, 2);
    EXPECT_EQ(std::ranges::count_if(sheet.copies, [](const SheetCopy& c) { return c.page == 1; }),
              6);
    const WrittenSheet written = productionSheet(openDesign(), options, SheetFile::Pdf, dies);
    EXPECT_EQ(furtherPagesNote(written, true),
              "The sheet holds 24 of the 30 dies; the others are on further pages (1 more).");
    const std::vector<std::uint8_t>& pdf = written.bytes;
    const std::string text(pdf.begin(), pdf.end());
    EXPECT_NE(text.find("/Count 2"), std::string::npos);
    for (const SheetFile type : {SheetFile::Png, SheetFile::Svg}) {
        try {
            laid(options, type);
            ADD_FAILURE() << "a second page of a PNG or SVG sheet";
        } catch (const UserError& e) {
            EXPECT_NE(std::string(e.what()).find("holds 24 of the 30 dies"), std::string::npos)
                << e.what();
        }
    }
}

// Cut outlines are drawn only when asked, in a layer of their own that a
// laser's software can tell from the engraving; labels have theirs.
TEST_F(ProductionSheet, CutOutlinesAreALayerOfTheirOwnWhenAsked) {
    for (const bool cut : {false, true}) {
        SheetOptions options;
        options.cut = cut;
        options.copies = 2;
        options.die.dpi = 150;
        const auto pdf = productionSheet(openDesign(), options, SheetFile::Pdf, dies).bytes;
        const std::string pdfText(pdf.begin(), pdf.end());
        EXPECT_NE(pdfText.find("/Type /OCG /Name (cut)"), std::string::npos);
        EXPECT_EQ(pdfText.find("/OC /cut BDC") != std::string::npos, cut);
        // The die's drawing is one form, drawn once per copy.
        std::size_t drawn = 0;
        for (auto at = pdfText.find("/D0 Do"); at != std::string::npos;
             at = pdfText.find("/D0 Do", at + 1))
            ++drawn;
        EXPECT_EQ(drawn, 2u);
        const auto svg = productionSheet(openDesign(), options, SheetFile::Svg, dies).bytes;
        const std::string svgText(svg.begin(), svg.end());
        EXPECT_EQ(svgText.find("<g id=\"cut\"") != std::string::npos, cut);
        EXPECT_NE(svgText.find("<g id=\"labels\""), std::string::npos);
    }
}

TEST_F(ProductionSheet, OptionsNoSheetCanHaveAreRefused) {
    const struct {
        const char* what;
        void (*change)(SheetOptions&);
        SheetFile type;
    } cases[] = {
        {"no copies", [](SheetOptions& o) { o.copies = 0; }, SheetFile::Pdf},
        {"too many copies", [](SheetOptions& o) { o.copies = kMostSheetCopies + 1; },
         SheetFile::Pdf},
        {"a negative gap", [](SheetOptions& o) { o.gapMm = -1; }, SheetFile::Pdf},
        {"shoulders in a drawing", [](SheetOptions& o) { o.die.shoulderMm = 0.5; }, SheetFile::Svg},
        {"a die larger than the sheet",
         [](SheetOptions& o) {
             o.size = {40, 40};
         },
         SheetFile::Pdf},
        {"a resolution no die has", [](SheetOptions& o) { o.die.dpi = 10; }, SheetFile::Png},
        {"a PNG of 9 billion dots",
         [](SheetOptions& o) {
             o.size = {2000, 2000};
             o.die.dpi = 1200;
         },
         SheetFile::Png},
    };
    for (const auto& c : cases) {
        SheetOptions options;
        options.die.dpi = 150;
        c.change(options);
        EXPECT_THROW(laid(options, c.type), UserError) << c.what;
    }
}

} // namespace
} // namespace orvello::testing
