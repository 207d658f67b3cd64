#pragma once

// The start design's form over the Qt services, as orvello-render has it,
// for benchmarks of Create and of what is done with the seal afterwards.
#include "app/main_window.h"
#include "platform/qt/services/qt_convert.h"
#include "platform/qt/services/qt_font_catalog.h"
#include "platform/qt/services/qt_image_reader.h"
#include "platform/qt/services/qt_text_engine.h"
#include "platform/qt/services/startup.h"
#include "platform/scheduler.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <utility>
#include <vector>

namespace orvello {

// Runs the later work when asked, as the event loop would after a keystroke.
class DueWork : public Scheduler {
public:
    void later(int, std::function<void()> work) override { due_.push_back(std::move(work)); }
    void run() {
        while (!due_.empty()) {
            auto work = std::move(due_.back());
            due_.pop_back();
            work();
        }
    }

private:
    std::vector<std::function<void()>> due_;
};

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
    first.text = {"ОБЩЕСТВО С ОГРАНИЧЕННОЙ", "* ОТВЕТСТВЕННОСТЬЮ МОСКВА *"};
    RingLine& second = f.design.lines.ringLines[2];
    second.text = {"* ОРВЕЛЛО ПЕЧАТИ И ШТАМПЫ *", "* ДЛЯ ДОКУМЕНТОВ 2026 *"};
    second.pointSize = {24, 24};
    second.inverted = true;
}

// Three centre lines, as a company seal has them.
inline void addCentreLines(MainWindow& f) {
    const char* centre[] = {"ОГРН 1027700132195", "ИНН 7701234567", "для документов"};
    for (int i = 0; i < 3; ++i) {
        f.design.lines.centreLines[i + 1].text = centre[i];
        f.design.lines.centreLines[i + 1].pointSize = 16;
    }
}

// The full design in today's layout: two rings, frame, emblem at autosize
// and three centre lines.
inline void addFullDesignToday(MainWindow& f) {
    addTwoRings(f);
    f.ringLinesPage.showRingLineRows();
    f.ringParamsPage.ringClassicLayoutCheck.setChecked(false);
    addCentreLines(f);
}

// The two rings created, with frame and emblem, and aged by three steps.
inline void createAgedTwoRings(MainWindow& f) {
    addTwoRings(f);
    f.ringLinesPage.showRingLineRows();
    f.createPage.createSeal();
    f.createPage.finishing.random.seed(1);
    f.createPage.smudgeButton.click();
    f.createPage.scratchButton.click();
    f.createPage.hollowButton.click();
}

} // namespace orvello

// Benchmarks run on the offscreen platform: no display needed. Those of
// widgets need a QApplication.
#define ORVELLO_BENCHMARK_MAIN_ON(Application)                                                     \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        Application app(argc, argv);                                                               \
        orvello::qt::applyLocale();                                                                \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
#define ORVELLO_BENCHMARK_MAIN() ORVELLO_BENCHMARK_MAIN_ON(QGuiApplication)
