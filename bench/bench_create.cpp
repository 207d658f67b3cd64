// The hot paths of Create that exist so far: the progress line, written once
// per glyph or picture pixel, and the preview shrink at the end.
#include "render/create_pipeline.h"
#include "render/preview.h"
#include "render/progress.h"

#include <benchmark/benchmark.h>

namespace orvello {
namespace {

// Writing the percentage the line already shows must cost next to nothing.
void BM_ProgressWriteUnchanged(benchmark::State& state) {
    ui::ControlRegistry owner;
    ui::StatusBar bar(&owner, "StatusBar1", {});
    const std::uint8_t english = 0;
    ProgressLine progress(bar, english);
    progress.write(Stage::RingLines, 37);
    for (auto _ : state)
        progress.write(Stage::RingLines, 37);
}
BENCHMARK(BM_ProgressWriteUnchanged);

void BM_ProgressWriteEveryPercent(benchmark::State& state) {
    ui::ControlRegistry owner;
    ui::StatusBar bar(&owner, "StatusBar1", {});
    const std::uint8_t english = 0;
    ProgressLine progress(bar, english);
    int pct = 0;
    for (auto _ : state)
        progress.write(Stage::RingLines, pct++ % 101);
}
BENCHMARK(BM_ProgressWriteEveryPercent);

void BM_ShowImageShrunk(benchmark::State& state) {
    Bitmap work(768, 768);
    Bitmap preview(150, 150);
    for (auto _ : state) {
        showimage(work, 768, {}, preview);
        benchmark::DoNotOptimize(preview.data());
    }
}
BENCHMARK(BM_ShowImageShrunk);

void BM_CreateEmptyDesign(benchmark::State& state) {
    Bitmap work(768, 768);
    CreatePipeline pipeline;
    for (auto _ : state) {
        pipeline.run(work);
        benchmark::DoNotOptimize(work.data());
    }
}
BENCHMARK(BM_CreateEmptyDesign);

} // namespace
} // namespace orvello
