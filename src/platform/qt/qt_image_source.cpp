/*
 * Turns a picture name into a Bitmap: resolve picks the path, QImageReader decodes it, and a
 * failed read becomes a FileError with Qt's reason.
 */
#include "platform/qt/qt_image_source.h"

#include "platform/qt/qt_convert.h"
#include "platform/user_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace orvello::qt {

QString QtImageSource::defaultDataFolder() {
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/orvello");
}

QString QtImageSource::resolve(const QString& name) const {
    // A name with a slash is not looked for in the data folder, even when missing.
    if (QFileInfo::exists(name) || name.contains('/')) return name;
    const QString shipped = QDir(dataFolder_).absoluteFilePath(name);
    // Found in neither place, the name goes back unchanged.
    return QFileInfo::exists(shipped) ? shipped : name;
}

Bitmap QtImageSource::load(const std::string& name) {
    const QString path = resolve(toQ(name));
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw FileError("Cannot open file \"" + name + "\". " + fromQ(reader.errorString()));
    return fromQImage(image);
}

} // namespace orvello::qt
