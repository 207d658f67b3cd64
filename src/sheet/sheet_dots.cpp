/*
 * Paints the first page of a sheet as grey dots. Each copy gets its die's dots, then the cut line
 * if wanted, then the label, so later parts lie over earlier ones. All three start from positions
 * rounded by the same dotsOf, and each clips what falls outside the plane. The negative is made
 * last, over the finished page.
 */
#include "render/drawing_painter.h"
#include "sheet/sheet_files.h"

#include <algorithm>
#include <cmath>

namespace orvello {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr std::uint8_t kInk = 0;

int dotsOf(double mm, int dpi) {
    // Rounds to the nearest dot: 10 mm at 600 dpi is 236.2 dots, so 236.
    return static_cast<int>(std::lround(mm * dpi / kMmPerInch));
}

// White dots are copied as well, so a die covers whatever was painted in its box before.
void copyDots(const GreyPlane& from, GreyPlane& to, int left, int top) {
    for (int y = 0; y < from.height; ++y) {
        if (top + y < 0 || top + y >= to.height) continue;
        const std::uint8_t* source = from.row(y);
        std::uint8_t* target = to.row(top + y);
        for (int x = 0; x < from.width; ++x)
            if (left + x >= 0 && left + x < to.width) target[left + x] = source[x];
    }
}

// A line one dot wide through the dots' centres from a to b (in dots).
void drawLine(GreyPlane& plane, PointF a, PointF b) {
    // One step per dot along the longer axis, so the line has no gaps: (0, 0) to (10, 4) takes 10
    // steps and 11 dots. Two equal points give zero steps and a single dot, without dividing by
    // zero.
    const double steps = std::ceil(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)));
    for (int i = 0; i <= static_cast<int>(steps); ++i) {
        const double t = steps == 0 ? 0 : i / steps;
        // Floor and not a plain cast, which would pull -0.4 to 0 and draw on the edge a dot that
        // belongs outside.
        const int x = static_cast<int>(std::floor(a.x + (b.x - a.x) * t));
        const int y = static_cast<int>(std::floor(a.y + (b.y - a.y) * t));
        if (x >= 0 && y >= 0 && x < plane.width && y < plane.height) plane.row(y)[x] = kInk;
    }
}

// The cut outline round the die's dots, whose box starts at (left, top).
void drawCut(const std::vector<PointF>& cut, int left, int top, int dpi, GreyPlane& plane) {
    const double k = dpi / kMmPerInch;
    const auto at = [&](PointF p) { return PointF{left + p.x * k, top + p.y * k}; };
    // The remainder joins the last point to the first and closes the outline.
    for (std::size_t i = 0; i < cut.size(); ++i)
        drawLine(plane, at(cut[i]), at(cut[(i + 1) % cut.size()]));
}

// The label's outlines painted as the seal's shapes are, under the box.
void drawLabel(const SheetDie& die, const SheetCopy& copy, int dpi, GreyPlane& plane) {
    if (die.label.empty()) return;
    const int left = dotsOf(copy.xMm, dpi);
    const int top = dotsOf(copy.yMm + die.heightMm, dpi);
    Bitmap label(std::max(1, dotsOf(die.widthMm, dpi)), std::max(1, dotsOf(kLabelMm, dpi)));
    DrawnShape shape{die.label};
    // From the box's millimetres to the label's dots.
    const double shiftX = copy.xMm - left * kMmPerInch / dpi;
    // Puts back the fraction lost in rounding: at 600 dpi a copy at 10 mm starts at dot 236, or
    // 9.991 mm, so the label shifts by 0.009 mm. As `top` includes the die's height, this also
    // moves the label up to its own bitmap's top.
    const double shiftY = copy.yMm - top * kMmPerInch / dpi;
    for (PointF& p : shape.path.points)
        p = {p.x + shiftX, p.y + shiftY};
    paintShapes({shape}, dpi / kMmPerInch, label, kBlack);
    // Any dot the painter touched becomes full ink, so the label has no grey edges; untouched dots
    // leave the plane as it was.
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            if (label.at(x, y) != kWhite && plane.width > left + x && plane.height > top + y &&
                left + x >= 0 && top + y >= 0)
                plane.row(top + y)[left + x] = kInk;
}

} // namespace

GreyPlane sheetDots(const SheetLayout& sheet, int dpi) {
    GreyPlane plane(dotsOf(sheet.size.widthMm, dpi), dotsOf(sheet.size.heightMm, dpi), 255);
    for (const SheetCopy& copy : sheet.copies) {
        // Copies on later pages are left out.
        if (copy.page != 0) continue;
        const SheetDie& die = sheet.dies[copy.die];
        const int left = dotsOf(copy.xMm, dpi);
        const int top = dotsOf(copy.yMm, dpi);
        copyDots(die.dots, plane, left, top);
        if (sheet.cut) drawCut(die.cut, left, top, dpi, plane);
        drawLabel(die, copy, dpi, plane);
    }
    // Inverts the paper too, so the empty parts of the sheet turn to ink.
    if (sheet.negative)
        for (std::uint8_t& level : plane.levels)
            level = static_cast<std::uint8_t>(255 - level);
    return plane;
}

} // namespace orvello
