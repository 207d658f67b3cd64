// Saving and opening a design that carries two 512 x 512 pictures as an
// .orvello file: the JSON alone, and the window's whole save and open
// (pictures read, decoded and shown, the design applied).
#include "paramfile/orvello_codec.h"
#include "start_form.h"

#include <QImage>
#include <QTemporaryDir>
#include <string>

namespace orvello {
namespace {

// The start design with a 512 x 512 emblem and frame picture of its own.
struct DesignWithPictures {
    DesignWithPictures() {
        QImage picture(512, 512, QImage::Format_RGB888);
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                picture.setPixel(x, y, qRgb(x / 2, y / 2, (x * y) % 256));
        emblem = qt::fromQ(folder.filePath("emblem.bmp"));
        frame = qt::fromQ(folder.filePath("frame.bmp"));
        picture.save(qt::toQ(emblem));
        picture.mirrored().save(qt::toQ(frame));
        start.form.centrePage.loadEmblem(emblem);
        start.form.shapePage.loadFramePicture(frame);
        createAgedTwoRings(start.form);
        path = qt::fromQ(folder.filePath("design.orvello"));
        start.form.writeDesignFile(path);
    }
    QTemporaryDir folder;
    StartForm start;
    std::string emblem, frame, path;
};

DesignWithPictures& design() {
    static DesignWithPictures d;
    return d;
}

void BM_WriteOrvelloJson(benchmark::State& state) {
    const SelfContainedDesign d = design().start.form.selfContainedDesign();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeOrvelloDesign(d));
}
BENCHMARK(BM_WriteOrvelloJson)->Unit(benchmark::kMillisecond);

void BM_ReadOrvelloJson(benchmark::State& state) {
    const auto bytes = writeOrvelloDesign(design().start.form.selfContainedDesign());
    for (auto _ : state)
        benchmark::DoNotOptimize(readOrvelloDesign(bytes));
}
BENCHMARK(BM_ReadOrvelloJson)->Unit(benchmark::kMillisecond);

// "Save": the pictures' files read, the whole design written to disk.
void BM_SaveDesignWithPictures(benchmark::State& state) {
    MainWindow& form = design().start.form;
    for (auto _ : state)
        form.writeDesignFile(design().path);
}
BENCHMARK(BM_SaveDesignWithPictures)->Unit(benchmark::kMillisecond);

// "Open": read, checked, the pictures decoded and the design applied.
void BM_OpenDesignWithPictures(benchmark::State& state) {
    MainWindow& form = design().start.form;
    for (auto _ : state)
        form.readDesignFile(design().path);
}
BENCHMARK(BM_OpenDesignWithPictures)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvello

ORVELLO_BENCHMARK_MAIN()
