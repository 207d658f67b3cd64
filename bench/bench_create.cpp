// Create and the hot paths around it: the progress line, written once per
// glyph or picture pixel, and the preview shrink at the end. Create runs on
// the start design through the Qt services, as orvello-render does.
#include "platform/progress_line.h"
#include "platform/qt/services/startup.h"
#include "render/frame_pass.h"
#include "render/preview.h"
#include "start_form.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace orvello {
namespace {

// Writing the percentage the line already shows must cost next to nothing.
void BM_ProgressWriteUnchanged(benchmark::State& state) {
    ui::ControlRegistry owner;
    ui::StatusBar bar(&owner, "statusBar", {});
    const std::uint8_t english = 0;
    ProgressLine progress(bar, english);
    progress.write(Stage::RingLines, 37);
    for (auto _ : state)
        progress.write(Stage::RingLines, 37);
}
BENCHMARK(BM_ProgressWriteUnchanged);

void BM_ProgressWriteEveryPercent(benchmark::State& state) {
    ui::ControlRegistry owner;
    ui::StatusBar bar(&owner, "statusBar", {});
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
        refreshPreview(work, 768, {}, preview);
        benchmark::DoNotOptimize(preview.data());
    }
}
BENCHMARK(BM_ShowImageShrunk);

void pressCreate(benchmark::State& state, MainWindow& f) {
    for (auto _ : state) {
        f.createPage.createSeal();
        benchmark::DoNotOptimize(f.sealBitmap.data());
    }
}

void BM_CreateStartDesign(benchmark::State& state) {
    StartForm start;
    pressCreate(state, start.form);
}
BENCHMARK(BM_CreateStartDesign);

// The two rings over the start design: frame, inner outline ring, emblem;
// in the classic layout and in today's.
void BM_CreateTwoRings(benchmark::State& state, bool classic) {
    StartForm start;
    addTwoRings(start.form);
    start.form.ringParamsPage.ringClassicLayoutCheck.setChecked(classic);
    pressCreate(state, start.form);
}
BENCHMARK_CAPTURE(BM_CreateTwoRings, classic, true);
BENCHMARK_CAPTURE(BM_CreateTwoRings, today, false);

// The two rings with three centre lines and the emblem at autosize:
// everything Create draws.
void addFullDesign(MainWindow& f, bool classic) {
    addTwoRings(f);
    f.ringParamsPage.ringClassicLayoutCheck.setChecked(classic);
    addCentreLines(f);
}

void BM_CreateFullDesign(benchmark::State& state, bool classic) {
    StartForm start;
    addFullDesign(start.form, classic);
    pressCreate(state, start.form);
}
BENCHMARK_CAPTURE(BM_CreateFullDesign, classic, true);
BENCHMARK_CAPTURE(BM_CreateFullDesign, today, false);

// The same with a frame of another thickness at every Create, as a batch of
// designs has them: the frame is painted afresh each time.
void BM_CreateFullDesignNewFrame(benchmark::State& state, bool classic) {
    StartForm start;
    MainWindow& f = start.form;
    addFullDesign(f, classic);
    bool thick = false;
    for (auto _ : state) {
        thick = !thick;
        f.shapePage.frameThicknessEdit.setText(thick ? "2" : "1");
        f.createPage.createSeal();
        benchmark::DoNotOptimize(f.sealBitmap.data());
    }
}
BENCHMARK_CAPTURE(BM_CreateFullDesignNewFrame, classic, true);
BENCHMARK_CAPTURE(BM_CreateFullDesignNewFrame, today, false);

// The frame pass alone: the start frame (a circle, 10 pictures of r1.bmp,
// 1 mm), and preset 3 (r3.bmp, convex, 40 pictures, 1,5 mm) on a rectangle.
void BM_FrameStartDesign(benchmark::State& state) {
    StartForm start;
    MainWindow& f = start.form;
    CreateContext context(f.gatherDesign(), f.sealBitmap, f.glyphs, f.progress);
    for (auto _ : state) {
        drawFrame(context);
        benchmark::DoNotOptimize(f.sealBitmap.data());
    }
}
BENCHMARK(BM_FrameStartDesign);

void BM_FramePreset3Rectangle(benchmark::State& state) {
    StartForm start;
    MainWindow& f = start.form;
    f.shapePage.rectangleToolButton.click();
    f.shapePage.contourViewImage.mouseMove(118, 100);
    f.shapePage.contourViewImage.mouseUp(ui::MouseButton::Left, 118, 100);
    f.shapePage.framePresetStepper.setPosition(3);
    f.shapePage.onFramePresetStepped();
    CreateContext context(f.gatherDesign(), f.sealBitmap, f.glyphs, f.progress);
    for (auto _ : state) {
        drawFrame(context);
        benchmark::DoNotOptimize(f.sealBitmap.data());
    }
}
BENCHMARK(BM_FramePreset3Rectangle);

// The slowest legal designs found by fuzzing: 999 zigzag sides under a frame,
// and every ring and centre line full at 200 points on them.
// Both saved classic; set again in today's layout, every text is fitted.
void BM_CreateHostileDesign(benchmark::State& state, const char* name, bool classic) {
    StartForm start;
    start.form.readDesignFile(std::string(ORVELLO_HOSTILE_DESIGNS) + "/" + name);
    start.form.ringParamsPage.ringClassicLayoutCheck.setChecked(classic);
    pressCreate(state, start.form);
}
BENCHMARK_CAPTURE(BM_CreateHostileDesign, zigzag999, "legal_zigzag999.o70", true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_CreateHostileDesign, allTexts200, "legal_all_texts_size200.o70", true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_CreateHostileDesign, zigzag999Today, "legal_zigzag999.o70", false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_CreateHostileDesign, allTexts200Today, "legal_all_texts_size200.o70", false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
} // namespace orvello

ORVELLO_BENCHMARK_MAIN()
