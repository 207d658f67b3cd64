#include "platform/qt/services/qt_png_encoder.h"

#include "platform/user_error.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace orvello::qt {

namespace {

// zlib's fastest level: a seal's few colours in long runs compress nearly
// as well as at the default, in a fraction of the time.
constexpr int kFastCompressionQuality = 80;

QRgb opaque(Colour c) {
    return qRgba(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                 static_cast<int>((c >> 16) & 0xFF), 255);
}

// The seal's pixels as indices into its colours, white first, while there
// are at most 256 of them: a seal is ink on paper, and a palette PNG of it
// is a quarter of the pixels or less to filter and compress.
struct Indexed {
    QList<Colour> colours{kWhite};
    std::vector<uchar> indices;
};

std::optional<Indexed> indexed(const Bitmap& seal, int side) {
    Indexed result;
    // Past the seal's edge is paper, index 0.
    result.indices.assign(static_cast<std::size_t>(side) * side, 0);
    const auto inside = static_cast<std::size_t>(std::clamp(seal.width(), 0, side));
    Colour last = kWhite;
    uchar lastIndex = 0;
    for (int y = 0; y < std::min(side, seal.height()); ++y) {
        uchar* to = result.indices.data() + static_cast<std::size_t>(y) * side;
        for (const Colour c : seal.row(y).first(inside)) {
            if (c != last) {
                auto found = std::find(result.colours.begin(), result.colours.end(), c);
                if (found == result.colours.end()) {
                    if (result.colours.size() == 256) return std::nullopt;
                    result.colours.push_back(c);
                    found = result.colours.end() - 1;
                }
                last = c;
                lastIndex = static_cast<uchar>(found - result.colours.begin());
            }
            *to++ = lastIndex;
        }
    }
    return result;
}

// Paper and one ink fit in a bit a pixel, more colours in a byte.
QImage paletteImage(const Indexed& seal, int side) {
    const bool oneBit = seal.colours.size() <= 2;
    QImage image(side, side, oneBit ? QImage::Format_Mono : QImage::Format_Indexed8);
    QList<QRgb> table{qRgba(0, 0, 0, 0)};
    for (qsizetype i = 1; i < seal.colours.size(); ++i)
        table.push_back(opaque(seal.colours[i]));
    image.setColorTable(table);
    const uchar* from = seal.indices.data();
    for (int y = 0; y < side; ++y, from += side) {
        uchar* to = image.scanLine(y);
        if (!oneBit) {
            std::copy_n(from, side, to);
            continue;
        }
        for (int x = 0; x < side; x += 8) {
            unsigned bits = 0;
            for (int k = 0; k < 8; ++k)
                bits = bits << 1 | static_cast<unsigned>(x + k < side && from[x + k] != 0);
            to[x >> 3] = static_cast<uchar>(bits);
        }
    }
    return image;
}

QImage argbImage(const Bitmap& seal, int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const Colour c = seal.pixel(x, y);
            row[x] = c == kWhite ? qRgba(0, 0, 0, 0) : opaque(c);
        }
    }
    return image;
}

} // namespace

std::vector<std::uint8_t> QtPngEncoder::transparentPng(const Bitmap& seal, int side,
                                                       double pixelsPerMetre) {
    const std::optional<Indexed> few = indexed(seal, side);
    QImage image = few ? paletteImage(*few, side) : argbImage(seal, side);
    const auto dots = static_cast<int>(std::lround(pixelsPerMetre));
    image.setDotsPerMeterX(dots);
    image.setDotsPerMeterY(dots);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kFastCompressionQuality);
    if (!writer.write(image))
        throw UserError("The seal could not be encoded as PNG.",
                        "Не удалось записать печать в PNG.");
    return {bytes.begin(), bytes.end()};
}

} // namespace orvello::qt
