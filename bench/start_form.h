#pragma once

// The start design's form over the Qt services, as orvello-render has it,
// for benchmarks of Create and of what is done with the seal afterwards.
#include "app/main_window.h"
#include "platform/cp1251.h"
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

// Two rings of about 25 characters above and below with stars, the second
// inverted.
inline void addTwoRings(MainWindow& f) {
    RingLine& first = f.design.lines.ringLines[1];
    first.text = {toCp1251("ОБЩЕСТВО С ОГРАНИЧЕННОЙ"), toCp1251("* ОТВЕТСТВЕННОСТЬЮ МОСКВА *")};
    RingLine& second = f.design.lines.ringLines[2];
    second.text = {toCp1251("* ОРВЕЛЛО ПЕЧАТИ И ШТАМПЫ *"), toCp1251("* ДЛЯ ДОКУМЕНТОВ 2026 *")};
    second.pointSize = {24, 24};
    second.inverted = true;
}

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
