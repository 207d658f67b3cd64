// The polygon fill of the canvas: even-odd rows of edge crossings, drawn
// straight for small figures and by spans for large ones.
#include "platform/raster.h"
#include "platform/raster_range.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace orvello {
void Canvas::polygon(std::span<const Point> points) {
    const std::size_t n = points.size();
    if (n == 0) return;
    long long top = LLONG_MAX;
    long long bottom = LLONG_MIN;
    for (const Point p : points) {
        top = std::min<long long>(top, p.y);
        bottom = std::max<long long>(bottom, p.y);
    }
    const Range rows = Range{top, bottom - 1}.clippedTo(bmp_->height());
    // A small polygon (a frame step's slice) is cheapest row by row over all
    // its edges; a tall one gives each edge only the rows it spans.
    constexpr std::size_t kDirectEdges = 16;
    constexpr long long kDirectWork = 32;
    if (!rows.empty()) {
        if (n <= kDirectEdges && static_cast<long long>(n) * (rows.hi - rows.lo + 1) <= kDirectWork)
            fillRowsDirect(points, rows.lo, rows.hi);
        else
            fillRows(points, rows.lo, rows.hi);
    }
    for (std::size_t i = 0; i < n; ++i)
        line(points[i].x, points[i].y, points[(i + 1) % n].x, points[(i + 1) % n].y);
}

namespace {

// The ceiling of the edge's crossing with row y, computed in double: the
// rule every fill follows.
long long crossingCeiling(Point p, Point q, long long y) {
    const double c = p.x + (double(y) - p.y) * (double(q.x) - p.x) / (double(q.y) - p.y);
    return static_cast<long long>(std::clamp(std::ceil(c), -1e15, 1e15));
}

long long floorDiv(long long a, long long b) { // b > 0
    const long long q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The ceilings of an edge's crossings with rows lo..hi, in order. The
// crossing is p.x + (y - p.y) * dx / dy as computed in double; within the
// limits below the exact rational has the same ceiling (the rounding error
// stays below the distance 1 / |dy| to the next integer), so it is stepped
// in integers; beyond them the double is taken row by row.
template <class Put> void edgeCrossings(Point p, Point q, long long lo, long long hi, Put put) {
    constexpr long long kExactRows = 1LL << 20;
    constexpr long long kExactColumns = 1LL << 28;
    long long dx = static_cast<long long>(q.x) - p.x;
    long long dy = static_cast<long long>(q.y) - p.y;
    if (std::llabs(dy) > kExactRows || std::llabs(p.x) > kExactColumns ||
        std::llabs(q.x) > kExactColumns) {
        for (long long y = lo; y <= hi; ++y)
            put(crossingCeiling(p, q, y));
        return;
    }
    if (dy < 0) dx = -dx, dy = -dy;
    // (y - p.y) * dx = whole * dy + rest, 0 <= rest < dy, stepped by one row.
    const long long stepWhole = floorDiv(dx, dy);
    const long long stepRest = dx - stepWhole * dy;
    const long long first = (lo - p.y) * dx;
    long long whole = floorDiv(first, dy);
    long long rest = first - whole * dy;
    for (long long y = lo; y <= hi; ++y) {
        put(p.x + whole + (rest != 0 ? 1 : 0));
        whole += stepWhole;
        rest += stepRest;
        if (rest >= dy) {
            rest -= dy;
            ++whole;
        }
    }
}

} // namespace

void Canvas::fillRowsDirect(std::span<const Point> points, long long firstRow, long long lastRow) {
    const std::size_t n = points.size();
    std::array<long long, 16> crossings{}; // at most n of them, and n <= 16 here
    for (long long y = firstRow; y <= lastRow; ++y) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Point p = points[i];
            const Point q = points[(i + 1) % n];
            if ((p.y <= y) == (q.y <= y)) continue;
            crossings[count++] = crossingCeiling(p, q, y);
        }
        spanRow(static_cast<int>(y), crossings.data(), crossings.data() + count);
    }
}

void Canvas::spanRow(int y, long long* first, long long* last) {
    if (last - first == 2) {
        if (first[1] < first[0]) std::swap(first[0], first[1]);
    } else {
        std::sort(first, last);
    }
    // Pixel centres x with c[2i] <= x < c[2i + 1] are inside.
    const auto pixels = bmp_->row(y);
    for (const long long* c = first; c + 1 < last; c += 2) {
        const long long lo = std::max(c[0], 0LL);
        const long long hi = std::min<long long>(c[1] - 1, bmp_->width() - 1);
        if (lo <= hi) span(pixels, static_cast<int>(lo), static_cast<int>(hi), brushColour);
    }
}

void Canvas::fillRows(std::span<const Point> points, long long firstRow, long long lastRow) {
    // Each edge gives its crossing to the rows it spans (those y with the
    // one end at or above y and the other below), so a row meets only the
    // edges that cross it: first the count per row, then the crossings.
    const std::size_t n = points.size();
    const auto height = static_cast<std::size_t>(lastRow - firstRow + 1);
    auto edgeRows = [&](std::size_t i) {
        const Point p = points[i];
        const Point q = points[(i + 1) % n];
        return std::pair{
            std::max<long long>(std::min(p.y, q.y), firstRow),
            std::min<long long>(static_cast<long long>(std::max(p.y, q.y)) - 1, lastRow)};
    };
    thread_local std::vector<long long> counted; // by differences, then summed
    counted.assign(height + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const auto [lo, hi] = edgeRows(i);
        if (lo > hi) continue;
        ++counted[static_cast<std::size_t>(lo - firstRow)];
        --counted[static_cast<std::size_t>(hi - firstRow) + 1];
    }
    thread_local std::vector<std::size_t> start;
    thread_local std::vector<std::size_t> next;
    start.resize(height + 1);
    std::size_t total = 0;
    long long running = 0;
    for (std::size_t row = 0; row < height; ++row) {
        running += counted[row];
        start[row] = total;
        total += static_cast<std::size_t>(running);
    }
    start[height] = total;
    next.assign(start.begin(), start.end());
    thread_local std::vector<long long> crossings;
    crossings.resize(total);
    for (std::size_t i = 0; i < n; ++i) {
        const auto [lo, hi] = edgeRows(i);
        if (lo > hi) continue;
        auto row = static_cast<std::size_t>(lo - firstRow);
        edgeCrossings(points[i], points[(i + 1) % n], lo, hi,
                      [&](long long c) { crossings[next[row++]++] = c; });
    }
    for (std::size_t row = 0; row < height; ++row)
        spanRow(static_cast<int>(firstRow + static_cast<long long>(row)),
                crossings.data() + start[row], crossings.data() + start[row + 1]);
}

} // namespace orvello
