#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace orvello {

namespace {

Rect normalised(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Colour combine(CopyMode mode, Colour s, Colour d) {
    switch (mode) {
    case CopyMode::Copy:
        return s;
    case CopyMode::And:
        return s & d;
    case CopyMode::OrNotSrc:
        return (~s | d) & kColourMask;
    }
    return d;
}

} // namespace

void fillRect(Bitmap& bmp, Rect r, Colour c) {
    const int left = std::max(r.left, 0);
    const int right = std::min(r.right, bmp.width());
    const int top = std::max(r.top, 0);
    const int bottom = std::min(r.bottom, bmp.height());
    if (left >= right) return;
    for (int y = top; y < bottom; ++y) {
        auto line = bmp.row(y);
        std::fill(line.begin() + left, line.begin() + right, c & kColourMask);
    }
}

void copyRect(Bitmap& dst, int dx, int dy, const Bitmap& src, Rect from, CopyMode mode) {
    // Clip the source rectangle to the source, then the shifted result to the target.
    int sx0 = std::max(from.left, 0);
    int sy0 = std::max(from.top, 0);
    int sx1 = std::min(from.right, src.width());
    int sy1 = std::min(from.bottom, src.height());
    const int shiftX = dx - from.left;
    const int shiftY = dy - from.top;
    sx0 = std::max(sx0, -shiftX);
    sy0 = std::max(sy0, -shiftY);
    sx1 = std::min(sx1, dst.width() - shiftX);
    sy1 = std::min(sy1, dst.height() - shiftY);
    if (sx0 >= sx1 || sy0 >= sy1) return;
    for (int sy = sy0; sy < sy1; ++sy) {
        const auto in = src.row(sy);
        auto out = dst.row(sy + shiftY);
        for (int sx = sx0; sx < sx1; ++sx) {
            Colour& d = out[sx + shiftX];
            d = combine(mode, in[sx], d);
        }
    }
}

void stretchAnd(Bitmap& dst, Rect to, const Bitmap& src, Rect from) {
    if (from.width() <= 0 || from.height() <= 0 || to.width() <= 0 || to.height() <= 0) return;
    // Target pixel t covers source pixels [t * s / d, (t + 1) * s / d), at least one.
    auto ranges = [](int srcLen, int dstLen) {
        std::vector<std::pair<int, int>> r(static_cast<std::size_t>(dstLen));
        for (int t = 0; t < dstLen; ++t) {
            const auto lo = static_cast<int>(static_cast<long long>(t) * srcLen / dstLen);
            const auto hi = static_cast<int>(static_cast<long long>(t + 1) * srcLen / dstLen);
            r[t] = {lo, std::max(hi, lo + 1)};
        }
        return r;
    };
    const auto colsFor = ranges(from.width(), to.width());
    const auto rowsFor = ranges(from.height(), to.height());
    for (int j = 0; j < to.height(); ++j) {
        const int ty = to.top + j;
        if (ty < 0 || ty >= dst.height()) continue;
        auto out = dst.row(ty);
        for (int i = 0; i < to.width(); ++i) {
            const int tx = to.left + i;
            if (tx < 0 || tx >= dst.width()) continue;
            Colour acc = kWhite;
            for (int sy = from.top + rowsFor[j].first; sy < from.top + rowsFor[j].second; ++sy) {
                if (sy < 0 || sy >= src.height()) continue;
                const auto in = src.row(sy);
                for (int sx = from.left + colsFor[i].first; sx < from.left + colsFor[i].second;
                     ++sx)
                    if (sx >= 0 && sx < src.width()) acc &= in[sx];
            }
            out[tx] = acc;
        }
    }
}

void Canvas::plot(int x, int y, Colour c) {
    if (!bmp_->contains(x, y)) return;
    if (penMode == PenMode::Copy)
        bmp_->set(x, y, c);
    else
        bmp_->set(x, y, ~(c ^ bmp_->at(x, y)));
}

void Canvas::moveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Canvas::lineTo(int x, int y) {
    // Bresenham from the pen position; the end point itself is left out.
    int x0 = penX_;
    int y0 = penY_;
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int stepX = x0 < x ? 1 : -1;
    const int stepY = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (x0 != x || y0 != y) {
        plot(x0, y0, penColour);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += stepY;
        }
    }
    moveTo(x, y);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    const Rect r = normalised(x1, y1, x2, y2);
    for (int y = r.top; y < r.bottom; ++y) {
        const bool edgeRow = y == r.top || y == r.bottom - 1;
        for (int x = r.left; x < r.right; ++x) {
            const bool edge = edgeRow || x == r.left || x == r.right - 1;
            plot(x, y, edge ? penColour : brushColour);
        }
    }
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    const Rect r = normalised(x1, y1, x2, y2);
    if (r.width() <= 0 || r.height() <= 0) return;
    // Span of covered columns for each row: pixel centres inside the ellipse
    // whose box runs from the first to the last covered pixel's outer edge.
    const double cx = (r.left + r.right - 1) / 2.0;
    const double cy = (r.top + r.bottom - 1) / 2.0;
    const double a = r.width() / 2.0;
    const double b = r.height() / 2.0;
    const int rows = r.height();
    std::vector<std::pair<int, int>> span(static_cast<std::size_t>(rows));
    for (int j = 0; j < rows; ++j) {
        const double v = (r.top + j - cy) / b;
        const double h = a * std::sqrt(std::max(0.0, 1.0 - v * v));
        int lo = static_cast<int>(std::ceil(cx - h - 1e-9));
        int hi = static_cast<int>(std::floor(cx + h + 1e-9));
        lo = std::max(lo, r.left);
        hi = std::min(hi, r.right - 1);
        if (lo > hi) lo = hi = static_cast<int>(std::lround(cx)); // keep every row closed
        span[j] = {lo, hi};
    }
    auto covers = [&](int j, int x) {
        return j >= 0 && j < rows && x >= span[j].first && x <= span[j].second;
    };
    for (int j = 0; j < rows; ++j) {
        for (int x = span[j].first; x <= span[j].second; ++x) {
            const bool inner =
                covers(j, x - 1) && covers(j, x + 1) && covers(j - 1, x) && covers(j + 1, x);
            plot(x, r.top + j, inner ? brushColour : penColour);
        }
    }
}

} // namespace orvello
