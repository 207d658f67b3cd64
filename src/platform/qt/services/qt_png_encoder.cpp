#include "platform/qt/services/qt_png_encoder.h"

#include "platform/user_error.h"

#include <QBuffer>
#include <QImage>
#include <cmath>

namespace orvello::qt {

std::vector<std::uint8_t> QtPngEncoder::transparentPng(const Bitmap& seal, int side,
                                                       double pixelsPerMetre) {
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const Colour c = seal.pixel(x, y);
            row[x] = c == kWhite
                         ? qRgba(0, 0, 0, 0)
                         : qRgba(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                                 static_cast<int>((c >> 16) & 0xFF), 255);
        }
    }
    const auto dots = static_cast<int>(std::lround(pixelsPerMetre));
    image.setDotsPerMeterX(dots);
    image.setDotsPerMeterY(dots);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw UserError("The seal could not be encoded as PNG.",
                        "Не удалось записать печать в PNG.");
    return {bytes.begin(), bytes.end()};
}

} // namespace orvello::qt
