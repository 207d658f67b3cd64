// Dies laid out on a sheet: inside its margin, apart by the gap, largest
// first, further sheets when one is full.
#include "sheet/sheet_packing.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvello {
namespace {

// Every placed box lies inside the margin and keeps the gap to every other
// box on its sheet.
void expectInsideAndApart(const std::vector<BoxSize>& boxes, const Packing& packing,
                          const SheetRoom& room, const std::string& what) {
    // Positions are sums of doubles, so a box lying exactly on a margin or gap may miss it by a
    // rounding error; a millionth of a millimetre is let pass.
    constexpr double kRounding = 1e-6;
    for (const PlacedBox& p : packing.placed) {
        const BoxSize& b = boxes[p.box];
        EXPECT_GE(p.xMm, room.marginMm - kRounding) << what;
        EXPECT_GE(p.yMm, room.marginMm - kRounding) << what;
        EXPECT_LE(p.xMm + b.widthMm, room.size.widthMm - room.marginMm + kRounding) << what;
        EXPECT_LE(p.yMm + b.heightMm, room.size.heightMm - room.marginMm + kRounding) << what;
        for (const PlacedBox& q : packing.placed) {
            // A box is told from itself by its address in `placed`, not by its number, so the same
            // box placed twice at one spot would still be caught.
            if (&p == &q || p.page != q.page) continue;
            const BoxSize& c = boxes[q.box];
            // One clear side is enough: q lies right of, left of, below or above p with the gap
            // between. For p at x = 5, 40 wide, with a gap of 3, q passes on the right from x =
            // 48.
            const bool apart = p.xMm + b.widthMm + room.gapMm <= q.xMm + kRounding ||
                               q.xMm + c.widthMm + room.gapMm <= p.xMm + kRounding ||
                               p.yMm + b.heightMm + room.gapMm <= q.yMm + kRounding ||
                               q.yMm + c.heightMm + room.gapMm <= p.yMm + kRounding;
            EXPECT_TRUE(apart) << what << ": boxes " << p.box << " and " << q.box;
        }
    }
}

// A4 less its margins leaves 200 x 287 mm. Four dies of 40 with gaps take 169 and five would take
// 212; six rows of 43 take 273 and seven would take 319. So 24 dies lie on the first sheet and 6
// on a second. The row without a gap fills its 200 x 40 mm to the last millimetre.
TEST(SheetPacking, DiesLieInsideTheMarginApartByTheGapOnAsFewSheetsAsRowsAllow) {
    const struct {
        const char* what;
        std::vector<BoxSize> boxes;
        SheetRoom room;
        int pages;
        int onFirstPage;
    } cases[] = {
        // 40 mm seals with their labels: four a row, six rows on A4.
        {"thirty round dies on A4", std::vector<BoxSize>(30, {40, 43}), {{210, 297}, 5, 3}, 2, 24},
        {"the same on A3", std::vector<BoxSize>(30, {40, 43}), {{297, 420}, 5, 3}, 1, 30},
        {"exactly a row without a gap", std::vector<BoxSize>(5, {40, 40}), {{210, 50}, 5, 0}, 1, 5},
        {"mixed sizes",
         {{60, 63}, {30, 20}, {40, 43}, {25, 28}, {60, 63}, {50, 30}, {20, 12}},
         {{210, 297}, 5, 3},
         1,
         7},
        {"one per sheet", std::vector<BoxSize>(3, {150, 200}), {{210, 297}, 5, 3}, 3, 1},
        {"a bed", std::vector<BoxSize>(12, {45, 48}), {{300, 200}, 5, 2}, 1, 12},
        {"nothing", {}, {{210, 297}, 5, 3}, 0, 0},
    };
    for (const auto& c : cases) {
        const Packing packing = packSheet(c.boxes, c.room);
        // A missing or doubled box would make the checks below meaningless, so a wrong count ends
        // the test.
        ASSERT_EQ(packing.placed.size(), c.boxes.size()) << c.what;
        EXPECT_EQ(packing.pages, c.pages) << c.what;
        // Pages count from 0, so page 0 is the first sheet; with no boxes both counts are 0.
        EXPECT_EQ(
            std::ranges::count_if(packing.placed, [](const PlacedBox& p) { return p.page == 0; }),
            c.onFirstPage)
            << c.what;
        expectInsideAndApart(c.boxes, packing, c.room, c.what);
        // Largest first: the first die placed is a tallest one.
        if (!c.boxes.empty()) {
            // Heights are compared, not box numbers, since several boxes can share the greatest
            // height and any of them may come first.
            const auto tallest =
                std::ranges::max_element(c.boxes, [](const BoxSize& a, const BoxSize& b) {
                    return a.heightMm < b.heightMm;
                });
            EXPECT_EQ(c.boxes[packing.placed.front().box].heightMm, tallest->heightMm) << c.what;
        }
    }
}

// The margin is taken off both sides: 210 - 10 = 200 and 297 - 10 = 287. A box of just that size
// fits, so the gap is not wanted between a box and the margin, and a tenth of a millimetre more on
// either side is refused.
TEST(SheetPacking, ABoxFitsOnlyWithinTheMargins) {
    const SheetRoom a4{{210, 297}, 5, 3};
    EXPECT_TRUE(fitsOnSheet({200, 287}, a4));
    EXPECT_FALSE(fitsOnSheet({200.1, 40}, a4));
    EXPECT_FALSE(fitsOnSheet({40, 287.1}, a4));
}

// An empty width marks a name that must be refused: an unlisted paper, a missing side, sides of 5
// or 2001 mm, a negative, another unit, or "nan", which number parsers may accept. Letter case
// does not matter for a3, and "mm" or "-mm" may follow the sides.
TEST(SheetPacking, SheetsAreNamedByPaperSizeOrMillimetres) {
    const struct {
        const char* name;
        std::optional<double> width, height;
    } cases[] = {
        {"A4", 210, 297},        {"a3", 297, 420},         {"300x200", 300, 200},
        {"300x200mm", 300, 200}, {"300x200-mm", 300, 200}, {"120.5x80", 120.5, 80},
        {"A5", {}, {}},          {"300", {}, {}},          {"300x", {}, {}},
        {"5x200", {}, {}},       {"300x2001", {}, {}},     {"-300x200", {}, {}},
        {"300x200cm", {}, {}},   {"nanxnan", {}, {}},      {"", {}, {}},
    };
    for (const auto& c : cases) {
        const auto sheet = sheetNamed(c.name);
        ASSERT_EQ(sheet.has_value(), c.width.has_value()) << c.name;
        if (!sheet) continue;
        // Exact comparison holds even for 120.5, which a double stores without rounding.
        EXPECT_EQ(sheet->widthMm, *c.width) << c.name;
        EXPECT_EQ(sheet->heightMm, *c.height) << c.name;
    }
}

} // namespace
} // namespace orvello
