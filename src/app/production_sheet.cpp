/*
 * Lays out the dies of several designs on one sheet or more and encodes the result as PDF, SVG or
 * PNG. productionSheet is the way through: sheetLayout checks the options, makes one SheetDie per
 * design, repeats its box for the copies and has them packed, and sheetBytes then writes the file.
 * A SheetDie is measured in millimetres from its box's top left corner, and carries dots for a PNG
 * or shapes for the other two. Failures the user can mend are thrown as UserError in English and
 * Russian.
 */
#include "app/production_sheet.h"

#include "app/die_export.h"
#include "app/main_window.h"
#include "platform/file_io.h"
#include "platform/numbers.h"
#include "platform/user_error.h"
#include "render/layer_trace.h"
#include "sheet/cut_outline.h"
#include "sheet/sheet_files.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orvello {

namespace {

constexpr double kMmPerInch = 25.4;
// Room left bare at the sheet's edges, where film and beds are held.
constexpr double kSheetMarginMm = 5;
// Points become pixels at 96 to the inch in the text engine.
constexpr double kMmPerTextPixel = kMmPerInch / 96;
// 6 points are 8 pixels at 96 to the inch, about 2.1 mm.
constexpr int kLabelPoints = 6;
constexpr double kLabelDropMm = 0.3; // from the box to the label's cell
// A double, as 2.5e9 is beyond a 32-bit int.
constexpr double kMostSheetDots = 2.5e9;

std::string tenths(double mm) {
    return formatDecimal(roundTenth(mm));
}

// The label's outlines centred under the box, narrowed to its width.
VectorPath labelOutline(TextEngine& text, const std::string& words, double widthMm,
                        double heightMm) {
    // The font has to be set before measuring, so that the extent and the outlines belong to the
    // same letters.
    text.setFont(FontSpec{.face = "Arial", .points = kLabelPoints, .unicode = true});
    const TextExtent extent = text.measure(words);
    VectorPath label;
    text.outlineTurned(words, 0, {0, 0}, label);
    // Without a width there is nothing to centre, and the division below would be by zero.
    if (extent.width <= 0) return label;
    // The factor never exceeds 1, so a label is shrunk but not enlarged. A text 100 pixels wide is
    // 26.5 mm: under a 20 mm box it is scaled by 0.756 to fill the width, under a 40 mm box it
    // keeps its size and starts 6.8 mm in. Heights shrink by the same factor, so the letters keep
    // their shape.
    const double scale =
        kMmPerTextPixel * std::min(1.0, widthMm / (extent.width * kMmPerTextPixel));
    const double left = (widthMm - extent.width * scale) / 2;
    for (PointF& p : label.points)
        p = {left + p.x * scale, heightMm + kLabelDropMm + p.y * scale};
    return label;
}

struct Bounds {
    int left, top, right, bottom;
};

Bounds boundsOf(const std::vector<PointF>& points) {
    // Starts inside out so that the first point sets all four sides. Without points it stays so,
    // and its width would overflow; sheetDie turns away an empty hull beforehand.
    Bounds b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const PointF p : points) {
        // Rounded outwards, so no part of a point's pixel is cut off: x from 10.2 to 20.7 gives 10
        // to 21, a width of 11.
        b.left = std::min(b.left, static_cast<int>(std::floor(p.x)));
        b.top = std::min(b.top, static_cast<int>(std::floor(p.y)));
        b.right = std::max(b.right, static_cast<int>(std::ceil(p.x)));
        b.bottom = std::max(b.bottom, static_cast<int>(std::ceil(p.y)));
    }
    return b;
}

// The box's dots of the die, paper where the box reaches past it.
GreyPlane boxDots(const Bitmap& die, const Bounds& box) {
    // Filled with 255, which is paper, so rows and columns outside the die can simply be skipped.
    // With box.left at -20 the first 20 columns stay white.
    GreyPlane dots(box.right - box.left, box.bottom - box.top, 255);
    for (int y = 0; y < dots.height; ++y) {
        const int row = box.top + y;
        if (row < 0 || row >= die.height()) continue;
        const auto from = die.row(row);
        std::uint8_t* to = dots.row(y);
        for (int x = 0; x < dots.width; ++x) {
            const int column = box.left + x;
            // The lowest byte of the pixel is taken as its grey.
            if (column >= 0 && column < die.width())
                to[x] = static_cast<std::uint8_t>(from[static_cast<std::size_t>(column)] & 0xFF);
        }
    }
    return dots;
}

