// Dies for the stamp maker: the two-ring design with frame and emblem drawn
// again at an engraver's resolution, 40 mm at 1200 dpi (1890 pixels) and at
// 2400 dpi (3780 pixels), with and without the window's finishing; its
// drawing built, painted and written as SVG and as a PDF page of paths; a
// picture traced; the preview's crisp seal; shoulders for the laser.
#include "app/die_export.h"
#include "platform/progress_line.h"
#include "platform/qt/services/qt_die_encoder.h"
#include "render/create.h"
#include "render/die_relief.h"
#include "render/drawing_painter.h"
#include "render/layer_trace.h"
#include "start_form.h"

#include <random>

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

// Today's die: the window's drawing painted at the die's size.
void BM_RenderDieToday(benchmark::State& state) {
    StartForm start;
    addFullDesignToday(start.form);
    const DieOptions options{.dpi = static_cast<int>(state.range(0))};
    for (auto _ : state) {
        const Bitmap die = renderDie(start.form, options);
        benchmark::DoNotOptimize(die.data());
    }
}
BENCHMARK(BM_RenderDieToday)->Arg(1200)->Arg(2400)->Unit(benchmark::kMillisecond);

// Today's die as the PNG file the stamp maker gets, painted a byte a dot.
void BM_DieFileToday(benchmark::State& state) {
    StartForm start;
    qt::QtDieEncoder dies;
    start.desktop.withDieEncoder(dies);
    addFullDesignToday(start.form);
    const DieOptions options{.dpi = static_cast<int>(state.range(0))};
    for (auto _ : state) {
        const std::vector<std::uint8_t> png = dieFile(start.form, DieFile::Png, options);
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_DieFileToday)->Arg(2400)->Unit(benchmark::kMillisecond);

// The full design laid out on the window's seal, kept as a drawing.
struct TodaysDrawing {
    StartForm start;
    Bitmap seal;
    GlyphPainter glyphs{start.form.desktop().text()};
    SealDrawing drawing;

    TodaysDrawing() {
        addFullDesignToday(start.form);
        const Design& design = start.form.gatherDesign();
        seal = Bitmap(design.geometry.sealPx, design.geometry.sealPx);
        lay();
    }
    void lay() { renderSeal(start.form.design, seal, glyphs, start.form.progress, &drawing); }
};

// Laying the full design out as a drawing on the window's seal.
void BM_BuildDrawing(benchmark::State& state) {
    TodaysDrawing today;
    for (auto _ : state) {
        today.lay();
        benchmark::DoNotOptimize(today.drawing.items.data());
    }
}
BENCHMARK(BM_BuildDrawing)->Unit(benchmark::kMillisecond);

// Painting that drawing's shapes (pictures already traced) at 768 pixels.
void BM_PaintDrawing768(benchmark::State& state) {
    TodaysDrawing today;
    const std::vector<DrawnShape> shapes = drawingShapes(today.drawing);
    for (auto _ : state) {
        today.seal.fill(kWhite);
        paintShapes(shapes, 1, today.seal, kBlack);
        benchmark::DoNotOptimize(today.seal.data());
    }
}
BENCHMARK(BM_PaintDrawing768)->Unit(benchmark::kMillisecond);

// A 512 x 512 picture of blobs traced to outlines.
void BM_TracePicture512(benchmark::State& state) {
    constexpr int kSide = 512;
    std::vector<std::uint8_t> mask(kSide * kSide);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> at(0, kSide - 1);
    for (int blob = 0; blob < 40; ++blob) {
        const int cx = at(random), cy = at(random), r = 8 + at(random) % 40;
        for (int y = std::max(0, cy - r); y < std::min(kSide, cy + r); ++y)
            for (int x = std::max(0, cx - r); x < std::min(kSide, cx + r); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r)
                    mask[static_cast<std::size_t>(y) * kSide + x] ^= 1;
    }
    for (auto _ : state) {
        const VectorPath outline = tracedMask(mask, kSide, kSide, {});
        benchmark::DoNotOptimize(outline.points.data());
    }
}
BENCHMARK(BM_TracePicture512)->Unit(benchmark::kMillisecond);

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

// Shoulders of 0.5 mm round every shape of a 40 mm die at 1200 dpi: the
// exact distance transform and the ramp, on the die as it is drawn.
void BM_Shoulders(benchmark::State& state) {
    StartForm start;
    MainWindow& f = start.form;
    addFullDesignToday(f);
    const Bitmap drawn = renderDie(f, DieOptions{.dpi = 1200});
    for (auto _ : state) {
        state.PauseTiming();
        Bitmap die = drawn;
        state.ResumeTiming();
        addShoulders(die, 0.5 * 1200 / 25.4, false);
        benchmark::DoNotOptimize(die.data());
    }
}
BENCHMARK(BM_Shoulders)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvello

ORVELLO_BENCHMARK_MAIN()
