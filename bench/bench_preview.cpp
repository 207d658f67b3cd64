// The large seal preview: a keystroke in a ring text until the preview
// beside the pages is painted again, and the painting alone at the scales a
// window shows the seal at.
#include "start_form.h"
#include "ui/seal_preview.h"

#include <QApplication>
#include <QImage>
#include <string>

namespace orvello {
namespace {

// A preview `side` pixels square on the aged two-ring seal.
struct PreviewOnSeal {
    explicit PreviewOnSeal(int side) : canvas(side, side, QImage::Format_ARGB32_Premultiplied) {
        start.desktop.withScheduler(later);
        createAgedTwoRings(start.form);
        preview.resize(side, side);
        preview.followForm();
    }
    void paint() {
        preview.render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }

    StartForm start;
    DueWork later;
    qt::EventBoundary boundary;
    qt::SealPreview preview{start.form, boundary, nullptr};
    QImage canvas;
};

// 600: the seal shrunk, smoothed; 1000: enlarged, pixels kept square.
void BM_KeystrokeToLargePreview(benchmark::State& state) {
    PreviewOnSeal on(static_cast<int>(state.range(0)));
    ui::Edit& text = on.start.form.ringLinesPage.ringUpperText1Edit;
    const std::string typed = text.text();
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        text.setText(longer ? typed + "A" : typed);
        on.later.run();
        on.preview.followForm();
        on.paint();
    }
}
BENCHMARK(BM_KeystrokeToLargePreview)->Arg(600)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PaintLargePreview(benchmark::State& state) {
    PreviewOnSeal on(static_cast<int>(state.range(0)));
    for (auto _ : state)
        on.paint();
}
BENCHMARK(BM_PaintLargePreview)->Arg(600)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvello

ORVELLO_BENCHMARK_MAIN_ON(QApplication)
