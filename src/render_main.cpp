// orvello-render: renders designs to seal pictures without any window.
#include "app/render_command.h"
#include "platform/large_pages.h"
#include "platform/qt/services/qt_convert.h"
#include "platform/qt/services/qt_die_encoder.h"
#include "platform/qt/services/qt_font_catalog.h"
#include "platform/qt/services/qt_image_reader.h"
#include "platform/qt/services/qt_png_encoder.h"
#include "platform/qt/services/qt_text_engine.h"
#include "platform/qt/services/startup.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <iostream>

namespace {

// Qt's own notices (a missing runtime folder and the like) are not the
// renderer's business: its stderr carries one line per failed design.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "orvello-render: " << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char* argv[]) {
    orvello::keepFreedBlocksForReuse();
    qInstallMessageHandler(quietQt);
    // Never shows a window: the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    orvello::qt::applyLocale();

    std::vector<std::string> args;
    for (const QString& a : QGuiApplication::arguments().mid(1))
        args.push_back(orvello::qt::fromQ(a));
    orvello::RenderJob job;
    try {
        job = orvello::parseRenderArguments(args);
    } catch (const orvello::UsageError& e) {
        std::cerr << "orvello-render: " << orvello::oneLine(e.what())
                  << "\nTry 'orvello-render --help'.\n";
        return 2;
    }
    if (job.help) {
        std::cout << orvello::kRenderUsage;
        return 0;
    }
    if (job.version) {
        std::cout << orvello::kRenderVersion << '\n';
        return 0;
    }

    orvello::qt::QtImageReader images;
    orvello::qt::QtFontCatalog fonts;
    orvello::qt::QtTextEngine text;
    orvello::qt::QtPngEncoder png;
    orvello::qt::QtDieEncoder dies;
    orvello::Desktop desktop(images, fonts, text,
                             orvello::qt::fromQ(orvello::qt::defaultDataFolder()));
    desktop.withPngEncoder(png).withDieEncoder(dies);
    return orvello::runRenderJob(job, desktop, std::cout, std::cerr);
}
