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
    return ((a % 1440) + 1440) % 1440;
}

} // namespace

int ContourShapes::toSeal(double view) const {
    return Round(view * g_.ViewScale);
}

void ContourShapes::circling(double rx, double ry) {
    Canvas& pen = view_.canvas();
    if (pen.penMode == PenMode::Copy)
        pen.ellipse(Round(kViewCentre - rx), Round(kViewCentre - ry), Round(kViewCentre + rx),
                    Round(kViewCentre + ry));
    rx = std::abs(rx);
    ry = std::abs(ry);
    c_.ContourIsEllipse = 1;
    c_.RadiusXPx = toSeal(rx);
    c_.RadiusYPx = toSeal(ry);
    c_.TraceLast = -1;
    if (rx == ry)
        traceCircle(rx, ry);
    else
        traceEllipse(rx, ry);
}

void ContourShapes::traceCircle(double rx, double ry) {
    const double s = g_.ViewScale;
    for (int i = 0; i < 1440; ++i)
        c_.trace(Round(trig_.CosTab[360 + i] * rx * s / 1000),
                 Round(trig_.SinTab[360 + i] * ry * s / 1000), (2880 - i) % 1440);
}

void ContourShapes::traceEllipse(double rx, double ry) {
    const double s = g_.ViewScale;
    auto direction = [](double t) { return mod1440(2880 - Round(t * 180 / kPi)); };
    double t = kPi / 2;
    double fx = std::cos(t) * rx * s;
    double fy = std::sin(t) * ry * s;
    c_.trace(Round(fx), Round(fy), direction(t));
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
            c_.trace(Round(fx), Round(fy), direction(t));
        }
    } while (t < kEllipseEnd);
}

int segmentDirection(int x1, int y1, int x2, int y2) {
    const auto dx = static_cast<double>(static_cast<long long>(x2) - x1);
    const auto dy = static_cast<double>(static_cast<long long>(y2) - y1);
    // The foot parameter is held in single precision, as the trace always had
    // it. The products are exact in double for any seal coordinates and
    // cannot overflow for any others.
    const auto u = static_cast<float>(-(x1 * dx + y1 * dy) / (dx * dx + dy * dy));
    const int fx = Round(dx * u + x1);
    const int fy = Round(dy * u + y1);
    int a =
        fx == 0 ? 360 : Round(std::atan(std::abs(static_cast<double>(fy) / fx)) * 180 / kPi * 4);
    if (fx < 0) a = 720 - a;
    if (fy < 0) a = 1440 - a;
    return mod1440(1800 - a);
}

void ContourShapes::liningt(int x1, int y1, int x2, int y2, int /*segment*/, bool draw) {
    c_.ContourIsEllipse = 0;
    if (!draw) return;
    Canvas& pen = view_.canvas();
    if (pen.penMode == PenMode::Copy) pen.penColour = kBlack;
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    const int n = Round(std::hypot(static_cast<double>(dx), static_cast<double>(dy)) * 1.5);
    if (n <= 0) return;
    const int dir = segmentDirection(x1, y1, x2, y2);
    // The point list has a fixed capacity: a longer segment stops filling it.
    for (int j = 0; j <= n && !c_.traceFull(); ++j)
        c_.trace(static_cast<int>(x1 + dx * j / n), static_cast<int>(y1 + dy * j / n), dir);
}

void ContourShapes::mrect(int sides, double rx, double ry) {
    rx = std::min(rx, 66.0);
    ry = std::min(ry, 66.0);
    Canvas& pen = view_.canvas();
    int n = 1;
    c_.ContourX[1] = 0;
    c_.ContourY[1] = toSeal(-ry);
    pen.moveTo(kViewCentre, Round(kViewCentre - ry));
    int prevX = 0;
    int prevY = 0;
    for (int i = 1; i <= sides; ++i) {
        const double angle = i * 2 * kPi / sides - kPi / 2;
        const int px = Round(std::cos(angle) * rx) + kViewCentre;
        int py = Round(std::sin(angle) * ry) + kViewCentre;
        if (i == 1 || px != prevX || py != prevY) {
            ++n;
            c_.ContourX[n] = toSeal(px - kViewCentre);
            c_.ContourY[n] = toSeal(py - kViewCentre);
            if (sides == 3 && n == 3) {
                // Keep the triangle's base level.
                c_.ContourY[3] = c_.ContourY[2];
                py = Round(c_.ContourY[2] / g_.ViewScale + kViewCentre);
            }
            pen.lineTo(px, py);
        }
        prevX = px;
        prevY = py;
    }
    c_.ContourVertexCount = n;
    for (int k = 1; k < n; ++k)
        c_.ContourGap[k] = 0;
}

void ContourShapes::setrect(double a, double b) {
    // Starts at the corner (a, b) and runs along the horizontal side first.
    const int right = toSeal(a);
    const int bottom = toSeal(b);
    const int left = toSeal(-a);
    const int top = toSeal(-b);
    const int xs[] = {right, left, left, right, right};
    const int ys[] = {bottom, bottom, top, top, bottom};
    for (int k = 1; k <= 5; ++k) {
        c_.ContourX[k] = xs[k - 1];
        c_.ContourY[k] = ys[k - 1];
    }
    for (int k = 1; k <= 4; ++k)
        c_.ContourGap[k] = 0;
    c_.ContourVertexCount = 5;
}

void ContourShapes::retrace() {
    c_.ContourIsEllipse = 0;
    c_.TraceLast = -1;
    for (int k = 1; k < c_.ContourVertexCount; ++k)
        if (c_.ContourGap[k] == 0)
            liningt(c_.ContourX[k], c_.ContourY[k], c_.ContourX[k + 1], c_.ContourY[k + 1], k,
                    true);
}

void ContourShapes::clearing() {
    Canvas& pen = view_.canvas();
    fillRect(pen.bitmap(), {0, 0, kViewSize, kViewSize}, kWhite);
    // The cross is always drawn as it looks, whatever mix the pen is left in.
    const PenMode mode = pen.penMode;
    pen.penMode = PenMode::Copy;
    pen.penColour = kRed;
    pen.moveTo(66, 63);
    pen.lineTo(66, 70);
    pen.moveTo(63, 66);
    pen.lineTo(70, 66);
    pen.penColour = kBlack;
    pen.penMode = mode;
}

} // namespace orvello
