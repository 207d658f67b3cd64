// A long scripted session in the real window, for watching its memory:
// window_soak <seconds> [seed]. Types random texts and font sizes (the sizes
// in the whole range of the spins), switches pages, shapes the outline,
// presses Create and applies the finishing steps, pumping the event loop as
// a user session does; every 10 s it prints the resident memory in MB.
#include "ui/desktop_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

namespace {

long residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key)
        if (key == "VmRSS:") {
            status >> kb;
            break;
        }
    return kb / 1024;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvello::qt::setWindowFont();
    const int seconds = argc > 1 ? std::stoi(argv[1]) : 60;
    std::mt19937 rng(argc > 2 ? static_cast<unsigned>(std::stoi(argv[2])) : 1);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    orvello::qt::DesktopUi ui;
    ui.start();
    static_cast<QAbstractButton*>(ui.startDialog().widgetFor(ui.form2().BitBtn1))->click();
    orvello::TForm1& f = ui.form1();
    orvello::ui::SpinEdit* sizes[] = {&f.SpinEdit1,  &f.SpinEdit2,  &f.SpinEdit3,
                                      &f.SpinEdit4,  &f.SpinEdit5,  &f.SpinEdit6,
                                      &f.SpinEdit11, &f.SpinEdit12, &f.SpinEdit13};
    orvello::ui::Edit* texts[] = {&f.Edit1, &f.Edit2, &f.Edit4, &f.Edit26, &f.Edit27};
    orvello::ui::Button* shapes[] = {&f.SpeedButton3, &f.SpeedButton4, &f.SpeedButton5,
                                     &f.SpeedButton6, &f.SpeedButton7};
    const auto& boundary = ui.boundary();
    auto run = [&](const std::function<void()>& action) {
        const_cast<orvello::qt::EventBoundary&>(boundary).run(action);
        QApplication::processEvents();
    };

    QElapsedTimer clock;
    clock.start();
    qint64 nextReport = 0;
    while (clock.elapsed() < seconds * 1000LL) {
        if (clock.elapsed() >= nextReport) {
            std::printf("%4lld s  %ld MB\n", clock.elapsed() / 1000, residentMegabytes());
            std::fflush(stdout);
            nextReport += 10000;
        }
        switch (pick(0, 6)) {
        case 0:
            run([&] { sizes[pick(0, 8)]->setValue(pick(1, 1000)); });
            break;
        case 1: {
            std::string text;
            for (int i = pick(0, 30); i > 0; --i)
                text += static_cast<char>(pick(0, 3) == 0 ? ' ' : pick('A', 'Z'));
            run([&] { texts[pick(0, 4)]->setText(text); });
            break;
        }
        case 2:
            run([&] { f.TabbedNotebook1.selectPage(pick(0, 4)); });
            break;
        case 3:
            run([&] {
                shapes[pick(0, 4)]->click();
                f.Image2.mouseMove(pick(0, 132), pick(0, 132));
                f.Image2.mouseUp(orvello::ui::MouseButton::Left, pick(0, 132), pick(0, 132));
                f.Image2.mouseUp(orvello::ui::MouseButton::Right, pick(0, 132), pick(0, 132));
            });
            break;
        case 4:
            run([&] { f.SpeedButton2.click(); });
            break;
        case 5:
            run([&] { (pick(0, 1) == 0 ? f.SpeedButton17 : f.SpeedButton27).click(); });
            break;
        default:
            run([&] { f.SpinEdit16.setValue(pick(-360, 360)); });
            break;
        }
    }
    std::printf("%4lld s  %ld MB\n", clock.elapsed() / 1000, residentMegabytes());
    return 0;
}