// The die of the form's design for the sheet: drawn at the sheet's
// resolution (so no letter is lost at it), its box the ink's convex hull
// grown by the margin, with its dots or its drawing.
SheetDie sheetDie(MainWindow& form, const std::string& name, const SheetOptions& o,
                  SheetFile type) {
    DieOptions plain = o.die;
    // The margin is added further down by growing the hull; drawn into the die as well, it would
    // count twice.
    plain.marginMm = 0;
    plain.negative = false; // the whole sheet is inverted
    plain.finishing = false;
    // The drawing is requested just for PDF and SVG. The dots are made in either case, because the
    // box is found from them.
    const bool vector = type != SheetFile::Png;
    SealDrawing drawing;
    DrawnDie drawn = drawDie(form, plain, vector ? &drawing : nullptr);
    // Read before the bitmap is moved away in the next statement; the placement at the end needs
    // it.
    const int side = drawn.seal.width();
    const Bitmap die = finishedDie(std::move(drawn.seal), plain);
    // The ends of the ink in each row are enough, since a dot between two others cannot widen a
    // convex hull.
    const std::vector<PointF> hull = convexHull(inkRowEnds(die));
    if (hull.empty())
        throw UserError(name + ": the die has no ink; there is nothing to put on the sheet.",
                        name + ": на штампе нет ни одного знака; класть на лист нечего.");
    // Dots to the millimetre: 2400 dpi gives about 94.5, so a margin of 1 mm grows the hull by
    // that many dots.
    const double dotsPerMm = o.die.dpi / kMmPerInch;
    const Bounds ink = boundsOf(hull);
    std::vector<PointF> cut = grownHull(hull, o.marginMm * dotsPerMm);
    const Bounds box = boundsOf(cut);
    SheetDie sheetDie;
    sheetDie.widthMm = (box.right - box.left) / dotsPerMm;
    sheetDie.heightMm = (box.bottom - box.top) / dotsPerMm;
    // From dots of the whole die to millimetres from the box's corner; the box may begin at a
    // negative dot when the margin reaches past the die.
    for (PointF& p : cut)
        p = {(p.x - box.left) / dotsPerMm, (p.y - box.top) / dotsPerMm};
    sheetDie.cut = std::move(cut);
    // The label gives the size of the ink, without the margin, so it is smaller than the box that
    // is packed.
    const std::string size = tenths((ink.right - ink.left) / dotsPerMm) + " \u00D7 " +
                             tenths((ink.bottom - ink.top) / dotsPerMm) +
                             (o.english ? " mm" : " мм");
    sheetDie.label = labelOutline(form.desktop().text(), name + " \u00B7 " + size, sheetDie.widthMm,
                                  sheetDie.heightMm);
    if (!vector) {
        sheetDie.dots = boxDots(die, box);
        return sheetDie;
    }
    sheetDie.units = drawing.side;
    sheetDie.shapes = drawingShapes(drawing);
    // Drawing units to the die's dots, mirrored as its dots are, then to
    // the box's millimetres.
    const double k = static_cast<double>(side) / drawing.side / dotsPerMm;
    // Mirrored, x runs backwards from the right: 0 lands at side - box.left and drawing.side at
    // -box.left, both then divided by dotsPerMm. That is the span of the unmirrored drawing with
    // its ends exchanged, so shapes and cut line still meet.
    sheetDie.placed =
        o.die.mirror ? DrawingPlacement{-k, k, (side - box.left) / dotsPerMm, -box.top / dotsPerMm}
                     : DrawingPlacement{k, k, -box.left / dotsPerMm, -box.top / dotsPerMm};
    return sheetDie;
}

