#include "platform/qt/services/startup.h"
#include "ui/desktop_ui.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the forms decide when the run ends
    orvello::qt::setWindowFont();
    orvello::qt::applyLocale();

    orvello::qt::DesktopUi ui(orvello::qt::defaultDataFolder(),
                              orvello::qt::UserFiles::ofThisUser());
    ui.start();
    return QApplication::exec();
}
