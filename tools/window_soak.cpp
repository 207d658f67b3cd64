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

// Resident memory comes from the VmRSS line of Linux's procfs, which gives it in kB. Where that
// file can't be opened the loop never runs and the result is 0.
long residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    // Reading goes word by word, so the number is the word right after the matching key.
    while (status >> key)
        if (key == "VmRSS:") {
            status >> kb;
            break;
        }
    return kb / 1024;
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt needs the application object before any widget or font is used.
    QApplication app(argc, argv);
    orvello::qt::setWindowFont();
    const int seconds = argc > 1 ? std::stoi(argv[1]) : 60;
    std::mt19937 rng(argc > 2 ? static_cast<unsigned>(std::stoi(argv[2])) : 1);
    // Both ends are included. The generator is captured by reference, so every pick advances the
    // one seeded sequence.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    orvello::qt::DesktopUi ui;
    ui.start();
    // The click leaves the start dialog the way a user would. The cast is unchecked, so the widget
    // behind this button must be a QAbstractButton.
    static_cast<QAbstractButton*>(
        ui.startDialog().widgetFor(ui.startDialogForm().continueRussianButton))
        ->click();
    orvello::MainWindow& f = ui.mainWindowForm();
    // The picks below index these three arrays with fixed bounds (0 to 8, 0 to 4, 0 to 4). Change
    // those bounds together with the entries.
    orvello::ui::SpinEdit* sizes[] = {
        &f.ringLinesPage.ringUpperSize1Spin, &f.ringLinesPage.ringUpperSize2Spin,
        &f.ringLinesPage.ringUpperSize3Spin, &f.ringLinesPage.ringLowerSize1Spin,
        &f.ringLinesPage.ringLowerSize2Spin, &f.ringLinesPage.ringLowerSize3Spin,
        &f.centrePage.centreSize1Spin,       &f.centrePage.centreSize2Spin,
        &f.centrePage.centreSize3Spin};
    orvello::ui::Edit* texts[] = {&f.ringLinesPage.ringUpperText1Edit,
                                  &f.ringLinesPage.ringUpperText2Edit,
                                  &f.ringLinesPage.ringLowerText1Edit,
                                  &f.centrePage.centreText1Edit, &f.centrePage.centreText2Edit};
    orvello::ui::Button* shapes[] = {&f.shapePage.polylineToolButton,
                                     &f.shapePage.polygonToolButton, &f.shapePage.ellipseToolButton,
                                     &f.shapePage.circleToolButton,
                                     &f.shapePage.rectangleToolButton};
    const auto& boundary = ui.boundary();
    // Every scripted action goes through here. The main function never calls app.exec(), so the
    // events an action queues are handled by processEvents before the next action starts.
    auto run = [&](const std::function<void()>& action) {
        const_cast<orvello::qt::EventBoundary&>(boundary).run(action);
        QApplication::processEvents();
    };

    QElapsedTimer clock;
    clock.start();
    qint64 nextReport = 0;
    // Time is checked only between actions, so a slow last action can overrun the limit.
    while (clock.elapsed() < seconds * 1000LL) {
        if (clock.elapsed() >= nextReport) {
            std::printf("%4lld s  %ld MB\n", clock.elapsed() / 1000, residentMegabytes());
            std::fflush(stdout);
            // Reports keep to a fixed 10 s grid starting at 0. If one action lasts until 25 s, the
            // reports due at 10 and 20 s print on the next two passes.
            nextReport += 10000;
        }
        switch (pick(0, 6)) {
        case 0:
            run([&] { sizes[pick(0, 8)]->setValue(pick(1, 1000)); });
            break;
        case 1: {
            std::string text;
            // Length is 0 to 30, so empty texts occur too; about one character in four is a space.
            for (int i = pick(0, 30); i > 0; --i)
                text += static_cast<char>(pick(0, 3) == 0 ? ' ' : pick('A', 'Z'));
            run([&] { texts[pick(0, 4)]->setText(text); });
            break;
        }
        case 2:
            run([&] { f.pageTabs.selectPage(pick(0, 4)); });
            break;
        case 3:
            run([&] {
                shapes[pick(0, 4)]->click();
                f.shapePage.contourViewImage.mouseMove(pick(0, 132), pick(0, 132));
                f.shapePage.contourViewImage.mouseUp(orvello::ui::MouseButton::Left, pick(0, 132),
                                                     pick(0, 132));
                f.shapePage.contourViewImage.mouseUp(orvello::ui::MouseButton::Right, pick(0, 132),
                                                     pick(0, 132));
            });
            break;
        case 4:
            run([&] { f.createPage.createButton.click(); });
            break;
        case 5:
            run([&] {
                (pick(0, 1) == 0 ? f.createPage.rotateButton : f.createPage.smudgeButton).click();
            });
            break;
        // Only 6 lands here.
        default:
            run([&] { f.createPage.rotationAngleSpin.setValue(pick(-360, 360)); });
            break;
        }
    }
    std::printf("%4lld s  %ld MB\n", clock.elapsed() / 1000, residentMegabytes());
    return 0;
}
