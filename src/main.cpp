/*
 * Starts the desktop program. Help and version requests are answered on the console and end the
 * run with 0; otherwise the Qt application is created, the arguments are parsed, the
 * application-wide settings are made and the event loop runs until it gives the exit code.
 */
#include "app/window_arguments.h"
#include "platform/qt/services/qt_convert.h"
#include "platform/qt/services/startup.h"
#include "platform/user_error.h"
#include "ui/desktop_ui.h"

#include <QApplication>
#include <QStringList>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    // The help and the version need no display: answered before Qt looks
    // for one.
    const std::vector<std::string> raw(argv + 1, argv + argc);
    if (orvello::asksHelpOrVersion(raw)) {
        // A help option wins: the usage is printed even if the version was asked for too.
        const bool help = std::ranges::any_of(
            raw, [](const std::string& a) { return a == "--help" || a == "-h"; });
        std::cout << (help ? orvello::kWindowUsage : orvello::kWindowVersion) << (help ? "" : "\n");
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the forms decide when the run ends
    // Taken from QApplication rather than argv, because Qt has by then removed the options it
    // handles itself.
    std::vector<std::string> args;
    for (const QString& a : QApplication::arguments().mid(1))
        args.push_back(orvello::qt::fromQ(a));
    orvello::WindowArguments asked;
    try {
        asked = orvello::parseWindowArguments(args);
    } catch (const orvello::UsageError& e) {
        std::cerr << "orvello: " << orvello::oneLine(e.what()) << "\nTry 'orvello --help'.\n";
        return 2;
    }
    orvello::qt::setWindowFont();
    orvello::qt::setApplicationIdentity();
    orvello::qt::applyLocale();

    // Declared after app, so it is destroyed before it, as Qt requires of widgets.
    orvello::qt::DesktopUi ui(orvello::qt::defaultDataFolder(),
                              orvello::qt::UserFiles::ofThisUser());
    ui.start(orvello::qt::toQ(asked.design));
    return QApplication::exec();
}
