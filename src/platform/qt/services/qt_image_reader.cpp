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
    const QImage image = reader.read();
    if (image.isNull())
        throw FileError("Cannot open file \"" + path + "\". " + fromQ(reader.errorString()),
                        "Не удалось открыть файл «" + path + "». " + fromQ(reader.errorString()));
    return fromQImage(image);
}

} // namespace orvello::qt