void checkSheetOptions(const SheetOptions& o, SheetFile type) {
    if (o.copies < 1 || o.copies > kMostSheetCopies)
        throw UserError(
            "The copies of each design must number 1 to " + std::to_string(kMostSheetCopies) + ".",
            "Копий каждого дизайна должно быть от 1 до " + std::to_string(kMostSheetCopies) + ".");
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(o.gapMm >= 0 && o.gapMm <= 100) || !(o.marginMm >= 0 && o.marginMm <= 50))
        throw UserError("The gap must lie between 0 and 100 mm and the margin between 0 and 50.",
                        "Промежуток должен быть от 0 до 100 мм, поля — от 0 до 50.");
    if (type != SheetFile::Png && o.die.shoulderMm > 0)
        throw UserError("Shoulders are greys: a sheet with shoulders is a PNG.",
                        "Плечи — оттенки серого: лист с плечами записывается в PNG.");
    // A sheet's dots are held a byte each: A4 at 4800 dpi is 2.2 GB of them.
    const double dots = o.size.widthMm * o.size.heightMm * std::pow(o.die.dpi / kMmPerInch, 2);
    // PDF and SVG carry shapes and are not bound by this. An A3 sheet at 4800 dpi would need about
    // 4.5e9 dots and is refused, where A4 still passes.
    if (type == SheetFile::Png && dots > kMostSheetDots)
        throw UserError("A sheet of " + tenths(o.size.widthMm) + " x " + tenths(o.size.heightMm) +
                            " mm is too large for " + std::to_string(o.die.dpi) +
                            " dpi as a PNG; choose a lower resolution, a smaller sheet or a "
                            "PDF.",
                        "Лист " + tenths(o.size.widthMm) + " x " + tenths(o.size.heightMm) +
                            " мм слишком велик для PNG в " + std::to_string(o.die.dpi) +
                            " dpi; выберите разрешение меньше, лист меньше или PDF.");
}

} // namespace

// A name with any other ending, or with none, means PNG.
SheetFile sheetFileNamed(const std::string& path) {
    if (endsWithNoCase(path, ".pdf")) return SheetFile::Pdf;
    return endsWithNoCase(path, ".svg") ? SheetFile::Svg : SheetFile::Png;
}

SheetLayout sheetLayout(const std::vector<SheetDesign>& designs, const SheetOptions& options,
                        SheetFile type) {
    // Comes first so that bad options are refused before the slow drawing of dies begins.
    checkSheetOptions(options, type);
    if (designs.empty())
        throw UserError("The sheet needs at least one design.",
                        "Для листа нужен хотя бы один дизайн.");
    SheetLayout sheet{options.size, {}, {}, 1, options.cut, options.die.negative};
    const SheetRoom room{options.size, kSheetMarginMm, options.gapMm};
    // Two lists in step: a box and the die it belongs to. Two designs in three copies give
    // dieOfBox 0, 0, 0, 1, 1, 1, so box 4 is a copy of the second design.
    std::vector<BoxSize> boxes;
    std::vector<std::size_t> dieOfBox;
    for (const SheetDesign& design : designs) {
        try {
            MainWindow& form = design.ready();
            sheet.dies.push_back(sheetDie(form, design.name, options, type));
        } catch (const UserError& e) {
            // Which of the designs failed.
            if (std::string(e.what()).find(design.name) != std::string::npos) throw;
            // A message that already names the design was passed on above, so the name is not put
            // in front twice. An empty name is found in any message and therefore adds nothing.
            throw UserError(design.name + ": " + e.what(), design.name + ": " + e.russian());
        }
        // This reference holds until the next push_back, which may move the dies; it is used
        // within this round only.
        const SheetDie& die = sheet.dies.back();
        // The label stands under the die, so its strip is part of the packed height and neighbours
        // below keep clear of it.
        const BoxSize box{die.widthMm, die.heightMm + kLabelMm};
        // Checked for each die so that the message can name the one at fault.
        if (!fitsOnSheet(box, room))
            throw UserError(design.name + ": its die of " + tenths(box.widthMm) + " x " +
                                tenths(box.heightMm) + " mm does not fit the sheet.",
                            design.name + ": штамп " + tenths(box.widthMm) + " x " +
                                tenths(box.heightMm) + " мм не помещается на лист.");
        // Copies share one SheetDie and differ in their place alone, so more copies cost no
        // further drawing.
        boxes.insert(boxes.end(), static_cast<std::size_t>(options.copies), box);
        dieOfBox.insert(dieOfBox.end(), static_cast<std::size_t>(options.copies),
                        sheet.dies.size() - 1);
    }
    const Packing packing = packSheet(boxes, room);
    sheet.pages = packing.pages;
    // A placed box gives its index in boxes, so the die is looked up by that index and not by the
    // order of placing.
    for (const PlacedBox& placed : packing.placed)
        sheet.copies.push_back({dieOfBox[placed.box], placed.page, placed.xMm, placed.yMm});
    // A PNG or SVG is a single page here, and dies on later pages would be lost without a word.
    if (sheet.pages > 1 && type != SheetFile::Pdf) {
        const std::string fit = std::to_string(
            std::ranges::count_if(sheet.copies, [](const SheetCopy& c) { return c.page == 0; }));
        const std::string all = std::to_string(boxes.size());
        throw UserError("The sheet holds " + fit + " of the " + all +
                            " dies; choose a larger sheet or fewer copies, or a PDF, which "
                            "goes on to further pages.",
                        "На листе помещается штампов: " + fit + " из " + all +
                            "; выберите лист больше или меньше копий, или PDF — он "
                            "продолжится на следующих страницах.");
    }
    return sheet;
}

