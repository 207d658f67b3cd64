/*
 * Lists the font families Qt reports, converted to UTF-8, with nothing filtered out and the order
 * kept.
 */
#include "platform/qt/qt_font_catalog.h"

#include "platform/qt/qt_convert.h"

#include <QFontDatabase>

namespace orvello::qt {

std::vector<std::string> QtFontCatalog::families() const {
    std::vector<std::string> out;
    for (const QString& family : QFontDatabase::families())
        out.push_back(fromQ(family));
    return out;
}

} // namespace orvello::qt
