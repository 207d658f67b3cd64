// The large seal preview: a keystroke in a ring text until the preview
// beside the pages is painted again, and the painting alone at the scales a
// window shows the seal at.
#include "start_form.h"
#include "ui/desktop_ui.h"
#include "ui/seal_preview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <functional>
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

// Notes when the widget it watches paints while `awaited` holds.
class PaintWatch : public QObject {
public:
    std::function<bool()> awaited;
    bool seen = false;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint && awaited && awaited()) seen = true;
        return false;
    }
};

// What a user waits for: a key pressed in the upper ring text of the whole
// window, through Qt's event loop and its timers, until the preview beside
// the pages paints the seal drawn again. Real time, not CPU.
void BM_KeyPressToPaintedPreview(benchmark::State& state) {
    qt::DesktopUi ui;
    ui.start();
    MainWindow& f = ui.mainWindowForm();
    qobject_cast<QAbstractButton*>(
        ui.startDialog().widgetFor(ui.startDialogForm().continueRussianButton))
        ->click();
    ui.mainWindow().resize(1280, 800);
    QWidget* edit = ui.mainWindow().widgetFor(f.ringLinesPage.ringUpperText1Edit);
    PaintWatch preview;
    ui.mainWindow().widgetFor(f.createPage.previewImage)->installEventFilter(&preview);
    edit->setFocus();
    QApplication::processEvents();
    Bitmap drawnBefore;
    preview.awaited = [&] { return f.sealBitmap != drawnBefore; };
    bool typed = false;
    for (auto _ : state) {
        state.PauseTiming();
        drawnBefore = f.sealBitmap;
        preview.seen = false;
        state.ResumeTiming();
        typed = !typed;
        QKeyEvent press(QEvent::KeyPress, typed ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier,
                        typed ? "A" : "");
        QApplication::sendEvent(edit, &press);
        while (!preview.seen)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(BM_KeyPressToPaintedPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace orvello

ORVELLO_BENCHMARK_MAIN_ON(QApplication)
