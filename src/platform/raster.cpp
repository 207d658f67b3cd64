/*
 * Paints on bitmaps: filled rectangles, copies and ink masks combined by mode, scaling that keeps
 * dark detail, and the canvas's lines, rectangles and ellipses. Each operation first clips its
 * area to the bitmap, so coordinates may lie outside it and the inner loops need no bounds test.
 * Rectangles and ellipse boxes leave out their right column and bottom row, and a line leaves out
 * its end point. Canvas shapes paint each pixel once, which matters because the pen mode other
 * than Copy undoes itself on a second pass.
 */
#include "platform/raster.h"

#include "platform/raster_range.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace orvello {

namespace {

// Applying the same pen twice restores the pixel. In one byte, pen 0x0F on 0x35 gives 0xC5, and
// again on 0xC5 gives 0x35.
Colour notXor(Colour pen, Colour pixel) {
    return ~(pen ^ pixel) & kColourMask;
}

// Calls rowOp(targetRow, sourceRow, count) for each row of the part of
// `from` that lands on dst at (dx, dy), with both bitmaps clipped once.
template <typename Src, typename RowOp>
void forClippedRows(Bitmap& dst, long long dx, long long dy, const Src& src, int srcW, int srcH,
                    Rect from, RowOp rowOp) {
    // Source column plus shiftX is target column. The wide type keeps the difference of two ints
    // from overflowing.
    const long long shiftX = dx - from.left;
    const long long shiftY = dy - from.top;
    // -shiftX is the source column that lands on target column 0: with dx = -3 and from.left = 0,
    // copying starts at source column 3.
    const long long sx0 = std::max({0LL, static_cast<long long>(from.left), -shiftX});
    const long long sy0 = std::max({0LL, static_cast<long long>(from.top), -shiftY});
    const long long sx1 = std::min(
        {static_cast<long long>(srcW), static_cast<long long>(from.right), dst.width() - shiftX});
    const long long sy1 = std::min(
        {static_cast<long long>(srcH), static_cast<long long>(from.bottom), dst.height() - shiftY});
    if (sx0 >= sx1 || sy0 >= sy1) return;
    const auto count = static_cast<std::size_t>(sx1 - sx0);
    for (long long sy = sy0; sy < sy1; ++sy)
        rowOp(dst.row(static_cast<int>(sy + shiftY)).data() + (sx0 + shiftX), src, sx0, sy, count);
}

} // namespace

void fillRect(Bitmap& bmp, Rect r, Colour c) {
    const int left = std::max(r.left, 0);
    const int right = std::min(r.right, bmp.width());
    const int top = std::max(r.top, 0);
    const int bottom = std::min(r.bottom, bmp.height());
    // Columns need this test, since std::fill must not get a reversed range. Reversed rows simply
    // end the loop at once.
    if (left >= right) return;
    for (int y = top; y < bottom; ++y) {
        auto line = bmp.row(y);
        std::fill(line.begin() + left, line.begin() + right, c & kColourMask);
    }
}

void copyRect(Bitmap& dst, int dx, int dy, const Bitmap& src, Rect from, CopyMode mode) {
    // The mode is chosen once, outside the row loop, and each combine step gets its own inner
    // loop.
    auto rows = [&](auto combine) {
        forClippedRows(
            dst, dx, dy, src, src.width(), src.height(), from,
            [&](Colour* out, const Bitmap& s, long long sx, long long sy, std::size_t n) {
                const Colour* in = s.row(static_cast<int>(sy)).data() + sx;
                combine(out, in, n);
            });
    };
    switch (mode) {
    case CopyMode::Copy:
        rows([](Colour* out, const Colour* in, std::size_t n) { std::copy_n(in, n, out); });
        break;
    case CopyMode::And:
        rows([](Colour* out, const Colour* in, std::size_t n) {
            // A source pixel with all colour bits set leaves the target as it is, and a zero one
            // blackens it.
            for (std::size_t i = 0; i < n; ++i)
                out[i] &= in[i];
        });
        break;
    case CopyMode::OrNotSrc:
        rows([](Colour* out, const Colour* in, std::size_t n) {
            // The reverse in effect: a zero source pixel sets all colour bits of the target, and
            // one with all bits set changes nothing.
            for (std::size_t i = 0; i < n; ++i)
                out[i] = (~in[i] | out[i]) & kColourMask;
        });
        break;
    }
}

