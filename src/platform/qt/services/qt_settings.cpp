/*
 * Stores texts and lists of texts under string keys, converting between UTF-8 and QString on the
 * way in and out.
 */
#include "platform/qt/services/qt_settings.h"

#include "platform/qt/services/qt_convert.h"

#include <QStringList>

namespace orvello::qt {

std::string QtSettings::text(const std::string& key) const {
    // A missing key reads as empty text, just like a stored empty one.
    return fromQ(settings_.value(toQ(key)).toString());
}

void QtSettings::setText(const std::string& key, const std::string& value) {
    settings_.setValue(toQ(key), toQ(value));
}

std::vector<std::string> QtSettings::list(const std::string& key) const {
    std::vector<std::string> values;
    // A missing key gives an empty list.
    for (const QString& value : settings_.value(toQ(key)).toStringList())
        values.push_back(fromQ(value));
    return values;
}

void QtSettings::setList(const std::string& key, const std::vector<std::string>& values) {
    QStringList kept;
    for (const std::string& value : values)
        kept << toQ(value);
    settings_.setValue(toQ(key), kept);
}

} // namespace orvello::qt
