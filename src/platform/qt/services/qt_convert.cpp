/*
 * Converts between Qt's 0xAARRGGBB pixels and the bitmap's 0x00BBGGRR words, swapping red and
 * blue, into a new image each way.
 */
#include "platform/qt/services/qt_convert.h"

namespace orvello::qt {

Bitmap fromQImage(const QImage& image) {
    // Brings every source format to 32 bits a pixel, which reading the lines as QRgb depends on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Bitmap out(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto row = out.row(y);
        // Pure red, 0xFFFF0000 in Qt, becomes 0x000000FF; the alpha byte is dropped.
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

} // namespace orvello::qt
