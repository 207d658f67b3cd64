#pragma once

#include "contour/contour_state.h"
#include "platform/raster.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace orvello::testing {

// A vertex outline through the points in order, as drawn; closed only when
// the last point repeats the first.
inline ContourState vertexOutline(const std::vector<Point>& points) {
    ContourState c;
    int k = 0;
    for (const Point p : points) {
        ++k;
        c.vertexX[k] = p.x;
        c.vertexY[k] = p.y;
        c.segmentGap[k] = 0;
    }
    c.vertexCount = k;
    return c;
}

inline ContourState ellipseOutline(int rx, int ry) {
    ContourState c;
    c.isEllipse = 1;
    c.radiusXPx = rx;
    c.radiusYPx = ry;
    return c;
}

// A closed regular polygon of radius `r`, its first vertex at `firstDeg`
// (screen degrees, y down), drawn clockwise or not.
inline ContourState regularOutline(int sides, double r, double firstDeg, bool clockwise) {
    std::vector<Point> points;
    for (int i = 0; i <= sides; ++i) {
        const double a = (firstDeg + (clockwise ? 1 : -1) * 360.0 * (i % sides) / sides) *
                         std::numbers::pi / 180;
        points.push_back({static_cast<int>(std::lround(r * std::cos(a))),
                          static_cast<int>(std::lround(r * std::sin(a)))});
    }
    return vertexOutline(points);
}

} // namespace orvello::testing