void mergeMask(Bitmap& dst, int left, int top, const InkMask& mask, CopyMode mode, Colour ink) {
    auto rows = [&](auto combine) {
        forClippedRows(dst, left, top, mask, mask.width, mask.height,
                       {0, 0, mask.width, mask.height},
                       [&](Colour* out, const InkMask& m, long long sx, long long sy,
                           std::size_t n) { combine(out, m.ink.data() + sy * m.width + sx, n); });
    };
    const Colour inkColour = ink & kColourMask;
    const Colour lighten = ~ink & kColourMask;
    // Branch-free, so the loops vectorise: a blank mask byte selects all
    // ones (And) or zero (OrNotSrc).
    switch (mode) {
    case CopyMode::Copy:
        rows([inkColour](Colour* out, const std::uint8_t* on, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i)
                out[i] = on[i] != 0 ? inkColour : kWhite;
        });
        break;
    case CopyMode::And:
        rows([inkColour](Colour* out, const std::uint8_t* on, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i)
                out[i] &= inkColour | (static_cast<Colour>(on[i] != 0) - 1U);
        });
        break;
    case CopyMode::OrNotSrc:
        rows([lighten](Colour* out, const std::uint8_t* on, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i)
                out[i] |= lighten & (0U - static_cast<Colour>(on[i] != 0));
        });
        break;
    }
}

void stretchAnd(Bitmap& dst, Rect to, const Bitmap& src, Rect from) {
    // Also keeps the divisions in cover from dividing by zero.
    if (from.width() <= 0 || from.height() <= 0 || to.width() <= 0 || to.height() <= 0) return;
    // Target pixel t covers source pixels [t * s / d, (t + 1) * s / d), at
    // least one; source pixels outside the source bitmap are white.
    auto cover = [](long long t, long long srcStart, long long srcLen, long long dstLen,
                    long long srcSize) {
        const auto scaled = [&](long long u) {
            return static_cast<long long>(static_cast<__int128>(u) * srcLen / dstLen);
        };
        // Shrinking 10 source pixels to 4, target pixel 1 covers 2 to 4. Enlarging 2 to 4, pixel 0
        // scales to the empty [0, 0), and the maximum widens it to source pixel 0.
        const long long lo = scaled(t);
        const long long hi = std::max(scaled(t + 1), lo + 1);
        // Range includes both ends, hence the - 1.
        return Range{srcStart + lo, srcStart + hi - 1}.clippedTo(srcSize);
    };
    const Range cols = Range{to.left, to.right - 1LL}.clippedTo(dst.width());
    const Range rows = Range{to.top, to.bottom - 1LL}.clippedTo(dst.height());
    if (cols.empty()) return;
    // Every row covers the same source columns: found once, not per pixel.
    std::vector<Range> srcCols;
    srcCols.reserve(static_cast<std::size_t>(cols.hi - cols.lo + 1));
    // Starts reversed, so it counts as empty and the first range found replaces both ends.
    Range used{src.width(), -1}; // the source columns any target pixel covers
    for (long long tx = cols.lo; tx <= cols.hi; ++tx) {
        srcCols.push_back(cover(tx - to.left, from.left, from.width(), to.width(), src.width()));
        if (!srcCols.back().empty())
            used = {std::min(used.lo, srcCols.back().lo), std::max(used.hi, srcCols.back().hi)};
    }
    // A target row's source rows are ANDed into one band first, along whole
    // rows (which vectorises); each target pixel then ANDs its columns of it.
    std::vector<Colour> band(used.empty() ? 0 : static_cast<std::size_t>(used.hi - used.lo + 1));
    const Colour* pixels = src.data();
    const long long stride = src.width();
    for (long long ty = rows.lo; ty <= rows.hi; ++ty) {
        Colour* out = dst.row(static_cast<int>(ty)).data() + cols.lo;
        const Range srcRows =
            cover(ty - to.top, from.top, from.height(), to.height(), src.height());
        // White is the neutral value of AND, so a row that covers no source pixels stays white.
        std::fill(band.begin(), band.end(), kWhite);
        for (long long sy = srcRows.lo; sy <= srcRows.hi; ++sy) {
            const Colour* in = pixels + sy * stride + used.lo;
            for (std::size_t i = 0; i < band.size(); ++i)
                band[i] &= in[i];
        }
        for (const Range& c : srcCols) {
            Colour acc = kWhite;
            for (long long sx = c.lo; sx <= c.hi; ++sx)
                acc &= band[static_cast<std::size_t>(sx - used.lo)];
            *out++ = acc;
        }
    }
}

