/*
 * Draws and copies one pixel at a time with plain arithmetic, favouring the written rule over
 * speed. The shapes decide which pixels belong to them and whether each is border or inside, then
 * hand it to one plotting step that clips to the bitmap and applies the pen's mode. Copying clips
 * on its own and blends through a separate set of modes, which mask drawing reuses by first making
 * a picture of the mask. Rectangles and copied areas leave out their right and bottom edges.
 */
#include "support/reference_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace orvello::reference {

namespace {

Colour combine(CopyMode mode, Colour s, Colour d) {
    switch (mode) {
    case CopyMode::Copy:
        return s;
    case CopyMode::And:
        return s & d;
    case CopyMode::OrNotSrc:
        // ~s also sets the bits above the colour, so the mask takes them off again.
        return (~s | d) & kColourMask;
    }
    // Met only by a value outside the listed modes, which leaves the destination as it was.
    return d;
}

void plot(Bitmap& b, const Pen& pen, long long x, long long y, Colour c) {
    if (x < 0 || y < 0 || x >= b.width() || y >= b.height()) return;
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    // Any mode but Copy sets the bits in which pen and picture agree. Plotting the same colour
    // twice brings the old pixel back, so it matters how often a shape visits a pixel.
    b.set(ix, iy, pen.mode == PenMode::Copy ? c : ~(c ^ b.at(ix, iy)));
}

} // namespace

void copyRect(Bitmap& dst, int dx, int dy, const Bitmap& src, Rect from, CopyMode mode) {
    for (long long sy = from.top; sy < from.bottom; ++sy)
        for (long long sx = from.left; sx < from.right; ++sx) {
            // Computed in long long, so offsets near the limits of int cannot overflow before the
            // bounds are checked.
            const long long tx = dx + (sx - from.left);
            const long long ty = dy + (sy - from.top);
            // A pixel outside the source leaves its target alone; it does not count as white.
            if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height()) continue;
            if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height()) continue;
            const int x = static_cast<int>(tx);
            const int y = static_cast<int>(ty);
            dst.set(
                x, y,
                combine(mode, src.at(static_cast<int>(sx), static_cast<int>(sy)), dst.at(x, y)));
        }
}

void stretchAnd(Bitmap& dst, Rect to, const Bitmap& src, Rect from) {
    if (from.width() <= 0 || from.height() <= 0 || to.width() <= 0 || to.height() <= 0) return;
    // The source pixels under target pixel t, the end left out. Shrinking 10 to 4 gives 0-2, 2-5,
    // 5-7 and 7-10, with no gap or overlap. When enlarging, a range may come out empty, so max
    // widens it to one pixel and neighbours repeat it.
    auto range = [](long long t, long long srcLen, long long dstLen) {
        const auto lo = static_cast<int>(t * srcLen / dstLen);
        const auto hi = static_cast<int>((t + 1) * srcLen / dstLen);
        return std::pair{lo, std::max(hi, lo + 1)};
    };
    for (int j = 0; j < to.height(); ++j)
        for (int i = 0; i < to.width(); ++i) {
            const auto [c0, c1] = range(i, from.width(), to.width());
            const auto [r0, r1] = range(j, from.height(), to.height());
            // Starts white and can only lose bits, so a thin dark line survives shrinking. The
            // result replaces the target pixel; what was there is not blended in.
            Colour acc = kWhite;
            for (int sy = from.top + r0; sy < from.top + r1; ++sy)
                for (int sx = from.left + c0; sx < from.left + c1; ++sx)
                    acc &= src.pixel(sx, sy);
            dst.setPixel(to.left + i, to.top + j, acc);
        }
}

void mergeMask(Bitmap& dst, int left, int top, const InkMask& mask, CopyMode mode, Colour ink) {
    // Pixels without ink keep a new bitmap's colour and go through the mode as well, so Copy
    // overwrites the mask's whole box and not just the letter.
    Bitmap glyph(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.inked(x, y)) glyph.set(x, y, ink);
    reference::copyRect(dst, left, top, glyph, {0, 0, mask.width, mask.height}, mode);
}

