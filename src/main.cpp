#include "platform/numbers.h"
#include "platform/qt/desktop_ui.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the forms decide when the run ends
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    const QString point = QLocale().decimalPoint();
    orvello::setDecimalSeparator(point == QStringLiteral(",") ? ',' : '.');

    orvello::qt::DesktopUi ui;
    ui.start();
    return QApplication::exec();
}
