// Saves a picture of the start dialog and of every page of the main window
// in one language: screenshots <ru|en> <folder>. For looking at the layout.
#include "platform/numbers.h"
#include "ui/desktop_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvello::qt::setWindowFont();
    const bool english = argc > 1 && QString(argv[1]) == "en";
    const QDir out(argc > 2 ? argv[2] : ".");
    orvello::qt::DesktopUi ui;
    ui.start();
    QApplication::processEvents();
    ui.startDialog().grab().save(out.filePath("start.png"));
    auto& button = english ? ui.startDialogForm().continueEnglishButton
                           : ui.startDialogForm().continueRussianButton;
    static_cast<QAbstractButton*>(ui.startDialog().widgetFor(button))->click();
    QApplication::processEvents();
    for (int page = 0; page < 5; ++page) {
        ui.mainWindow().tabs()->setCurrentIndex(page);
        QApplication::processEvents();
        ui.mainWindow().grab().save(
            out.filePath(QString("%1-page%2.png").arg(english ? "en" : "ru").arg(page)));
    }
    return 0;
}
