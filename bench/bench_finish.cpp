// What is done with a rendered seal: recolour, rotate, smudge, hollow, on
// the start design at 768 pixels.
#include "finish/ageing.h"
#include "finish/colour_rotation.h"
#include "start_form.h"

namespace orvello {
namespace {

// Takes the finishing steps' progress reports and drops them, so the timings hold the work on the
// ink and no drawing of a progress line.
struct NoProgress : ProgressSink {
    void write(Stage, int) override {}
    void clear() override {}
};

// The constructor presses Create once, so drawing the seal stays out of the timed loops; `seal` is
// the picture each benchmark starts from.
struct RenderedSeal {
    StartForm start;
    Bitmap seal;
    NoProgress progress;
    RenderedSeal() {
        start.form.createPage.createSeal();
        seal = start.form.sealBitmap;
    }
};

void BM_Recolour(benchmark::State& state) {
    RenderedSeal r;
    for (auto _ : state) {
        // Works on `r.seal` itself with no fresh copy, so from the second pass on it gets the ink
        // the pass before left.
        recolourInk(r.seal, 0x402010, r.progress);
        benchmark::DoNotOptimize(r.seal.data());
    }
}
BENCHMARK(BM_Recolour);

void BM_Rotate(benchmark::State& state) {
    RenderedSeal r;
    Bitmap scratch(768, 768);
    for (auto _ : state) {
        // A fresh copy each pass, made off the clock: without it the turns would add up, 30, then
        // 60, then 90.
        state.PauseTiming();
        Bitmap seal = r.seal;
        state.ResumeTiming();
        rotateInk(seal, scratch, 30, kBlack, r.start.form.trig, r.progress);
        benchmark::DoNotOptimize(seal.data());
    }
}
BENCHMARK(BM_Rotate);

void BM_HollowT9(benchmark::State& state) {
    RenderedSeal r;
    for (auto _ : state) {
        state.PauseTiming();
        // Hollowing starts from full ink each pass; on its own output it would find less to take
        // away.
        Bitmap seal = r.seal;
        state.ResumeTiming();
        hollowInk(seal, 9, r.progress);
        benchmark::DoNotOptimize(seal.data());
    }
}
BENCHMARK(BM_HollowT9);

void BM_Smudge300(benchmark::State& state) {
    RenderedSeal r;
    RandomSource random;
    // Seeded once before the loop, so every run of the benchmark sets out from the same random
    // state.
    random.seed(1);
    for (auto _ : state) {
        state.PauseTiming();
        Bitmap seal = r.seal;
        state.ResumeTiming();
        drawChords(seal, r.start.form.design.contour, {}, kBlack, random, r.progress);
        benchmark::DoNotOptimize(seal.data());
    }
}
BENCHMARK(BM_Smudge300);

} // namespace
} // namespace orvello

ORVELLO_BENCHMARK_MAIN()
