#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace orvello {

// A sheet of film or a laser's bed, in millimetres.
struct SheetSize {
    double widthMm = 210;
    double heightMm = 297;
};

// "A4", "A3" (portrait), or "WxH" millimetres ("300x200", "300x200mm",
// "300x200-mm"); nothing for any other name or a side outside 10..2000 mm.
std::optional<SheetSize> sheetNamed(std::string_view name);

struct BoxSize {
    double widthMm = 0;
    double heightMm = 0;
};

// Where boxes may go: inside the sheet's margin, `gapMm` apart.
struct SheetRoom {
    SheetSize size;
    double marginMm = 5;
    double gapMm = 3;
};

struct PlacedBox {
    std::size_t box = 0; // index into the boxes packed
    int page = 0;
    double xMm = 0; // of its top-left corner
    double yMm = 0;
};

struct Packing {
    std::vector<PlacedBox> placed; // in the order they were placed
    int pages = 0;
};

// Whether the box fits the room of an empty sheet.
bool fitsOnSheet(const BoxSize& box, const SheetRoom& room);

// The boxes in rows, largest first, left to right and top down, a new sheet
// when one is full. Every box must fit an empty sheet (fitsOnSheet).
Packing packSheet(const std::vector<BoxSize>& boxes, const SheetRoom& room);

} // namespace orvello
