// orvello-render's batch: a hundred company seals rendered in one call, as
// a stamp shop renders a day's orders. The Qt start-up is paid once per
// batch and is left out; bench/pillow_seals.py is the loop users write
// instead, for comparison.
#include "app/render_command.h"
#include "platform/file_io.h"
#include "platform/large_pages.h"
#include "platform/qt/services/qt_die_encoder.h"
#include "platform/qt/services/qt_png_encoder.h"
#include "start_form.h"

#include <QTemporaryDir>
#include <sstream>
#include <string>

namespace orvello {
namespace {

constexpr int kDesigns = 100;

// A hundred two-ring seals with centre lines, each with its own number,
// half of them in the classic layout.
const std::vector<std::string>& batchDesigns() {
    static QTemporaryDir folder;
    static std::vector<std::string> paths;
    if (!paths.empty()) return paths;
    for (int i = 0; i < kDesigns; ++i) {
        StartForm start;
        MainWindow& f = start.form;
        addTwoRings(f);
        addCentreLines(f);
        f.design.lines.centreLines[1].text = "ОГРН 10277001" + std::to_string(32195 + i);
        f.ringParamsPage.ringClassicLayoutCheck.setChecked(i % 2 == 0);
        const std::string path = qt::fromQ(folder.filePath(QString("seal-%1.o70").arg(i)));
        writeFileAtomically(path, f.designBytes(path), ReadOnlyTarget::Refuse);
        paths.push_back(path);
    }
    return paths;
}

void BM_Batch(benchmark::State& state, RenderJob::Format format) {
    qt::QtImageReader images;
    qt::QtFontCatalog fonts;
    qt::QtTextEngine text;
    qt::QtPngEncoder png;
    qt::QtDieEncoder dies;
    Desktop desktop(images, fonts, text, qt::fromQ(qt::defaultDataFolder()));
    desktop.withPngEncoder(png).withDieEncoder(dies);
    keepFreedBlocksForReuse(); // as orvello-render does
    RenderJob job;
    job.designs = batchDesigns();
    job.format = format;
    std::ostringstream out;
    std::ostringstream errors;
    for (auto _ : state) {
        if (runRenderJob(job, desktop, out, errors) != 0) state.SkipWithError(errors.str().c_str());
    }
    state.counters["designs/s"] =
        benchmark::Counter(kDesigns, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK_CAPTURE(BM_Batch, bmp, RenderJob::Format::Bmp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Batch, png, RenderJob::Format::Png)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvello

ORVELLO_BENCHMARK_MAIN()
