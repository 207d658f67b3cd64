// A production sheet: thirty dies of the full two-ring design in today's
// layout, 35 mm so that thirty fit on A4 with their labels and 3 mm gaps,
// with cut outlines, at 1200 dpi: as PDF pages of paths and as a one-bit
// PNG of the sheet's dots.
#include "app/production_sheet.h"
#include "platform/qt/services/qt_die_encoder.h"
#include "start_form.h"

namespace orvello {
namespace {

void BM_ProductionSheet(benchmark::State& state, SheetFile type) {
    StartForm start;
    MainWindow& f = start.form;
    addFullDesignToday(f);
    f.shapePage.sealSizeMmSpin.setValue(35);
    qt::QtDieEncoder encoder;
    SheetOptions options;
    options.copies = 30;
    options.cut = true;
    const std::vector<SheetDesign> designs{{"full.o70", [&f]() -> MainWindow& { return f; }}};
    for (auto _ : state) {
        const WrittenSheet sheet = productionSheet(designs, options, type, encoder);
        benchmark::DoNotOptimize(sheet.bytes.data());
    }
}
BENCHMARK_CAPTURE(BM_ProductionSheet, pdf, SheetFile::Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProductionSheet, png, SheetFile::Png)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvello

ORVELLO_BENCHMARK_MAIN()
