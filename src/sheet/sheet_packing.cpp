/*
 * Reads a sheet size from text and lays boxes out in rows over one or more pages. packSheet counts
 * on fitsOnSheet having held for each box: it never refuses one, so a box too large would be
 * placed over the edge.
 */
#include "sheet/sheet_packing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numeric>
#include <string>

namespace orvello {

namespace {

constexpr double kLeastSideMm = 10;
constexpr double kMostSideMm = 2000;

// Lengths that touch are not overlapping: a hundredth of a micrometre is
// rounding, not room.
constexpr double kSlackMm = 1e-6;

// The whole text must be a number, so "300 " fails because parsing stops before the blank. The
// range test is written as a negation so that NaN, which fails both comparisons, is refused too.
std::optional<double> sideMm(std::string_view text) {
    double mm = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mm);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!(mm >= kLeastSideMm && mm <= kMostSideMm)) return std::nullopt;
    return mm;
}

} // namespace

std::optional<SheetSize> sheetNamed(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "a4") return SheetSize{210, 297};
    if (lower == "a3") return SheetSize{297, 420};
    std::string_view sides = lower;
    // "-mm" is tried first: taking only "mm" off "300x200-mm" would leave "200-", which sideMm
    // refuses.
    for (const std::string_view unit : {"-mm", "mm"})
        if (sides.ends_with(unit)) {
            sides.remove_suffix(unit.size());
            break;
        }
    // The first x divides the sides; a second one stays in the height's text and makes it fail.
    const std::size_t by = sides.find('x');
    if (by == std::string_view::npos) return std::nullopt;
    const auto w = sideMm(sides.substr(0, by));
    const auto h = sideMm(sides.substr(by + 1));
    if (!w || !h) return std::nullopt;
    return SheetSize{*w, *h};
}

bool fitsOnSheet(const BoxSize& box, const SheetRoom& room) {
    return box.widthMm <= room.size.widthMm - 2 * room.marginMm + kSlackMm &&
           box.heightMm <= room.size.heightMm - 2 * room.marginMm + kSlackMm;
}

// On a 210 mm sheet with margin 5 and gap 3, three boxes of 90 x 50 go to x = 5 and x = 98, then,
// as 191 + 90 passes 205, to x = 5 on the row at y = 58.
Packing packSheet(const std::vector<BoxSize>& boxes, const SheetRoom& room) {
    // Tallest first keeps each row's height close to its boxes'.
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so boxes of equal size keep the caller's order.
    std::ranges::stable_sort(order, [&boxes](std::size_t a, std::size_t b) {
        if (boxes[a].heightMm != boxes[b].heightMm) return boxes[a].heightMm > boxes[b].heightMm;
        return boxes[a].widthMm > boxes[b].widthMm;
    });
    const double right = room.size.widthMm - room.marginMm + kSlackMm;
    const double bottom = room.size.heightMm - room.marginMm + kSlackMm;
    Packing packing;
    double x = room.marginMm;
    double y = room.marginMm;
    double rowHeight = 0;
    int page = 0;
    for (const std::size_t i : order) {
        const BoxSize& box = boxes[i];
        // A row height of 0 means the row is still empty, and a new row would gain nothing.
        if (x + box.widthMm > right && rowHeight > 0) { // the next row
            x = room.marginMm;
            y += rowHeight + room.gapMm;
            rowHeight = 0;
        }
        // Tested after the row change, which may just have moved y. The second half keeps an
        // untouched page from being skipped.
        if (y + box.heightMm > bottom && (x > room.marginMm || y > room.marginMm)) {
            ++page; // the next sheet
            x = room.marginMm;
            y = room.marginMm;
            rowHeight = 0;
        }
        packing.placed.push_back({i, page, x, y});
        x += box.widthMm + room.gapMm;
        rowHeight = std::max(rowHeight, box.heightMm);
    }
    packing.pages = boxes.empty() ? 0 : page + 1;
    return packing;
}

} // namespace orvello
