/*
 * Works out how the sides of an outline move when a band is laid along them. `moveSide` shifts a
 * side and its two neighbours along their normals, turns the three into lines and crosses them for
 * the mitred corners. Coordinates are relative to the seal's centre at (0, 0), which decides
 * outward from inward.
 */
#include "render/frame_geometry.h"

#include "platform/numbers.h"

#include <cmath>
#include <cstdlib>

namespace orvello {

Point outwardNormal(Point p1, Point p2, int length) {
    const long long dx = static_cast<long long>(p2.x) - p1.x;
    const long long dy = static_cast<long long>(p2.y) - p1.y;
    long long vx = length;
    long long vy = 0;
    // A side running by (30, 40) with length 10 gets 6 down and 8 across, signed to (8, -6), at
    // right angles to it. A vertical side keeps (length, 0).
    if (dx != 0) {
        const double ratio = static_cast<double>(dy) * static_cast<double>(dy) /
                             (static_cast<double>(dx) * static_cast<double>(dx));
        vy = roundHalfEven(length / std::sqrt(ratio + 1));
        vx = std::llabs(vy * dy / dx);
        if (dy != 0) vy = -vy * dy / std::llabs(dy);
        vx = vx * dx / std::llabs(dx);
    }
    auto distance2 = [](long long x, long long y) { return x * x + y * y; };
    // From P1 at (0, 20) that normal would lead nearer the centre, so it becomes (-8, 6).
    if (distance2(p1.x + vx, p1.y + vy) < distance2(p1.x - vx, p1.y - vy)) {
        vx = -vx;
        vy = -vy;
    }
    return {static_cast<int>(vx), static_cast<int>(vy)};
}

LineCoef lineThrough(Point p1, Point p2) {
    const double dy = static_cast<double>(p2.y) - p1.y;
    // A run of half a pixel keeps a vertical slope finite; the line leans by just that much over
    // the side's length.
    const double dx = p2.x == p1.x ? 0.5 : static_cast<double>(p2.x) - p1.x;
    LineCoef line;
    line.m = static_cast<float>(dy / dx);
    line.c = static_cast<float>(p1.y - p1.x * static_cast<double>(line.m));
    return line;
}

Point lineIntersection(LineCoef line1, LineCoef line2) {
    const double dc = static_cast<double>(line2.c) - line1.c;
    const double dm = line1.m == line2.m ? 1e-05 : static_cast<double>(line1.m) - line2.m;
    const auto x = static_cast<float>(dc / dm);
    const double y = static_cast<double>(line1.m) * x + line1.c;
    return {roundHalfEven(x), roundHalfEven(y)};
}

// Steps lie less than a pixel apart along the side; two equal points give 0 steps.
int sideSteps(Point p1, Point p2) {
    return roundHalfEven(
        std::hypot(static_cast<double>(p2.x) - p1.x, static_cast<double>(p2.y) - p1.y) * 1.5);
}

MovedSide moveSide(Point p0, Point p1, Point p2, Point p3, int length, int direction) {
    auto moved = [&](Point a, Point b) {
        const Point n = outwardNormal(a, b, length);
        return Point{n.x * direction, n.y * direction};
    };
    const Point before = moved(p0, p1);
    const Point normal = moved(p1, p2);
    const Point after = moved(p2, p3);
    const LineCoef previous = lineThrough(p0 + before, p1 + before);
    const LineCoef current = lineThrough(p1 + normal, p2 + normal);
    const LineCoef next = lineThrough(p2 + after, p3 + after);
    return {normal, current, lineIntersection(previous, current), lineIntersection(next, current)};
}

} // namespace orvello
