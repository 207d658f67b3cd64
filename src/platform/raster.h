#pragma once

#include "platform/bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvello {

// Rectangles are (left, top, right, bottom) with right and bottom excluded.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Wide enough for any two int edges.
    [[nodiscard]] long long width() const { return static_cast<long long>(right) - left; }
    [[nodiscard]] long long height() const { return static_cast<long long>(bottom) - top; }
    bool operator==(const Rect&) const = default;
};

struct Point {
    int x = 0;
    int y = 0;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point operator-(Point p) {
    return {-p.x, -p.y};
}

// A glyph mask: width x height bytes, row after row, non-zero where the glyph
// inks. Merged into a bitmap it acts as a black-on-white source block.
struct InkMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;

    [[nodiscard]] bool inked(int x, int y) const {
        return ink[static_cast<std::size_t>(y) * width + x] != 0;
    }
};

// How a block copy combines a source pixel s with the target pixel d.
enum class CopyMode {
    Copy,    // d := s
    And,     // d := s AND d
    OrNotSrc // d := (NOT s) OR d
};

// Pen mix: Copy paints the pen colour, NotXor sets NOT(pen XOR pixel), so the
// same figure drawn twice restores what was under it.
enum class PenMode { Copy, NotXor };

// Fills r (clipped to the bitmap) with c.
void fillRect(Bitmap& bmp, Rect r, Colour c);

// 1:1 copy of the source rectangle onto the target at (dx, dy), clipped to
// both bitmaps.
void copyRect(Bitmap& dst, int dx, int dy, const Bitmap& src, Rect from, CopyMode mode);

// Merges the mask with its top-left corner at (left, top) as a copy of the
// block it stands for, `ink` where the mask inks and white elsewhere: And
// darkens the bitmap to the ink there, OrNotSrc lightens it by the ink's
// complement (white where it carries the ink), Copy writes the whole block.
void mergeMask(Bitmap& dst, int left, int top, const InkMask& mask, CopyMode mode,
               Colour ink = kBlack);

// Shrinks (or stretches) `from` of src onto `to` of dst. Every target pixel
// is the AND of all source pixels that map onto it, so dark wins and a thin
// dark line survives any shrink. Target column t covers source columns
// t * w / W up to (t + 1) * w / W, exclusive and truncated, at least one;
// rows alike. Source pixels outside the source bitmap count as white.
void stretchAnd(Bitmap& dst, Rect to, const Bitmap& src, Rect from);

// A drawing surface over a bitmap with a one-pixel pen and a solid brush,
// as the window's image canvases offer it. Every figure paints each of its
// pixels exactly once, so NotXor figures undo themselves when redrawn.
// Figures are clipped to the bitmap before any pixel is touched, so any
// coordinates draw in time bounded by the bitmap's size.
class Canvas {
public:
    explicit Canvas(Bitmap& target) : bmp_(&target) {}

    [[nodiscard]] Bitmap& bitmap() const { return *bmp_; }

    Colour penColour = kBlack;
    PenMode penMode = PenMode::Copy;
    Colour brushColour = kWhite;

    void moveTo(int x, int y);
    // Draws from the pen position up to, not including, (x, y), then moves there.
    void lineTo(int x, int y);
    [[nodiscard]] int penX() const { return penX_; }
    [[nodiscard]] int penY() const { return penY_; }

    // Outline in the pen, inside in the brush. Corners may come in any order;
    // the figure covers columns min..max-1 and rows min..max-1.
    void rectangle(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in the same box: its outline touches the first and
    // last covered column and row.
    void ellipse(int x1, int y1, int x2, int y2);
    // Even-odd fill of pixel centres in the brush, then the closed outline in
    // the pen (meant for small shapes: the fill walks the bounding rows). The
    // pen position is left where it was.
    void polygon(std::span<const Point> points);

private:
    void line(int x0, int y0, int x1, int y1);
    void insideLine(int x0, int y0, int x1, int y1);
    // The inside of the polygon on rows firstRow..lastRow, all in the bitmap:
    // by edges, or row by row over every edge for a small polygon (n <= 16).
    void fillRows(std::span<const Point> points, long long firstRow, long long lastRow);
    void fillRowsDirect(std::span<const Point> points, long long firstRow, long long lastRow);
    // Paints one row between the ceilings of its crossings, taken in pairs.
    void spanRow(int y, long long* first, long long* last);
    void span(std::span<Colour> row, int from, int to, Colour c) const;
    Bitmap* bmp_;
    int penX_ = 0;
    int penY_ = 0;
};

} // namespace orvello