void line(Bitmap& b, const Pen& pen, int x0, int y0, int x1, int y1) {
    // Bresenham; the end point itself is left out.
    long long x = x0;
    long long y = y0;
    // From (0, 0) to (3, 1) dx is 3, dy is -1 and err starts at 2; the pixels plotted are (0, 0),
    // (1, 0) and (2, 1). A line whose ends coincide draws nothing.
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = -std::llabs(static_cast<long long>(y1) - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    long long err = dx + dy;
    while (x != x1 || y != y1) {
        plot(b, pen, x, y, pen.colour);
        // Taken once, before either step changes err, since both tests must judge the same
        // position; when both pass the step is diagonal.
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

// The corners may come in any order. From (0, 0) to (4, 3) it covers columns 0-3 and rows 0-2: ten
// border pixels in the pen's colour and two inside in the brush's. A rectangle one or two pixels
// thick is all border.
void rectangle(Bitmap& b, const Pen& pen, int x1, int y1, int x2, int y2) {
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), bt = std::max(y1, y2);
    for (int y = t; y < bt; ++y)
        for (int x = l; x < r; ++x) {
            const bool edge = y == t || y == bt - 1 || x == l || x == r - 1;
            plot(b, pen, x, y, edge ? pen.colour : pen.brush);
        }
}

void ellipse(Bitmap& b, const Pen& pen, int x1, int y1, int x2, int y2) {
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), bt = std::max(y1, y2);
    // An empty box has no radius to divide by below.
    if (l >= r || t >= bt) return;
    // The centre is measured in pixel indices, hence the -1. A box from 0 to 5 has centre 2 and
    // radius 2.5; its top row has v = -0.8 and h = 1.5 and so spans pixels 1 to 3, while the
    // middle row spans 0 to 4.
    const double cx = (l + r - 1) / 2.0;
    const double cy = (t + bt - 1) / 2.0;
    const double a = (r - l) / 2.0;
    const double bb = (bt - t) / 2.0;
    const int rows = bt - t;
    std::vector<std::pair<int, int>> span(static_cast<std::size_t>(rows));
    for (int j = 0; j < rows; ++j) {
        const double v = (t + j - cy) / bb;
        const double h = a * std::sqrt(std::max(0.0, 1.0 - v * v));
        // The small allowance keeps a pixel that lies exactly on the curve from being lost to
        // rounding.
        int lo = static_cast<int>(std::ceil(cx - h - 1e-9));
        int hi = static_cast<int>(std::floor(cx + h + 1e-9));
        lo = std::max(lo, l);
        hi = std::min(hi, r - 1);
        // A row too narrow to hold a pixel centre still gets one pixel, so the outline has no
        // missing row.
        if (lo > hi) lo = hi = static_cast<int>(std::lround(cx));
        span[j] = {lo, hi};
    }
    auto covers = [&](int j, int x) {
        return j >= 0 && j < rows && x >= span[j].first && x <= span[j].second;
    };
    for (int j = 0; j < rows; ++j)
        for (int x = span[j].first; x <= span[j].second; ++x) {
            // Border is any pixel with an uncovered neighbour to the left, right, above or below.
            // This looks at the row beneath, so all spans must be ready before the first pixel is
            // drawn.
            const bool inner =
                covers(j, x - 1) && covers(j, x + 1) && covers(j - 1, x) && covers(j + 1, x);
            plot(b, pen, x, t + j, inner ? pen.brush : pen.colour);
        }
}

void polygon(Bitmap& b, const Pen& pen, std::span<const Point> points) {
    // The inside goes first so that the border lies over it. Each line leaves out its end, where
    // the next begins, so the outline does not plot a shared corner twice over.
    polygonInside(b, pen, points);
    const auto n = points.size();
    for (std::size_t i = 0; i < n; ++i)
        line(b, pen, points[i].x, points[i].y, points[(i + 1) % n].x, points[(i + 1) % n].y);
}

void polygonInside(Bitmap& b, const Pen& pen, std::span<const Point> points) {
    // Even-odd: a pixel centre is inside when the edges crossing its row to
    // its right are odd in number; an edge crosses rows min(y)..max(y)-1.
    const auto n = points.size();
    if (n == 0) return;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            bool inside = false;
            for (std::size_t i = 0; i < n; ++i) {
                const Point p = points[i];
                const Point q = points[(i + 1) % n];
                // Counting the lower-numbered row but not the higher one lets two edges meeting at
                // a corner count properly. It also skips level edges, which would divide by zero
                // below.
                if ((p.y <= y) == (q.y <= y)) continue;
                const double cross =
                    p.x + (double(y) - p.y) * (double(q.x) - p.x) / (double(q.y) - p.y);
                // A centre exactly on a crossing does not count it. A square from (0, 0) to (4, 4)
                // so takes in column 0 but not column 4, and fills 16 pixels.
                if (cross > x) inside = !inside;
            }
            if (inside) plot(b, pen, x, y, pen.brush);
        }
}

} // namespace orvello::reference
