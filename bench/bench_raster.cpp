// The raster primitives Create and the finishing steps are built from, on a
// seal-sized bitmap (768) and a large one (2000).
#include "platform/raster.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace orvello {
namespace {

// The bitmap's side is the first benchmark argument; where there is a second, it is the copy mode.
int side(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

// A bitmap with something on it, so copies and merges are not all white.
Bitmap patterned(int n) {
    // Blocks of 7 x 5 pixels, one in three inked along diagonals: in the top row x 0 to 6 is
    // inked, 7 to 20 is left, and ink starts again at 21.
    Bitmap b(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if ((x / 7 + y / 5) % 3 == 0) b.set(x, y, 0x203040);
    return b;
}

void BM_Fill(benchmark::State& state) {
    const int n = side(state);
    Bitmap b(n, n);
    for (auto _ : state) {
        fillRect(b, {0, 0, n - 1, n - 1}, kWhite);
        benchmark::DoNotOptimize(b.data());
    }
}

void BM_Rectangle(benchmark::State& state) {
    const int n = side(state);
    Bitmap b(n, n);
    Canvas canvas(b);
    for (auto _ : state) {
        // Hangs over the left and bottom edges on purpose of the coordinates: at 768 it spans x
        // -10 to 758 and y 10 to 778, so clipping is part of the time.
        canvas.rectangle(-10, 10, n - 10, n + 10);
        benchmark::DoNotOptimize(b.data());
    }
}

void BM_Ellipse(benchmark::State& state) {
    const int n = side(state);
    Bitmap b(n, n);
    Canvas canvas(b);
    for (auto _ : state) {
        // The box is the whole bitmap, the largest circle that fits it.
        canvas.ellipse(0, 0, n, n);
        benchmark::DoNotOptimize(b.data());
    }
}

// One frame's worth of small quadrilaterals: 1440 steps round a circle, each
// a 4 x 6 pixel band.
void BM_SmallPolygons(benchmark::State& state) {
    const int n = side(state);
    Bitmap b(n, n);
    Canvas canvas(b);
    // Outline and inside get the same colour, so each band comes out solid.
    canvas.brushColour = canvas.penColour = kBlack;
    std::vector<std::array<Point, 4>> quads;
    // Leaves a margin so that no band is clipped: at 768 the radius is 345.6 round a centre of
    // 384, reaching about 730.
    const double r = n * 0.45;
    for (int i = 0; i < 1440; ++i) {
        // A step is a quarter of a degree, 1440 of them making the full turn. Along the outer edge
        // that is about 1.5 pixels at 768 and 3.9 at 2000.
        const double a0 = i * M_PI / 720, a1 = (i + 1) * M_PI / 720;
        auto at = [&](double a, double rr) {
            return Point{static_cast<int>(n / 2 + rr * std::cos(a)),
                         static_cast<int>(n / 2 + rr * std::sin(a))};
        };
        // Corners go round the band, out along the outer edge and back along the inner; another
        // order would cross the sides. A band ends at the angle the next one starts from, so
        // neighbours share corners even after the cut to whole pixels.
        quads.push_back({at(a0, r), at(a1, r), at(a1, r - 6), at(a0, r - 6)});
    }
    // The corners are worked out beforehand, so sines and cosines are not timed.
    for (auto _ : state) {
        for (const auto& q : quads)
            canvas.polygon(q);
        benchmark::DoNotOptimize(b.data());
    }
}

void BM_Copy(benchmark::State& state) {
    const int n = side(state);
    // The number is cast straight to the enum, so the values registered below must be valid modes.
    const auto mode = static_cast<CopyMode>(state.range(1));
    const Bitmap src = patterned(n);
    Bitmap dst(n, n);
    for (auto _ : state) {
        copyRect(dst, 0, 0, src, {0, 0, n, n}, mode);
        benchmark::DoNotOptimize(dst.data());
    }
}

void BM_PreviewShrink(benchmark::State& state) {
    const int n = side(state);
    const Bitmap work = patterned(n);
    Bitmap preview(150, 150);
    for (auto _ : state) {
        // The preview is not cleared between passes; each one after the first merges into the
        // result already there.
        stretchAnd(preview, {0, 0, 149, 149}, work, {0, 0, n - 1, n - 1});
        benchmark::DoNotOptimize(preview.data());
    }
}

// A glyph-sized mask merged all over the bitmap, as a ring of letters does.
void BM_MaskMerge(benchmark::State& state) {
    const int n = side(state);
    const auto mode = static_cast<CopyMode>(state.range(1));
    InkMask glyph{40, 48, std::vector<std::uint8_t>(40 * 48)};
    // Three inked pixels, then four blank. As 40 is not a multiple of 7, the pattern shifts from
    // row to row and the stripes slant.
    for (std::size_t i = 0; i < glyph.ink.size(); ++i)
        glyph.ink[i] = (i % 7) < 3 ? 1 : 0;
    Bitmap b(n, n);
    for (auto _ : state) {
        // Masks lie edge to edge and may run over the border. At 768 that is 16 rows of 20, the
        // last column starting at 760 with 8 of its 40 pixels inside.
        for (int y = 0; y < n; y += 48)
            for (int x = 0; x < n; x += 40)
                mergeMask(b, x, y, glyph, mode);
        benchmark::DoNotOptimize(b.data());
    }
}

BENCHMARK(BM_Fill)->Arg(768)->Arg(2000);
BENCHMARK(BM_Rectangle)->Arg(768)->Arg(2000);
BENCHMARK(BM_Ellipse)->Arg(768)->Arg(2000);
BENCHMARK(BM_SmallPolygons)->Arg(768)->Arg(2000);
// Every size is paired with every mode, six runs here and four for the mask merge.
BENCHMARK(BM_Copy)->ArgsProduct({{768, 2000}, {0, 1, 2}});
BENCHMARK(BM_PreviewShrink)->Arg(768)->Arg(2000);
BENCHMARK(BM_MaskMerge)->ArgsProduct({{768, 2000}, {1, 2}});

} // namespace
} // namespace orvello
