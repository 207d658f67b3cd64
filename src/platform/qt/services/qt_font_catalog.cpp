/*
 * Lists Qt's font families in UTF-8, passed through plainFamilies since Qt may add a foundry to a
 * name.
 */
#include "platform/qt/services/qt_font_catalog.h"

#include "platform/qt/services/qt_convert.h"

#include <QFontDatabase>

namespace orvello::qt {

std::vector<std::string> QtFontCatalog::families() const {
    std::vector<std::string> tagged;
    for (const QString& family : QFontDatabase::families())
        tagged.push_back(fromQ(family));
    return plainFamilies(tagged);
}

} // namespace orvello::qt
