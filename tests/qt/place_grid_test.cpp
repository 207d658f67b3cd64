/*
 * Feeds pixel rectangles to gridOfPlaces and compares the grid cells it returns, in the order of
 * the rectangles. A cell reads row, column, rows spanned, columns spanned, so the heading's {0, 0,
 * 1, 2} starts at the top left and is two columns wide.
 */
#include "ui/place_grid.h"

#include <gtest/gtest.h>
#include <vector>

namespace orvello::qt {
namespace {

// The first member is 0 in every place, so the cases differ in geometry alone.
ui::Place place(int left, int top, int width, int height) {
    return {0, left, top, width, height};
}

TEST(PlaceGrid, KeepsTheArrangementOfControlsDrawnOnPaper) {
    const struct {
        const char* what;
        std::vector<ui::Place> places;
        std::vector<GridCell> cells;
    } cases[] = {
        {"a caption a few pixels lower than its field shares its row",
         {place(4, 32, 22, 14), place(28, 29, 186, 20)},
         {{0, 0, 1, 1}, {0, 1, 1, 1}}},
        {"a field and the stepper that touches it get columns of their own",
         {place(150, 32, 56, 20), place(206, 32, 16, 20)},
         {{0, 0, 1, 1}, {0, 1, 1, 1}}},
        {"a heading over a label and a check box spans both columns",
         {place(396, 15, 34, 14), place(396, 32, 6, 14), place(404, 31, 16, 16)},
         {{0, 0, 1, 2}, {1, 0, 1, 1}, {1, 1, 1, 1}}},
        {"a tall picture spans the rows of the buttons beside it",
         {place(4, 16, 133, 133), place(142, 16, 24, 24), place(142, 42, 24, 24)},
         {{0, 0, 2, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}}},
        {"a lone control is one cell", {place(50, 50, 10, 10)}, {{0, 0, 1, 1}}},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the text names the one that
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(gridOfPlaces(c.places, 4), c.cells) << c.what;
}

} // namespace
} // namespace orvello::qt
