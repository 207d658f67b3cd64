/*
 * Draws the frame's band as a run of thin slices, each from one outline point to the next.
 * `drawFrame` sets the ring depth and picks a walk by the outline's kind; the walk hands
 * `drawFrameStep` two outline points with their outer points. The outer points lie on the side the
 * band does not take: a slice runs from the outline away from them, as far as they are. It shows
 * one column of the picture, with a quadrilateral for each inked row. Coordinates are relative to
 * the seal's centre until `polygon` shifts them into the bitmap.
 */
#include "render/frame_pass.h"

#include "platform/numbers.h"
#include "render/frame_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace orvello {

namespace {

// A point plus (d * i) div h, componentwise, truncating.
Point along(Point from, Point d, int i, int h) {
    return {from.x + static_cast<int>(static_cast<long long>(d.x) * i / h),
            from.y + static_cast<int>(static_cast<long long>(d.y) * i / h)};
}

// One frame pass: the values it shares between its steps.
class FrameBuilder {
public:
    FrameBuilder(CreateContext& c, int thickness, int sign)
        : c_(c), canvas_(c.work), T_(thickness), sign_(sign), count_(c.design.frame.pictureCount),
          picture_(c.design.framePictureBitmap), shift_(c.geometry.centre()) {
        canvas_.penColour = canvas_.brushColour = c.ink;
        // Ink is R + G + B <= 384; read once, not per band and step.
        ink_.resize(static_cast<std::size_t>(picture_.width()) * picture_.height());
        for (int y = 0; y < picture_.height(); ++y)
            for (int x = 0; x < picture_.width(); ++x)
                ink_[static_cast<std::size_t>(y) * picture_.width() + x] =
                    lightness(picture_.at(x, y)) <= 384;
    }

    void circle();
    void ellipse();
    void vertices();

private:
    [[nodiscard]] Point tracePoint(int i) const {
        return {c_.contour.traceX[static_cast<std::size_t>(i)],
                c_.contour.traceY[static_cast<std::size_t>(i)]};
    }
    // Vertex k of the closed outline: before vertex 1 comes vertex N - 1,
    // after vertex N comes vertex 2.
    [[nodiscard]] Point vertex(int k) const {
        const ContourState& c = c_.contour;
        if (k == 0) k = c.vertexCount - 1;
        if (k == c.vertexCount + 1) k = 2;
        return {c.vertexX[k], c.vertexY[k]};
    }
    void progress(long long step, long long last) {
        c_.progress.write(Stage::Frame, static_cast<int>(step * 100 / last));
    }
    void drawFrameSide(int k, long long sidesLength);
    void drawFrameStep(Point a, Point aOut, Point b, Point bOut, int n, int k);
    // Whether the step's band lies wholly to one side of the bitmap.
    [[nodiscard]] bool offBitmap(Point a, Point aOut, Point b, Point bOut) const;
    void polygon(const std::array<Point, 4>& corners);

