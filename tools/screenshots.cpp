// Saves a picture of the start dialog and of every page of the main window
// in one language, after Create:
//   screenshots <ru|en> <folder> [WIDTHxHEIGHT [FONT_GROWTH [dark]]]
// FONT_GROWTH 2 draws the texts twice as large, as a screen at 200 % does;
// "dark" shows the window in a dark palette, as a dark desktop theme does.
// For looking at the layout.
#include "platform/numbers.h"
#include "ui/desktop_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QTabWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvello::qt::setWindowFont();
    if (argc > 4) {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * QString(argv[4]).toDouble());
        QApplication::setFont(font);
    }
    if (argc > 5 && QString(argv[5]) == "dark") {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
        dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
        dark.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
        dark.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x50));
        QApplication::setPalette(dark);
    }
    const bool english = argc > 1 && QString(argv[1]) == "en";
    const QDir out(argc > 2 ? argv[2] : ".");
    const QStringList size = QString(argc > 3 ? argv[3] : "").split('x');
    orvello::qt::DesktopUi ui;
    ui.start();
    QApplication::processEvents();
    ui.startDialog().grab().save(out.filePath("start.png"));
    auto& button = english ? ui.startDialogForm().continueEnglishButton
                           : ui.startDialogForm().continueRussianButton;
    static_cast<QAbstractButton*>(ui.startDialog().widgetFor(button))->click();
    if (size.size() == 2) ui.mainWindow().resize(size[0].toInt(), size[1].toInt());
    ui.mainWindow().tabs()->setCurrentIndex(4);
    static_cast<QAbstractButton*>(
        ui.mainWindow().widgetFor(ui.mainWindowForm().createPage.createButton))
        ->click();
    QApplication::processEvents();
    for (int page = 0; page < 5; ++page) {
        ui.mainWindow().tabs()->setCurrentIndex(page);
        QApplication::processEvents();
        ui.mainWindow().grab().save(
            out.filePath(QString("%1-page%2.png").arg(english ? "en" : "ru").arg(page)));
    }
    return 0;
}
