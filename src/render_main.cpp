// orvello-render: renders a design to a picture file without any window.
#include "app/tform1.h"
#include "platform/qt/services/qt_convert.h"
#include "platform/qt/services/qt_font_catalog.h"
#include "platform/qt/services/qt_image_reader.h"
#include "platform/qt/services/qt_text_engine.h"
#include "platform/qt/services/startup.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

namespace {

constexpr const char* kUsage =
    "Usage: orvello-render -o OUTPUT.png\n"
    "Renders the start design, as the window shows it after pressing Create,\n"
    "into a 768 x 768 PNG picture. Needs no display.\n";

int fail(const QString& message) {
    std::fprintf(stderr, "orvello-render: %s\n%s", qPrintable(message), kUsage);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // Never shows a window: the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    orvello::qt::applyLocale();

    const QStringList args = QGuiApplication::arguments().mid(1);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.size() != 2 || args[0] != QStringLiteral("-o"))
        return fail(QStringLiteral("expected -o OUTPUT.png"));
    const QString output = args[1];

    try {
        orvello::qt::QtImageReader images;
        orvello::qt::QtFontCatalog fonts;
        orvello::qt::QtTextEngine text;
        orvello::Desktop desktop(images, fonts, text,
                                 orvello::qt::fromQ(orvello::qt::defaultDataFolder()));
        orvello::TForm1 form(desktop);
        for (const std::string& failure : form.startupFailures())
            std::fprintf(stderr, "orvello-render: %s\n", failure.c_str());
        form.SpeedButton2Click();
        if (!orvello::qt::toQImage(form.Image6).save(output, "PNG")) {
            std::fprintf(stderr, "orvello-render: cannot write \"%s\"\n", qPrintable(output));
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvello-render: %s\n", e.what());
        return 1;
    }
    return 0;
}
