#include "platform/qt/services/qt_image_reader.h"

#include "platform/qt/services/qt_convert.h"
#include "platform/user_error.h"

#include <QImageReader>

namespace orvello::qt {

Bitmap QtImageReader::read(const std::string& path) {
    QImageReader reader(toQ(path));
    // The toolkit's default refuses pictures a scanner easily makes
    // (6000 x 6000); this still stops a damaged header from asking for more.
    constexpr int kAllocationLimitMb = 512;
    reader.setAllocationLimit(kAllocationLimitMb);
    // Said as what it is, not as a damaged file.
    const QSize size = reader.size();
    constexpr qint64 kMostPixels = qint64{kAllocationLimitMb} * 1024 * 1024 / 4;
    if (size.isValid() && qint64{size.width()} * size.height() > kMostPixels) {
        const std::string pixels =
            std::to_string(size.width()) + " × " + std::to_string(size.height());
        const std::string most = std::to_string(kMostPixels / 1'000'000);
        throw FileError("Cannot open file \"" + path + "\": the picture is " + pixels +
                            " pixels, larger than the " + most + " million pixels taken.",
                        "Не удалось открыть файл «" + path + "»: в картинке " + pixels +
                            " точек, больше допустимых " + most + " миллионов.");
    }
    const QImage image = reader.read();
    if (image.isNull())
        throw FileError("Cannot open file \"" + path + "\". " + fromQ(reader.errorString()),
                        "Не удалось открыть файл «" + path + "». " + fromQ(reader.errorString()));
    return fromQImage(image);
}

} // namespace orvello::qt
