/*
 * Keeps the main window's saved geometry under one ini key: save() writes Qt's geometry bytes
 * there and restore() reads them back. An empty file name turns both off.
 */
#include "ui/window_geometry.h"

#include <QSettings>
#include <QStandardPaths>

namespace orvello::qt {

namespace {
const QString kGeometryKey = QStringLiteral("mainWindow/geometry");
}

void WindowGeometryStore::restore(QWidget& window) const {
    if (file_.isEmpty()) return;
    // With nothing stored yet, value() yields an empty byte array and restoreGeometry() leaves the
    // window as it is.
    const QSettings settings(file_, QSettings::IniFormat);
    // restoreGeometry() itself moves a window that would be off every screen.
    window.restoreGeometry(settings.value(kGeometryKey).toByteArray());
}

void WindowGeometryStore::save(const QWidget& window) const {
    if (file_.isEmpty()) return;
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(kGeometryKey, window.saveGeometry());
}

QString WindowGeometryStore::userFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/orvello/orvello.ini");
}

} // namespace orvello::qt
