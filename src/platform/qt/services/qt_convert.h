#pragma once

#include "platform/bitmap.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <string>

namespace orvello::qt {

inline QString toQ(const std::string& utf8) {
    return QString::fromUtf8(utf8);
}
inline std::string fromQ(const QString& s) {
    return s.toStdString();
}

inline QColor toQColor(Colour c) {
    return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
            static_cast<int>((c >> 16) & 0xFF)};
}

// A copy of the bitmap for painting on screen.
QImage toQImage(const Bitmap& bmp);

Bitmap fromQImage(const QImage& image);

} // namespace orvello::qt
