#pragma once

#include "platform/bitmap.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <string>

namespace orvello::qt {

inline QString toQ(const std::string& utf8) { return QString::fromUtf8(utf8); }
inline std::string fromQ(const QString& s) { return s.toStdString(); }

inline QColor toQColor(Colour c) {
    return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
            static_cast<int>((c >> 16) & 0xFF)};
}

// A view of the bitmap's pixels as a QImage, without copying: the bytes of
// a 0x00BBGGRR word are R, G, B, pad in memory, which is RGBX8888.
inline QImage asQImage(const Bitmap& bmp) {
    return {reinterpret_cast<const uchar*>(bmp.data()), bmp.width(), bmp.height(),
            bmp.width() * 4, QImage::Format_RGBX8888};
}

Bitmap fromQImage(const QImage& image);

} // namespace orvello::qt
