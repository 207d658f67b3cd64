#include "platform/qt/services/startup.h"
#include "ui/desktop_ui.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the forms decide when the run ends
    orvello::qt::setWindowFont();
    orvello::qt::applyLocale();

    orvello::qt::DesktopUi ui(orvello::qt::defaultDataFolder(),
                              orvello::qt::UserFiles::ofThisUser());
    // orvello [DESIGN.o70]: the design opens once the language is chosen.
    const QStringList arguments = QApplication::arguments();
    ui.start(arguments.size() > 1 ? arguments.at(1) : QString());
    return QApplication::exec();
}
