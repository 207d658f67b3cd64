/*
 * Wears a finished seal by drawing random chords over it or by hollowing out its thick ink. The
 * chords start as points of the traced contour, are biased by the chosen direction, moved along
 * their rays from the centre and scaled to the die, and then either drag ink or scratch it white.
 * Hollowing needs no contour: it measures the ink first and whitens afterwards. Both report their
 * progress under the same stage.
 */
#include "finish/ageing.h"

#include "platform/numbers.h"
#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace orvello {

namespace {

// A line of the window's seal drawn on a die: from the die pixel in the
// middle of each end's pixel, as many times side by side as a pixel of the
// window's seal is wide on the die.
template <class DrawLine> void lineOnDie(Point p1, Point p2, double dieScale, DrawLine draw) {
    const Point a{onDie(p1.x, dieScale), onDie(p1.y, dieScale)};
    const Point b{onDie(p2.x, dieScale), onDie(p2.y, dieScale)};
    const bool alongY = std::abs(b.x - a.x) < std::abs(b.y - a.y);
    const int width = std::max(1, static_cast<int>(std::lround(dieScale)));
    for (int i = 0; i < width; ++i) {
        // The offsets lie about the middle: width 1 gives 0, width 4 gives -1, 0, 1 and 2.
        const int o = i - (width - 1) / 2;
        // Copies are shifted across the main axis, since a shift along it would lay them over one
        // another.
        const Point side = alongY ? Point{o, 0} : Point{0, o};
        draw(a + side, b + side);
    }
}

} // namespace

// For tolerance 3 the half-widths for d = 0..3 are 3, 3, 2 and 0. d must not exceed the tolerance,
// or the root is taken of a negative number.
int discHalfWidth(int tolerance, int d) {
    return roundHalfEven(std::sqrt(static_cast<double>(tolerance * tolerance - d * d)));
}

void dragInk(Bitmap& seal, int x1, int y1, int x2, int y2, int tolerance, Colour ink) {
    const auto clampX = [&seal](int v) { return std::clamp(v, 0, seal.width() - 1); };
    const auto clampY = [&seal](int v) { return std::clamp(v, 0, seal.height() - 1); };
    x1 = clampX(x1);
    y1 = clampY(y1);
    x2 = clampX(x2);
    y2 = clampY(y2);
    const bool alongY = std::abs(x2 - x1) < std::abs(y2 - y1);
    // Walk the main axis upwards from the end with the smaller coordinate.
    int major0 = alongY ? y1 : x1, minor0 = alongY ? x1 : y1;
    int major1 = alongY ? y2 : x2, minor1 = alongY ? x2 : y2;
    if (major0 > major1) {
        std::swap(major0, major1);
        std::swap(minor0, minor1);
    }
    const int d = major1 - major0;
    const int m = std::abs(minor1 - minor0);
    const int minorStep = minor1 > minor0 ? 1 : -1;
    // The sign tells whether the next step also moves sideways. With d = 10 and m = 4 it starts at
    // -2, so the first step goes straight and raises it to 6, and the second moves sideways and
    // lowers it to -6.
    int decision = 2 * m - d;
    int counter = 0;
    const Colour pen = ink & kColourMask;
    int minor = minor0;
    for (int major = major0; major <= major1; ++major) {
        if (major > major0) {
            if (decision >= 0) {
                minor += minorStep;
                decision += 2 * (m - d);
            } else {
                decision += 2 * m;
            }
        }
        const int x = alongY ? minor : major;
        const int y = alongY ? major : minor;
        if (!seal.contains(x, y)) continue;
        // With tolerance 3 the last ink pixel of a run sets the counter to 3 and uses one itself,
        // leaving two pixels to paint beyond it. The test comes before the painting, and the walk
        // never returns to a pixel, so its own paint cannot prolong the run.
        if (seal.at(x, y) < kWhite) counter = tolerance;
        if (counter > 0) seal.set(x, y, pen);
        --counter;
    }
}