// Both ends are included and must already lie within the row. A reversed pair paints nothing,
// which rectangle relies on for narrow shapes.
void Canvas::span(std::span<Colour> row, int from, int to, Colour c) const {
    if (from > to) return;
    Colour* p = row.data();
    if (penMode == PenMode::Copy) {
        std::fill(p + from, p + to + 1, c & kColourMask);
        return;
    }
    for (int x = from; x <= to; ++x)
        p[x] = notXor(c, p[x]);
}

void Canvas::moveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// As line leaves out its end, a chain of calls paints each joint once, as the start of the next
// piece. The last point of the chain stays unpainted.
void Canvas::lineTo(int x, int y) {
    line(penX_, penY_, x, y);
    moveTo(x, y);
}

void Canvas::line(int x0, int y0, int x1, int y1) {
    // Bresenham from (x0, y0), leaving out (x1, y1). Along the major axis the
    // k-th pixel is k steps out; across it, (2kB + A) div 2A steps, where A and
    // B are the major and minor extents. That closed form lets the walk start
    // and stop where the line enters and leaves the bitmap.
    if (bmp_->contains(x0, y0) && bmp_->contains(x1, y1)) {
        insideLine(x0, y0, x1, y1);
        return;
    }
    const long long adx = std::llabs(static_cast<long long>(x1) - x0);
    const long long ady = std::llabs(static_cast<long long>(y1) - y0);
    const bool xMajor = adx >= ady;
    const long long a = xMajor ? adx : ady;
    const long long b = xMajor ? ady : adx;
    // Start and end are the same point, which is left out, so there is nothing to paint.
    if (a == 0) return;
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    const long long majorStart = xMajor ? x0 : y0;
    const long long minorStart = xMajor ? y0 : x0;
    const int majorStep = xMajor ? stepX : stepY;
    const int minorStep = xMajor ? stepY : stepX;
    const long long majorSize = xMajor ? bmp_->width() : bmp_->height();
    const long long minorSize = xMajor ? bmp_->height() : bmp_->width();

    // Steps k whose coordinate start + step * offset(k) lies in 0..size-1.
    auto within = [](long long start, int step, long long size) {
        // For a size of 100, a start of 120 and step -1, k runs from 21, at coordinate 99, to 120,
        // at coordinate 0.
        return step > 0 ? Range{-start, size - 1 - start} : Range{start - size + 1, start};
    };
    auto minorAt = [&](long long k) {
        // Rounds to the nearest step, halves up: with a = 4 and b = 2, k = 0 to 3 gives 0, 1, 1,
        // 2. Ends far apart in the int range make 2 * k * b too large for 64 bits.
        return static_cast<long long>((static_cast<__int128>(2) * k * b + a) / (2 * a));
    };
    const Range majorOk = within(majorStart, majorStep, majorSize);
    const Range minorOk = within(minorStart, minorStep, minorSize);
    long long first = std::max(0LL, majorOk.lo);
    // Stopping at a - 1 is what leaves out the end point.
    long long last = std::min(a - 1, majorOk.hi);
    if (first > last) return;
    // minorAt grows with k: search the first step at or past minorOk.lo and
    // the last one at or before minorOk.hi.
    auto firstStepWhere = [&](long long lo, long long hi, auto pred) {
        while (lo < hi) {
            const long long mid = lo + (hi - lo) / 2;
            if (pred(mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    // The upper bound last + 1 stands for no such step. If no step reaches the bitmap, first ends
    // beyond last and the check below returns.
    first = firstStepWhere(first, last + 1, [&](long long k) { return minorAt(k) >= minorOk.lo; });
    last =
        firstStepWhere(first, last + 1, [&](long long k) { return minorAt(k) > minorOk.hi; }) - 1;
    if (first > last) return;

    long long minor = minorAt(first);
    // The remainder of minorAt's division, carried along so that the walk needs no division per
    // pixel. As b is at most a, one step adds at most one to minor.
    long long rest = static_cast<long long>((static_cast<__int128>(2) * first * b + a) % (2 * a));
    auto walk = [&](auto paint) {
        for (long long k = first; k <= last; ++k) {
            const auto major = static_cast<int>(majorStart + majorStep * k);
            const auto across = static_cast<int>(minorStart + minorStep * minor);
            if (xMajor)
                paint(bmp_->row(across).data() + major);
            else
                paint(bmp_->row(major).data() + across);
            rest += 2 * b;
            if (rest >= 2 * a) {
                rest -= 2 * a;
                ++minor;
            }
        }
    };
    const Colour pen = penColour & kColourMask;
    if (penMode == PenMode::Copy)
        walk([pen](Colour* p) { *p = pen; });
    else
        walk([pen](Colour* p) { *p = notXor(pen, *p); });
}

void Canvas::insideLine(int x0, int y0, int x1, int y1) {
    // Both ends lie in the bitmap, so every pixel between does: the plain
    // walk, which paints the same pixels as the clipped one.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    // Signed, so adding it moves one row up or down as the line does.
    const int stride = stepY * bmp_->width();
    Colour* const start = bmp_->row(y0).data() + x0;
    auto walk = [&](auto paint) {
        Colour* p = start;
        int err = dx + dy;
        for (int x = x0, y = y0; x != x1 || y != y1;) {
            paint(p);
            // Taken once, so both tests see the error from before the step. From (0, 0) to (4, 2),
            // err starts at 2 and the painted pixels are (0, 0), (1, 1), (2, 1) and (3, 2), the
            // same offsets as the closed form in line gives.
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += stepX;
                p += stepX;
            }
            if (e2 <= dx) {
                err += dx;
                y += stepY;
                p += stride;
            }
        }
    };
    const Colour pen = penColour & kColourMask;
    if (penMode == PenMode::Copy)
        walk([pen](Colour* p) { *p = pen; });
    else
        walk([pen](Colour* p) { *p = notXor(pen, *p); });
}

// The corners may come in any order. For (2, 1) to (6, 4), row 2 gets pen at column 2, brush at 3
// and 4, and pen at 5.
void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    const long long l = std::min(x1, x2);
    const long long r = std::max(x1, x2);
    const long long t = std::min(y1, y2);
    const long long b = std::max(y1, y2);
    if (l >= r || t >= b) return;
    const Range cols = Range{l, r - 1}.clippedTo(bmp_->width());
    const Range rows = Range{t, b - 1}.clippedTo(bmp_->height());
    if (cols.empty()) return;
    const auto from = static_cast<int>(cols.lo);
    const auto to = static_cast<int>(cols.hi);
    for (auto y = static_cast<int>(rows.lo); y <= rows.hi; ++y) {
        const auto pixels = bmp_->row(y);
        if (y == t || y == b - 1) {
            span(pixels, from, to, penColour);
            continue;
        }
        // True only if the left edge itself is in the bitmap. An edge cut off by clipping gets no
        // border in its place.
        if (l == cols.lo) span(pixels, from, from, penColour);
        span(pixels, static_cast<int>(std::max(l + 1, cols.lo)),
             static_cast<int>(std::min(r - 2, cols.hi)), brushColour);
        // r - 1 > l skips this in a rectangle one column wide, whose pixel is painted above. A
        // second pass would undo it in the inverting pen mode.
        if (r - 1 == cols.hi && r - 1 > l) span(pixels, to, to, penColour);
    }
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    const long long l = std::min(x1, x2);
    const long long r = std::max(x1, x2);
    const long long t = std::min(y1, y2);
    const long long b = std::max(y1, y2);
    if (l >= r || t >= b) return;
    // Covered columns of each row: pixel centres inside the ellipse whose box
    // runs from the first to the last covered pixel's outer edge.
    const double cx = static_cast<double>(l + r - 1) / 2.0;
    const double cy = static_cast<double>(t + b - 1) / 2.0;
    const double ra = static_cast<double>(r - l) / 2.0;
    const double rb = static_cast<double>(b - t) / 2.0;
    const long long rows = b - t;
    auto spanOf = [&](long long j) {
        // A reversed range for rows beyond the ellipse empties inner in the first and last rows,
        // so these are all outline.
        if (j < 0 || j >= rows) return Range{LLONG_MAX, LLONG_MIN};
        const double v = (static_cast<double>(t + j) - cy) / rb;
        const double h = ra * std::sqrt(std::max(0.0, 1.0 - v * v));
        // The small allowance keeps pixel centres that lie on the edge from being lost to
        // rounding. In a 5 by 5 box, row 0 has a half width of 1.5 about column 2 and covers
        // columns 1 to 3.
        long long lo = std::max(static_cast<long long>(std::ceil(cx - h - 1e-9)), l);
        long long hi = std::min(static_cast<long long>(std::floor(cx + h + 1e-9)), r - 1);
        if (lo > hi) lo = hi = std::llround(cx); // keep every row closed
        return Range{lo, hi};
    };
    const Range visible = Range{0, rows - 1}.clippedTo(bmp_->height() - t);
    // Skips rows above the bitmap: with t = -5 painting starts at row 5 of the ellipse.
    const long long firstRow = std::max(visible.lo, -t);
    if (firstRow > visible.hi) return;
    // Computed even when that row is hidden, so the bitmap's edge is not taken for the outline.
    Range above = spanOf(firstRow - 1);
    Range here = spanOf(firstRow);
    const long long width = bmp_->width();
    // Columns are clipped only here, after pen and brush parts are settled from the full spans.
    auto paint = [&](std::span<Colour> row, long long from, long long to, Colour c) {
        const Range part = Range{from, to}.clippedTo(width);
        if (!part.empty()) span(row, static_cast<int>(part.lo), static_cast<int>(part.hi), c);
    };
    for (long long j = firstRow; j <= visible.hi; ++j) {
        const Range below = spanOf(j + 1);
        // A pixel is inside when its four neighbours are covered too.
        const Range inner{std::max({here.lo + 1, above.lo, below.lo}),
                          std::min({here.hi - 1, above.hi, below.hi})};
        const auto pixels = bmp_->row(static_cast<int>(t + j));
        if (inner.empty()) {
            paint(pixels, here.lo, here.hi, penColour);
        } else {
            paint(pixels, here.lo, inner.lo - 1, penColour);
            paint(pixels, inner.lo, inner.hi, brushColour);
            paint(pixels, inner.hi + 1, here.hi, penColour);
        }
        // Moves the window down a row, so each row's span is computed once.
        above = here;
        here = below;
    }
}

} // namespace orvello
