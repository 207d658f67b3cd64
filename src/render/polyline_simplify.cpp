/*
 * Thins a traced line with a stack of index spans instead of recursion: a span either passes as
 * straight or is split at its farthest point, and the points marked on the way are copied out in
 * their original order.
 */
#include "render/polyline_simplify.h"

#include <cmath>
#include <utility>

namespace orvello {

namespace {

double distanceToLine(PointF p, PointF a, PointF b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // A closed line starts and ends on one point, which gives no direction to measure across.
    if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs(dy * (p.x - a.x) - dx * (p.y - a.y)) / length;
}

} // namespace

std::vector<PointF> simplified(const std::vector<PointF>& line, double tolerance) {
    if (line.size() < 3) return line;
    std::vector<bool> keep(line.size(), false);
    keep.front() = keep.back() = true;
    // Spans still to look at, without recursion: a long line stays cheap.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, line.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = 0;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double d = distanceToLine(line[i], line[first], line[last]);
            if (d > farthest) farthest = d, at = i;
        }
        // With a tolerance of 0 or more, two neighbours stop here and a split point lies strictly
        // inside its span, so the loop ends.
        if (farthest <= tolerance) continue;
        keep[at] = true;
        spans.emplace_back(first, at);
        spans.emplace_back(at, last);
    }
    std::vector<PointF> out;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (keep[i]) out.push_back(line[i]);
    return out;
}

} // namespace orvello
