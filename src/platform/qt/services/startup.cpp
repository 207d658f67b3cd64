/*
 * Gives the number code a comma or, for any other locale separator, a point, and finds the data
 * folder from the executable's place.
 */
#include "platform/qt/services/startup.h"

#include "platform/numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace orvello::qt {

void applyLocale() {
    const QString point = QLocale().decimalPoint();
    setDecimalSeparator(point == QStringLiteral(",") ? ',' : '.');
}

QString defaultDataFolder() {
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/orvello");
}

} // namespace orvello::qt
