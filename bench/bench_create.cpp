// Create and the hot paths around it: the progress line, written once per
// glyph or picture pixel, and the preview shrink at the end. Create runs on
// the start design through the Qt services, as orvello-render does.
#include "app/tform1.h"
#include "platform/progress_line.h"
#include "platform/qt/services/qt_convert.h"
#include "platform/qt/services/qt_font_catalog.h"
#include "platform/qt/services/qt_image_reader.h"
#include "platform/qt/services/qt_text_engine.h"
#include "platform/qt/services/startup.h"
#include "render/preview.h"

#include <QGuiApplication>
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

void BM_CreateStartDesign(benchmark::State& state) {
    qt::QtImageReader images;
    qt::QtFontCatalog fonts;
    qt::QtTextEngine text;
    Desktop desktop(images, fonts, text, qt::fromQ(qt::defaultDataFolder()));
    TForm1 form(desktop);
    for (auto _ : state) {
        form.SpeedButton2Click();
        benchmark::DoNotOptimize(form.Image6.data());
    }
}
BENCHMARK(BM_CreateStartDesign);

} // namespace
} // namespace orvello

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    orvello::qt::applyLocale();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