void drawChords(Bitmap& seal, const ContourState& contour, const ChordSettings& s, Colour ink,
                RandomSource& random, ProgressSink& progress) {
    const int n = contour.traceLast + 1;
    auto tx = [&](int i) { return contour.traceX[static_cast<std::size_t>(i)]; };
    auto ty = [&](int i) { return contour.traceY[static_cast<std::size_t>(i)]; };
    // Two rounds per end, each against a fresh random point, in this order.
    auto pull = [&](int a) {
        // The candidate replaces the end if it lies further in the wanted direction on either
        // axis; after that the remaining tests compare it with itself. It is drawn even when dx
        // and dy are 0, so the bias does not change how many random numbers are used.
        for (int round = 0; round < 2; ++round) {
            const int c = random.below(n);
            if (s.dx < 0 && tx(a) > tx(c)) a = c;
            if (s.dx > 0 && tx(a) < tx(c)) a = c;
            if (s.dy < 0 && ty(a) > ty(c)) a = c;
            if (s.dy > 0 && ty(a) < ty(c)) a = c;
        }
        return a;
    };
    auto onRay = [&](int i) {
        // A percentage from 50 to 149: a contour point 80 pixels from the centre lands between 40
        // and about 119 pixels out.
        const long long r = random.below(100) + 50;
        return Point{static_cast<int>(tx(i) * r / 100 + kWindowSealCentre),
                     static_cast<int>(ty(i) * r / 100 + kWindowSealCentre)};
    };
    // The drag length grows with the die: 3 at a scale of 4 becomes 12 pixels.
    const int tolerance = static_cast<int>(std::lround(s.tolerance * s.dieScale));
    Canvas canvas(seal);
    for (int k = 1; k <= s.lines; ++k) {
        progress.write(Stage::Correction, k * 100 / s.lines);
        // Without contour points nothing is drawn, but the progress still runs to its end.
        if (n <= 0) continue;
        int a = random.below(n);
        int b = random.below(n);
        a = pull(a);
        b = pull(b);
        lineOnDie(onRay(a), onRay(b), s.dieScale, [&](Point p1, Point p2) {
            if (s.mode == ChordMode::Smudge) {
                dragInk(seal, p1.x, p1.y, p2.x, p2.y, tolerance, ink);
            } else {
                canvas.penColour = kWhite;
                canvas.moveTo(p1.x, p1.y);
                canvas.lineTo(p2.x, p2.y);
            }
        });
    }
}

void hollowInk(Bitmap& seal, int tolerance, ProgressSink& progress) {
    const int t = tolerance;
    if (t <= 0) return;
    const int w = seal.width();
    const int ht = seal.height();
    // The mask, and for each cell the length of the run of ink ending there,
    // so "ink from x - h to x + h" is one look-up: run(x + h) >= 2h + 1.
    std::vector<std::uint16_t> run(static_cast<std::size_t>(w) * ht, 0);
    for (int y = 0; y < ht; ++y) {
        std::uint16_t length = 0;
        for (int x = 0; x < w; ++x) {
            length = seal.pixel(x, y) < 0xFFFFF0 ? static_cast<std::uint16_t>(length + 1) : 0;
            run[static_cast<std::size_t>(y) * w + x] = length;
        }
        progress.write(Stage::Correction, y * 50 / (ht - 1));
    }
    std::vector<int> half(static_cast<std::size_t>(t) + 1);
    for (int d = 0; d <= t; ++d)
        half[static_cast<std::size_t>(d)] = discHalfWidth(t, d);
    auto inkAcross = [&](int row, int x, int h) {
        return run[static_cast<std::size_t>(row) * w + (x + h)] >= 2 * h + 1;
    };
    // Pixels nearer than T to an edge are left as they are, because their disc would leave the
    // bitmap; this also keeps x + h inside the row. Whitening here cannot affect later pixels, as
    // the tests read the run lengths and not the seal.
    for (int y = t; y <= ht - 1 - t; ++y) {
        for (int x = t; x <= w - 1 - t; ++x) {
            bool interior = true;
            for (int d = 0; d <= t && interior; ++d) {
                const int h = half[static_cast<std::size_t>(d)];
                interior = inkAcross(y - d, x, h) && inkAcross(y + d, x, h);
            }
            if (interior) seal.setPixel(x, y, kWhite);
        }
        // The first pass took 0 to 50. In the last row t + y equals ht - 1, which brings this one
        // to 100.
        progress.write(Stage::Correction, (t + y) * 50 / (ht - 1) + 50);
    }
}

} // namespace orvello