    CreateContext& c_;
    Canvas canvas_;
    int T_;
    int sign_;
    int count_;
    const Bitmap& picture_;
    int shift_;
    std::vector<std::uint8_t> ink_;
    // ramstep's a and b: the side's steps and what the pictures are shared over.
    long long a_ = 1;
    // Circles and ellipses leave both at 1; `drawFrameSide` must set them before its first step,
    // since `drawFrameStep` reads them.
    long long b_ = 1;
};

// The table values are in thousandths, hence the division by 1000. The step from point 1439 back
// to 0 closes the ring and stands apart because the loop's `k + 1` would run past the last point.
void FrameBuilder::circle() {
    auto outer = [&](int i) {
        const long long t = static_cast<long long>(sign_) * T_;
        return tracePoint(i) + Point{static_cast<int>(t * c_.trig.cosine[360 + i] / 1000),
                                     static_cast<int>(t * c_.trig.sine[360 + i] / 1000)};
    };
    for (int k = 0; k <= 1438; ++k) {
        progress(k, 1438);
        drawFrameStep(tracePoint(k), outer(k), tracePoint(k + 1), outer(k + 1), 1440, k);
    }
    drawFrameStep(tracePoint(1439), outer(1439), tracePoint(0), outer(0), 1440, 1439);
}

void FrameBuilder::ellipse() {
    const int m = c_.contour.traceLast;
    if (m < 0) return; // nothing traced
    auto outer = [&](int i) {
        const Point p = tracePoint(i);
        const double length = std::hypot(static_cast<double>(p.x), static_cast<double>(p.y));
        // A point is pushed along its own radius: (30, 40) with t = 10 has d = 50 and goes to (36,
        // 48). The floor of 1 avoids dividing by 0 for a point on the centre.
        const long long d = std::max<long long>(roundHalfEven(length), 1);
        const long long t = static_cast<long long>(sign_) * T_;
        return p + Point{static_cast<int>(p.x * t / d), static_cast<int>(p.y * t / d)};
    };
    for (int k = 0; k < m; ++k) {
        if (m > 1) progress(k, m - 1); // fewer than three points: no share to report
        drawFrameStep(tracePoint(k), outer(k), tracePoint(k + 1), outer(k + 1), m, k);
    }
    drawFrameStep(tracePoint(m), outer(m), tracePoint(0), outer(0), m, m);
}

void FrameBuilder::vertices() {
    const ContourState& c = c_.contour;
    const int n = c.vertexCount;
    long long sidesLength = 0;
    // The total must be known before the first side is drawn, as the pictures may be shared over
    // it. Sides marked as gaps count neither here nor in the drawing.
    for (int k = 1; k < n; ++k)
        if (c.segmentGap[k] == 0) {
            const Point d = vertex(k + 1) - vertex(k);
            sidesLength +=
                roundHalfEven(std::hypot(static_cast<double>(d.x), static_cast<double>(d.y)));
        }
    for (int k = 1; k < n; ++k)
        if (c.segmentGap[k] == 0) drawFrameSide(k, sidesLength);
}

void FrameBuilder::drawFrameSide(int k, long long sidesLength) {
    const Point p1 = vertex(k);
    const Point p2 = vertex(k + 1);
    const Point d = p2 - p1;
    const int n = sideSteps(p1, p2);
    a_ = n;
    // Without sharing by length, `b_` is the side's own step count, so long and short sides get
    // nearly the same number of pictures.
    b_ = c_.design.frame.bySideLength ? sidesLength : a_;
    const MovedSide band = moveSide(vertex(k - 1), p1, p2, vertex(k + 2), T_, sign_);
    const Point normal = band.normal;
    const Point cornerA = band.start;
    const Point cornerB = band.end;
    const bool uniform = c_.design.frame.mitred;
    auto base = [&](int j) { return along(p1, d, j, n); };
    auto outer = [&](int j) {
        // Mitred, the outer points run between the corners where the moved sides cross, so two
        // sides meet on the corner's diagonal. Otherwise the band ends square at the vertices.
        return uniform ? along(cornerA, cornerB - cornerA, j, n) : base(j) + normal;
    };
    // A side of no length has n = 0; the loop does not run, so `along` is not asked to divide by
    // it.
    for (int j = 0; j < n; ++j) {
        progress(j, n);
        const Point a = base(j);
        const Point b = base(j + 1);
        const Point aOut = outer(j);
        const Point bOut = outer(j + 1);
        if (offBitmap(a, aOut, b, bOut)) continue; // far outside the seal: walk on
        drawFrameStep(a, aOut, b, bOut, n, j);
    }
}

// Worked in long long because the mitre of nearly parallel sides can lie very far out.
bool FrameBuilder::offBitmap(Point a, Point aOut, Point b, Point bOut) const {
    // The step's band runs from a and b away from their outer points, as far
    // again as they are.
    const std::array<long long, 4> xs{a.x, 2LL * a.x - aOut.x, b.x, 2LL * b.x - bOut.x};
    const std::array<long long, 4> ys{a.y, 2LL * a.y - aOut.y, b.y, 2LL * b.y - bOut.y};
    auto outside = [this](const std::array<long long, 4>& v, int size) {
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        return *hi + shift_ < 0 || *lo + shift_ >= size;
    };
    return outside(xs, c_.work.width()) || outside(ys, c_.work.height());
}

void FrameBuilder::drawFrameStep(Point a, Point aOut, Point b, Point bOut, int n, int k) {
    const int w = picture_.width();
    const int h = picture_.height();
    // Without a picture nothing is drawn, yet the ring depth set by `drawFrame` stays.
    if (w == 0 || h == 0) return;
    const Point da = a - aOut;
    const Point db = b - bOut;
    // Shared by length, a side of 100 pixels out of 400 has `a_` = 150 and `b_` = 400: 10 pictures
    // give q = 10 * 151 * 2 / 1200 = 2, spanning 75 steps each. The 2 / 3 undoes the 1.5 steps per
    // pixel. A share below one picture makes q 0, and one picture then spans the n steps.
    const long long q = count_ * (a_ + 1) * 2 / (3 * std::max<long long>(b_, 1));
    // Every picture spans at least one step, however many there are.
    const long long steps = std::max<long long>(q == 0 ? n : n / q, 1);
    // Step 30 of 75 in a picture 50 wide shows column 20.
    const auto x = static_cast<int>((k % steps) * w / steps);
    for (int i = 0; i < h; ++i) {
        // Slice row 0 lies at the outline. An outward band takes the rows in reverse, so the
        // picture's top faces away from the centre either way.
        const int row = sign_ < 0 ? h - 1 - i : i;
        if (ink_[static_cast<std::size_t>(row) * w + x] == 0) continue;
        // Neighbouring rows share their points at i + 1, so truncation opens no gap between them.
        polygon({along(a, da, i, h), along(a, da, i + 1, h), along(b, db, i + 1, h),
                 along(b, db, i, h)});
    }
}

void FrameBuilder::polygon(const std::array<Point, 4>& corners) {
    std::array<Point, 4> shifted{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        shifted[i] = corners[i] + Point{shift_, shift_};
        const Point p = shifted[i];
        // Blank parts of the picture do not reach this test, so a margin past the edge does not
        // count as cut.
        if (p.x < 0 || p.y < 0 || p.x >= c_.work.width() || p.y >= c_.work.height())
            c_.frameCut = true;
    }
    canvas_.polygon(shifted);
}

} // namespace

bool drawFrame(CreateContext& context) {
    const FrameSettings& settings = context.design.frame;
    const int thickness = context.geometry.pixels(settings.thicknessMm);
    // A thickness typed negative draws nothing, like 0.
    if (thickness <= 0) {
        context.ringInset = 0;
        return false;
    }
    const int sign = settings.outward ? -1 : 1;
    // An outward band takes no room inside the outline, so the rings start at depth 0; an inward
    // one pushes them in by its thickness.
    context.ringInset = sign < 0 ? 0 : thickness;
    FrameBuilder frame(context, thickness, sign);
    switch (context.contour.kind) {
    case ShapeCode::Circle:
        frame.circle();
        return false;
    case ShapeCode::Ellipse:
        frame.ellipse();
        return false;
    default:
        frame.vertices();
        return true;
    }
}

} // namespace orvello
