#include "platform/qt/services/qt_image_reader.h"

#include "platform/file_io.h"
#include "platform/qt/services/qt_convert.h"
#include "platform/user_error.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace orvello::qt {

namespace {

constexpr int kAllocationLimitMb = 512;

// Said as what it is, not as a damaged file.
void refuseTooLarge(const std::string& path, QSize size, long long mostPixels) {
    if (!size.isValid() || qint64{size.width()} * size.height() <= mostPixels) return;
    const std::string pixels = std::to_string(size.width()) + " × " + std::to_string(size.height());
    const std::string most = std::to_string(mostPixels / 1'000'000);
    throw FileError("Cannot open file \"" + path + "\": the picture is " + pixels +
                        " pixels, larger than the " + most + " million pixels taken.",
                    "Не удалось открыть файл «" + path + "»: в картинке " + pixels +
                        " точек, больше допустимых " + most + " миллионов.");
}

// An SVG picture drawn on white at the size it gives itself; `source` is a
// file's path or its bytes.
template <class Source>
Bitmap svgPicture(const std::string& path, const Source& source, long long mostPixels) {
    QSvgRenderer svg(source);
    const QSize size = svg.defaultSize();
    if (!svg.isValid() || size.isEmpty())
        throw FileError("Cannot open file \"" + path + "\". It is not an SVG picture.",
                        "Не удалось открыть файл «" + path + "». Это не картинка SVG.");
    refuseTooLarge(path, size, mostPixels);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return fromQImage(image);
}

// Reads a picture from `reader`, named `path` in messages.
Bitmap readPicture(QImageReader& reader, const std::string& path, long long mostPixels) {
    // The toolkit's default refuses pictures a scanner easily makes
    // (6000 x 6000); this still stops a damaged header from asking for more.
    reader.setAllocationLimit(kAllocationLimitMb);
    refuseTooLarge(path, reader.size(), mostPixels);
    const QImage image = reader.read();
    if (image.isNull())
        throw FileError("Cannot open file \"" + path + "\". " + fromQ(reader.errorString()),
                        "Не удалось открыть файл «" + path + "». " + fromQ(reader.errorString()));
    return fromQImage(image);
}

} // namespace

Bitmap QtImageReader::read(const std::string& path) {
    if (endsWithNoCase(path, ".svg")) return svgPicture(path, toQ(path), mostPixels_);
    QImageReader reader(toQ(path));
    return readPicture(reader, path, mostPixels_);
}

Bitmap QtImageReader::decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    const auto data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    if (endsWithNoCase(name, ".svg")) return svgPicture(name, data, mostPixels_);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // As a file of that name would be read: its ending says its kind first.
    QImageReader reader(&buffer, QFileInfo(toQ(name)).suffix().toLatin1());
    return readPicture(reader, name, mostPixels_);
}

} // namespace orvello::qt
