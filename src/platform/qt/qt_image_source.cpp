#include "platform/qt/qt_image_source.h"

#include "platform/qt/qt_convert.h"
#include "platform/user_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace orvello::qt {

Bitmap fromQImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Bitmap out(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto row = out.row(y);
        for (int x = 0; x < rgb.width(); ++x)
            row[x] = static_cast<Colour>(qRed(line[x]) | (qGreen(line[x]) << 8) |
                                         (qBlue(line[x]) << 16));
    }
    return out;
}

QImage toQImage(const Bitmap& bmp) {
    QImage out(bmp.width(), bmp.height(), QImage::Format_RGB32);
    for (int y = 0; y < bmp.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto row = bmp.row(y);
        for (int x = 0; x < bmp.width(); ++x)
            line[x] = qRgb(static_cast<int>(row[x] & 0xFF), static_cast<int>((row[x] >> 8) & 0xFF),
                           static_cast<int>(row[x] >> 16));
    }
    return out;
}

QString QtImageSource::defaultDataFolder() {
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/orvello");
}

QString QtImageSource::resolve(const QString& name) const {
    if (QFileInfo::exists(name) || name.contains('/')) return name;
    const QString shipped = QDir(dataFolder_).absoluteFilePath(name);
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
