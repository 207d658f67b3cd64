/*
 * Works out a line to cut along around a die's ink. The functions form a chain: inkRowEnds reduces
 * the bitmap to a few points per row, convexHull wraps them, and grownHull moves the wrapping
 * outwards. The last relies on the positive-area order the second produces; with the points
 * reversed, its normals would point inwards.
 */
#include "sheet/cut_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvello {

namespace {

// Positive when o, a, b turn the way a hull of positive area does, negative for the other way,
// zero when they lie on one line.
double cross(PointF o, PointF a, PointF b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The outward normal's direction of the edge a -> b of a hull of positive
// area.
double outwardAngle(PointF a, PointF b) {
    // The edge (dx, dy) turned back a quarter gives the normal (dy, -dx). For a square's edge from
    // (0, 0) to (1, 0) that is (0, -1), away from the square's inside at larger y.
    return std::atan2(-(b.x - a.x), b.y - a.y);
}

} // namespace

std::vector<PointF> inkRowEnds(const Bitmap& die) {
    std::vector<PointF> ends;
    for (int y = 0; y < die.height(); ++y) {
        const auto row = die.row(y);
        const auto first = std::ranges::find_if(row, [](Colour c) { return c != kWhite; });
        if (first == row.end()) continue;
        const auto last =
            std::find_if(row.rbegin(), row.rend(), [](Colour c) { return c != kWhite; });
        const double left = static_cast<double>(first - row.begin());
        // Counted from the reverse end, this is already one past the last inked pixel: ink in
        // pixels 3 to 7 gives left 3 and right 8, the outer edges of both.
        const double right = static_cast<double>(row.rend() - last);
        for (const double x : {left, right}) {
            ends.push_back({x, static_cast<double>(y)});
            ends.push_back({x, y + 1.0});
        }
    }
    return ends;
}

std::vector<PointF> convexHull(std::vector<PointF> points) {
    std::ranges::sort(points,
                      [](PointF a, PointF b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    // Andrew's monotone chain: the lower chain, then the upper.
    std::vector<PointF> hull(2 * points.size());
    std::size_t k = 0;
    for (const PointF p : points) {
        // Zero is dropped along with wrong turns, which removes points in the middle of a straight
        // edge. Points all on one line end as their two extremes.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // Keeps the upper chain from removing points of the finished lower one. It starts at the last
    // point but one, as the last is already on the hull.
    const std::size_t lower = k + 1;
    for (auto p = points.rbegin() + 1; p != points.rend(); ++p) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], *p) <= 0)
            --k;
        hull[k++] = *p;
    }
    hull.resize(k - 1); // the last point is the first again
    return hull;
}

std::vector<PointF> grownHull(const std::vector<PointF>& hull, double radius) {
    if (radius <= 0 || hull.empty()) return hull;
    constexpr double kStep = 5 * std::numbers::pi / 180;
    std::vector<PointF> grown;
    const std::size_t n = hull.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PointF before = hull[(i + n - 1) % n];
        const PointF at = hull[i];
        const PointF after = hull[(i + 1) % n];
        // A lone point or a segment grows into a whole circle, or two halves.
        double from = n == 1 ? 0 : outwardAngle(before, at);
        double sweep = n == 1 ? 2 * std::numbers::pi : outwardAngle(at, after) - from;
        if (n == 2) sweep = std::numbers::pi;
        // Angles from atan2 jump at half a turn: from 170 to -170 degrees gives -340, which
        // becomes the true turn of 20.
        while (sweep < 0)
            sweep += 2 * std::numbers::pi;
        // Rounded up, so no piece exceeds the step: a turn of 92 degrees gets 19 pieces and 20
        // points. The straight edges need no code, as they join one corner's last point to the
        // next corner's first.
        const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / kStep)));
        for (int k = 0; k <= pieces; ++k) {
            const double angle = from + sweep * k / pieces;
            grown.push_back({at.x + radius * std::cos(angle), at.y + radius * std::sin(angle)});
        }
    }
    return grown;
}

} // namespace orvello
