#pragma once

#include "platform/die_encoder.h"
#include "sheet/sheet_layout.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvello {

class MainWindow;

// A sheet of dies for one film or laser run.
struct SheetOptions {
    SheetSize size;
    int copies = 1;      // of each design
    double gapMm = 3;    // between dies
    double marginMm = 1; // from each die's ink to its cut outline
    DieOptions die;      // resolution, mirror, negative, grey, shoulders
    bool cut = false;    // cut outlines drawn
    bool english = true; // the labels' unit
};

inline constexpr int kMostSheetCopies = 500;

enum class SheetFile { Pdf, Png, Svg };

// The kind a sheet's file name asks for by its ending; PNG for any other.
SheetFile sheetFileNamed(const std::string& path);

// One design of a sheet: `ready` makes it the design of the form it
// returns; `name` labels its die.
struct SheetDesign {
    std::string name;
    std::function<MainWindow&()> ready;
};

// The dies of the designs, each `copies` times, packed largest first, each
// with its dots (PNG) or its drawing (PDF, SVG). Throws UserError naming the
// design or the limit when a die cannot be made or placed, and when the
// dies need more than one page of a PNG or SVG (saying how many fit).
SheetLayout sheetLayout(const std::vector<SheetDesign>& designs, const SheetOptions& options,
                        SheetFile type);

// The same as the sheet's file; `encoder` writes PNG.
struct WrittenSheet {
    std::vector<std::uint8_t> bytes;
    int pages = 1;
    std::size_t dies = 0;        // copies included
    std::size_t onFirstPage = 0; // of them
};
WrittenSheet productionSheet(const std::vector<SheetDesign>& designs, const SheetOptions& options,
                             SheetFile type, DieEncoder& encoder);

// What the user is told of a sheet whose dies go on to further pages;
// empty when one page holds them all.
std::string furtherPagesNote(const WrittenSheet& sheet, bool english);

} // namespace orvello
