#pragma once

// The start design's form over the Qt services, as orvello-render has it,
// for benchmarks of Create and of what is done with the seal afterwards.
#include "app/main_window.h"
#include "platform/qt/services/qt_convert.h"
#include "platform/qt/services/qt_font_catalog.h"
#include "platform/qt/services/qt_image_reader.h"
#include "platform/qt/services/qt_text_engine.h"
#include "platform/qt/services/startup.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace orvello {

struct StartForm {
    qt::QtImageReader images;
    qt::QtFontCatalog fonts;
    qt::QtTextEngine text;
    Desktop desktop{images, fonts, text, qt::fromQ(qt::defaultDataFolder())};
    MainWindow form{desktop};
};

} // namespace orvello

// Benchmarks run on the offscreen platform: no display needed.
#define ORVELLO_BENCHMARK_MAIN()                                                                   \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QGuiApplication app(argc, argv);                                                           \
        orvello::qt::applyLocale();                                                                \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
