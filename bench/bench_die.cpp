// Dies for the stamp maker: the two-ring design with frame and emblem drawn
// again at an engraver's resolution, 40 mm at 1200 dpi (1890 pixels) and at
// 2400 dpi (3780 pixels), with and without the window's finishing; its
// drawing as SVG and as a PDF page of paths; the preview's crisp seal.
#include "app/die_export.h"
#include "start_form.h"

namespace orvello {
namespace {

void BM_RenderDie(benchmark::State& state) {
    StartForm start;
    MainWindow& f = start.form;
    addTwoRings(f);
    f.ringLinesPage.showRingLineRows();
    const DieOptions options{.dpi = static_cast<int>(state.range(0))};
    for (auto _ : state) {
        const Bitmap die = renderDie(f, options);
        benchmark::DoNotOptimize(die.data());
    }
}
BENCHMARK(BM_RenderDie)->Arg(1200)->Arg(2400)->Unit(benchmark::kMillisecond);

// The same "with finishing": smudged, scratched, hollowed and turned as in
// the window, each step done again at the die's grain.
void BM_RenderFinishedDie(benchmark::State& state) {
    StartForm start;
    MainWindow& f = start.form;
    addTwoRings(f);
    f.ringLinesPage.showRingLineRows();
    f.createPage.createSeal();
    f.createPage.smudgeSeal();
    f.createPage.scratchSeal();
    f.createPage.hollowSeal();
    f.createPage.rotationAngleSpin.setValue(17);
    f.createPage.rotateSeal();
    const DieOptions options{.dpi = static_cast<int>(state.range(0)), .finishing = true};
    for (auto _ : state) {
        const Bitmap die = renderDie(f, options);
        benchmark::DoNotOptimize(die.data());
    }
}
BENCHMARK(BM_RenderFinishedDie)->Arg(1200)->Arg(2400)->Unit(benchmark::kMillisecond);

// The die's drawing in today's layout, laid out at 1200 dpi, its pictures
// traced, written as SVG or as a PDF page of paths.
void BM_VectorDie(benchmark::State& state, bool svg) {
    StartForm start;
    MainWindow& f = start.form;
    addTwoRings(f);
    f.ringLinesPage.showRingLineRows();
    f.ringParamsPage.ringClassicLayoutCheck.setChecked(false);
    for (auto _ : state) {
        const std::vector<std::uint8_t> file = vectorDieFile(f, svg, {.dpi = 1200});
        benchmark::DoNotOptimize(file.data());
    }
}
BENCHMARK_CAPTURE(BM_VectorDie, svg, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VectorDie, pdf, false)->Unit(benchmark::kMillisecond);

// What the preview shows above 100 %: the seal drawn again two and four
// times as large and finished as the window's.
void BM_SealMagnified(benchmark::State& state) {
    StartForm start;
    MainWindow& f = start.form;
    createAgedTwoRings(f);
    for (auto _ : state) {
        const Bitmap seal = sealMagnified(f, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(seal.data());
    }
}
BENCHMARK(BM_SealMagnified)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvello

ORVELLO_BENCHMARK_MAIN()
