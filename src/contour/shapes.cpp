/*
 * Builds the seal's outline in ContourState and draws figures on the contour view. Sizes arrive in
 * view pixels and are stored in seal pixels through viewScale. Circles and ellipses are traced
 * straight from their radii; polygons and rectangles first fill the vertex list, which
 * retraceVertexContour() then turns into points. Both ways empty the point list before they trace.
 */
#include "contour/shapes.h"

#include "platform/numbers.h"

#include <cmath>
#include <numbers>

namespace orvello {

namespace {

constexpr double kPi = std::numbers::pi;
// The ellipse walk stops after the sample at which t reaches 2.5 pi - 0.005.
constexpr double kEllipseEnd = 7.848981633974483;
constexpr Colour kRed = 0x0000FF;

int mod1440(int a) {
    // The remainder keeps the sign of a, so a negative angle needs the second step: -90 becomes
    // 1350.
    return ((a % 1440) + 1440) % 1440;
}

} // namespace

int ContourShapes::toSeal(double view) const {
    return roundHalfEven(view * g_.viewScale);
}

void ContourShapes::traceEllipticContour(double rx, double ry) {
    Canvas& pen = view_.canvas();
    // The rubber band leaves the pen in NotXor mode, where drawing the same figure again would
    // erase it, so only a Copy pen draws here.
    if (pen.penMode == PenMode::Copy)
        pen.ellipse(roundHalfEven(kViewCentre - rx), roundHalfEven(kViewCentre - ry),
                    roundHalfEven(kViewCentre + rx), roundHalfEven(kViewCentre + ry));
    // An ellipse fixed left of or above the centre arrives with negative offsets; only their size
    // matters from here on.
    rx = std::abs(rx);
    ry = std::abs(ry);
    c_.isEllipse = 1;
    c_.radiusXPx = toSeal(rx);
    c_.radiusYPx = toSeal(ry);
    c_.traceLast = -1;
    if (rx == ry)
        traceCirclePoints(rx, ry);
    else
        traceEllipsePoints(rx, ry);
}

void ContourShapes::traceCirclePoints(double rx, double ry) {
    const double s = g_.viewScale;
    // Takes one point per quarter degree, reading entries 360 to 1799 of both tables. The
    // direction runs backwards: 0 for the first point, then 1439, down to 1 for the last.
    for (int i = 0; i < 1440; ++i)
        c_.trace(roundHalfEven(trig_.cosine[360 + i] * rx * s / 1000),
                 roundHalfEven(trig_.sine[360 + i] * ry * s / 1000), (2880 - i) % 1440);
}

void ContourShapes::traceEllipsePoints(double rx, double ry) {
    const double s = g_.viewScale;
    auto direction = [](double t) { return mod1440(2880 - roundHalfEven(t * 180 / kPi)); };
    double t = kPi / 2;
    double fx = std::cos(t) * rx * s;
    double fy = std::sin(t) * ry * s;
    c_.trace(roundHalfEven(fx), roundHalfEven(fy), direction(t));
    // Length covered since the last recorded point. A point is recorded once this reaches 0.2 seal
    // pixel: a curve moving 0.5 per step records each step, one moving 0.08 each third.
    double walked = 0;
    do {
        t += 0.005;
        const double nx = std::cos(t) * rx * s;
        const double ny = std::sin(t) * ry * s;
        walked += std::hypot(nx - fx, ny - fy);
        fx = nx;
        fy = ny;
        if (walked >= 0.2) {
            walked = 0;
            c_.trace(roundHalfEven(fx), roundHalfEven(fy), direction(t));
        }
    } while (t < kEllipseEnd);
}

// Finds the foot of the perpendicular from the centre to the segment's line and turns its angle
// into quarter degrees. From (100, -50) to (100, 50), u is 0.5, the foot is (100, 0) and the code
// is 360. The two ends must differ, or the division is by zero.
int segmentDirection(int x1, int y1, int x2, int y2) {
    const auto dx = static_cast<double>(static_cast<long long>(x2) - x1);
    const auto dy = static_cast<double>(static_cast<long long>(y2) - y1);
    // The foot parameter is held in single precision, as the trace always had
    // it. The products are exact in double for any seal coordinates and
    // cannot overflow for any others.
    const auto u = static_cast<float>(-(x1 * dx + y1 * dy) / (dx * dx + dy * dy));
    const int fx = roundHalfEven(dx * u + x1);
    const int fy = roundHalfEven(dy * u + y1);
    int a = fx == 0
                ? 360
                : roundHalfEven(std::atan(std::abs(static_cast<double>(fy) / fx)) * 180 / kPi * 4);
    // The arctangent knows only one quadrant, so the signs choose the others: a foot at (-50, 50)
    // gives 180, then 540, and the code 1260.
    if (fx < 0) a = 720 - a;
    if (fy < 0) a = 1440 - a;
    return mod1440(1800 - a);
}

void ContourShapes::traceSegment(int x1, int y1, int x2, int y2, int /*segment*/, bool draw) {
    c_.isEllipse = 0;
    // A segment that is not drawn adds no points, yet the outline still counts as a vertex form.
    if (!draw) return;
    Canvas& pen = view_.canvas();
    if (pen.penMode == PenMode::Copy) pen.penColour = kBlack;
    // Held in 64 bits so that dx * j in the loop does not overflow an int.
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    // Samples 1.5 times per pixel: a length of 100 gives n = 150 and 151 points, both ends
    // included. Equal ends give 0 and return before segmentDirection() can divide by zero.
    const int n = roundHalfEven(std::hypot(static_cast<double>(dx), static_cast<double>(dy)) * 1.5);
    if (n <= 0) return;
    const int dir = segmentDirection(x1, y1, x2, y2);
    // The point list has a fixed capacity: a longer segment stops filling it.
    for (int j = 0; j <= n && !c_.traceFull(); ++j)
        c_.trace(static_cast<int>(x1 + dx * j / n), static_cast<int>(y1 + dy * j / n), dir);
}

// Draws with the current pen while filling the list, clockwise from the top. The last step comes
// back to the top, so a square has five vertices.
void ContourShapes::buildRegularPolygon(int sides, double rx, double ry) {
    rx = std::min(rx, 66.0);
    ry = std::min(ry, 66.0);
    Canvas& pen = view_.canvas();
    int n = 1;
    c_.vertexX[1] = 0;
    c_.vertexY[1] = toSeal(-ry);
    pen.moveTo(kViewCentre, roundHalfEven(kViewCentre - ry));
    int prevX = 0;
    int prevY = 0;
    for (int i = 1; i <= sides; ++i) {
        const double angle = i * 2 * kPi / sides - kPi / 2;
        const int px = roundHalfEven(std::cos(angle) * rx) + kViewCentre;
        int py = roundHalfEven(std::sin(angle) * ry) + kViewCentre;
        // With many sides on a small radius, neighbouring corners can round to one view pixel; the
        // repeat is dropped to avoid a side without length. The first corner has no predecessor to
        // compare with.
        if (i == 1 || px != prevX || py != prevY) {
            ++n;
            c_.vertexX[n] = toSeal(px - kViewCentre);
            c_.vertexY[n] = toSeal(py - kViewCentre);
            if (sides == 3 && n == 3) {
                // Keep the triangle's base level.
                c_.vertexY[3] = c_.vertexY[2];
                py = roundHalfEven(c_.vertexY[2] / g_.viewScale + kViewCentre);
            }
            pen.lineTo(px, py);
        }
        prevX = px;
        prevY = py;
    }
    c_.vertexCount = n;
    for (int k = 1; k < n; ++k)
        c_.segmentGap[k] = 0;
}

void ContourShapes::buildRectangle(double a, double b) {
    // Starts at the corner (a, b) and runs along the horizontal side first.
    const int right = toSeal(a);
    const int bottom = toSeal(b);
    const int left = toSeal(-a);
    const int top = toSeal(-b);
    // With a = 33, b = 22 and a viewScale of 768 / 132, the corners lie at 192 and 128 either side
    // of the centre. The first is repeated as the fifth to close the outline.
    const int xs[] = {right, left, left, right, right};
    const int ys[] = {bottom, bottom, top, top, bottom};
    for (int k = 1; k <= 5; ++k) {
        c_.vertexX[k] = xs[k - 1];
        c_.vertexY[k] = ys[k - 1];
    }
    for (int k = 1; k <= 4; ++k)
        c_.segmentGap[k] = 0;
    c_.vertexCount = 5;
}

void ContourShapes::retraceVertexContour() {
    c_.isEllipse = 0;
    c_.traceLast = -1;
    // No segment is added from the last vertex to the first, so a closed figure must repeat its
    // first vertex at the end.
    for (int k = 1; k < c_.vertexCount; ++k)
        if (c_.segmentGap[k] == 0)
            traceSegment(c_.vertexX[k], c_.vertexY[k], c_.vertexX[k + 1], c_.vertexY[k + 1], k,
                         true);
}

void ContourShapes::clearContourView() {
    Canvas& pen = view_.canvas();
    // Only the picture is wiped; the vertices and traced points stay until the next figure
    // replaces them.
    fillRect(pen.bitmap(), {0, 0, kViewSize, kViewSize}, kWhite);
    // The cross is always drawn as it looks, whatever mix the pen is left in.
    const PenMode mode = pen.penMode;
    pen.penMode = PenMode::Copy;
    pen.penColour = kRed;
    pen.moveTo(66, 63);
    pen.lineTo(66, 70);
    pen.moveTo(63, 66);
    pen.lineTo(70, 66);
    // The pen mode is restored, but the colour is left black whatever it was before.
    pen.penColour = kBlack;
    pen.penMode = mode;
}

} // namespace orvello
