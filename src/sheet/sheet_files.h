#pragma once

#include "sheet/sheet_layout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvello {

// A production sheet as PDF pages of its true size: each die's drawing a
// form drawn once per copy, the cut outlines as red hairlines in the layer
// "cut", the labels in blue in the layer "labels".
std::vector<std::uint8_t> sheetPdf(const SheetLayout& sheet);

// The sheet's first page as SVG of its true size, the dies, cut outlines
// and labels each a group (an Inkscape layer) of their own.
std::string sheetSvg(const SheetLayout& sheet);

// The sheet's first page as dots at `dpi`, a byte a dot: the dies' dots,
// each cut outline one dot wide and the labels in ink.
GreyPlane sheetDots(const SheetLayout& sheet, int dpi);

} // namespace orvello
