/*
 * Turns the seal's outline, moved inward, into the dense list of points that lettering and bands
 * follow. A polygon is walked side by side, an ellipse is sampled by angle. The builders clear the
 * path first and then add points, direction codes and length, so one RingPath can serve band after
 * band.
 */
#include "render/ring_path.h"

#include "platform/numbers.h"
#include "render/frame_geometry.h"

#include <cmath>
#include <numbers>

namespace orvello {

namespace {

constexpr double kPi = std::numbers::pi;

// Vertex k of the closed outline: before vertex 1 comes vertex N - 1, after
// vertex N comes vertex 2.
Point vertex(const ContourState& c, int k) {
    const int n = c.vertexCount;
    // Vertex N repeats vertex 1, so both wraps step over the copy: with n = 5, k = 0 gives 4 and k
    // = 6 gives 2.
    if (k == 0) k = n - 1;
    if (k == n + 1) k = 2;
    return {c.vertexX[k], c.vertexY[k]};
}

void offsetSide(RingPath& path, const ContourState& c, int k, int depth) {
    const Point p0 = vertex(c, k - 1);
    const Point p1 = vertex(c, k);
    const Point p2 = vertex(c, k + 1);
    const Point p3 = vertex(c, k + 2);
    const int n = sideSteps(p1, p2);
    if (n == 0) return; // vertices less than a third of a pixel apart
    const MovedSide inward = moveSide(p0, p1, p2, p3, depth, -1);
    const LineCoef current = inward.line;
    const Point s = inward.start;
    const Point e = inward.end;

    const double phi = std::atan(static_cast<double>(current.m));
    int code = roundHalfEven(phi * 180 * 4 / kPi) + 1080;
    auto distance2 = [&](double angle) {
        const double px = s.x + 10 * std::cos(angle);
        const double py = s.y + 10 * std::sin(angle);
        return px * px + py * py;
    };
    // The slope fits two opposite directions; the one whose probe 10 pixels from the start lies
    // nearer the centre wins. For slope 0, a start at (-50, 40) keeps 1080, while (50, 40) gets
    // half a turn more, 1800.
    if (distance2(phi) > distance2(phi + kPi)) code += 720;

    const long long ex = static_cast<long long>(e.x) - s.x;
    const long long ey = static_cast<long long>(e.y) - s.y;
    // Multiplying before dividing keeps rounding errors from adding up along the side; both ends
    // are included.
    for (int i = 0; i <= n; ++i)
        path.append(static_cast<int>(s.x + i * ex / n), static_cast<int>(s.y + i * ey / n), code);
    // The length grows by the whole side even when a full path has dropped points.
    path.length += std::hypot(static_cast<double>(ex), static_cast<double>(ey));
}

} // namespace

void buildPolygonPath(RingPath& path, const ContourState& contour, int depth,
                      const std::function<void()>& afterSide) {
    path.clear();
    for (int k = 1; k < contour.vertexCount; ++k) {
        if (contour.segmentGap[k] == 0) offsetSide(path, contour, k, depth);
        // The hook finds the path grown up to this side, so the last point is the side's end, or
        // an earlier side's after a gap.
        if (afterSide) afterSide();
    }
}

void buildSidePath(RingPath& path, const ContourState& contour, int k, int depth) {
    path.clear();
    offsetSide(path, contour, k, depth);
}

void buildEllipsePath(RingPath& path, const ContourState& contour, int depth) {
    // The walk stops after the sample at which theta reaches 2.5 pi - 0.005.
    constexpr double kEnd = 7.848981633974483;
    const double a = contour.radiusXPx - depth;
    const double b = contour.radiusYPx - depth;
    path.clear();
    double theta = kPi / 2;
    path.append(roundHalfEven(a * std::cos(theta)), roundHalfEven(b * std::sin(theta)),
                roundHalfEven(theta * 1440 / (2 * kPi)) % 1440);
    double fx = a * std::cos(theta);
    double fy = b * std::sin(theta);
    double walked = 0;
    do {
        theta += 0.005;
        const double nx = a * std::cos(theta);
        const double ny = b * std::sin(theta);
        walked += std::hypot(nx - fx, ny - fy);
        fx = nx;
        fy = ny;
        // Steps are pooled until they make 0.2 pixel; a remainder at the end of the walk enters
        // neither the points nor the length.
        if (walked >= 0.2) {
            path.length += walked;
            walked = 0;
            path.append(roundHalfEven(nx), roundHalfEven(ny),
                        roundHalfEven(theta * 1440 / kPi / 2));
        }
    } while (theta < kEnd);
}

void buildRingPath(RingPath& path, const ContourState& contour, int depth) {
    if (contour.isEllipse != 0)
        buildEllipsePath(path, contour, depth);
    else
        buildPolygonPath(path, contour, depth);
}

} // namespace orvello