namespace {

// The sheet is not const because the PNG branch empties its dies; a caller must not use them
// afterwards.
std::vector<std::uint8_t> sheetBytes(SheetLayout& sheet, const SheetOptions& options,
                                     SheetFile type, DieEncoder& encoder) {
    if (type == SheetFile::Pdf) return sheetPdf(sheet);
    if (type == SheetFile::Svg) {
        const std::string svg = sheetSvg(sheet);
        return {svg.begin(), svg.end()};
    }
    // The dies are made; only the sheet's dots are held from here on.
    const GreyPlane dots = sheetDots(sheet, options.die.dpi);
    // Frees the dies' dots before encoding, when the sheet's own plane may already take gigabytes.
    sheet.dies.clear();
    // Shoulders are greys, so they call for a grey PNG even where the grey option is off.
    return encoder.png(dots, options.die.grey || options.die.shoulderMm > 0, options.die.dpi);
}

} // namespace

WrittenSheet productionSheet(const std::vector<SheetDesign>& designs, const SheetOptions& options,
                             SheetFile type, DieEncoder& encoder) {
    SheetLayout sheet = sheetLayout(designs, options, type);
    WrittenSheet written;
    written.pages = sheet.pages;
    // Counts copies, not designs: two designs in three copies make 6.
    written.dies = sheet.copies.size();
    written.onFirstPage = static_cast<std::size_t>(
        std::ranges::count_if(sheet.copies, [](const SheetCopy& c) { return c.page == 0; }));
    // Last, since it may empty sheet.dies; the counts above come from sheet.copies, which it
    // leaves alone.
    written.bytes = sheetBytes(sheet, options, type, encoder);
    return written;
}

std::string furtherPagesNote(const WrittenSheet& sheet, bool english) {
    // Empty when everything fits on one page, so the caller can tell that there is nothing to say.
    if (sheet.pages <= 1) return {};
    const std::string fit = std::to_string(sheet.onFirstPage);
    const std::string all = std::to_string(sheet.dies);
    // The first page is not counted among the further ones: 12 dies on 2 pages with 8 on the first
    // read as 8 of the 12, 1 more.
    const std::string more = std::to_string(sheet.pages - 1);
    return english ? "The sheet holds " + fit + " of the " + all +
                         " dies; the others are on further pages (" + more + " more)."
                   : "На листе помещается штампов: " + fit + " из " + all +
                         "; остальные — на следующих страницах (ещё " + more + ").";
}

} // namespace orvello
