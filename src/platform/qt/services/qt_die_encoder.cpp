#include "platform/qt/services/qt_die_encoder.h"

#include "platform/pdf_page.h"
#include "platform/user_error.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace orvello::qt {

namespace {

constexpr double kMmPerInch = 25.4;

// A die's greys as they are (the shoulders' ramps); any other colour is
// ink, drawn black.
uchar greyLevel(Colour c) {
    const Colour level = c & 0xFF;
    return (c >> 8 & 0xFF) == level && (c >> 16 & 0xFF) == level ? static_cast<uchar>(level) : 0;
}

QImage greyImage(const Bitmap& die) {
    QImage image(die.width(), die.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < die.height(); ++y) {
        const auto from = die.row(y);
        uchar* to = image.scanLine(y);
        for (int x = 0; x < die.width(); ++x)
            to[x] = greyLevel(from[static_cast<std::size_t>(x)]);
    }
    return image;
}

// One row of the die in one bit a pixel, eight a byte from the high bit:
// paper 1, ink 0.
void packRow(std::span<const Colour> from, std::uint8_t* to) {
    std::fill_n(to, (from.size() + 7) / 8, std::uint8_t{0});
    for (std::size_t x = 0; x < from.size(); ++x)
        if (from[x] == kWhite) to[x / 8] |= static_cast<std::uint8_t>(0x80U >> (x % 8));
}

// The same in one bit a pixel, set directly: converting the grey image
// would make a hidden 32-bit copy of the whole die first.
QImage monoImage(const Bitmap& die) {
    QImage image(die.width(), die.height(), QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < die.height(); ++y)
        packRow(die.row(y), image.scanLine(y));
    return image;
}

// A grey plane in one bit a dot: ink below mid-grey.
QImage monoImage(const GreyPlane& plane) {
    QImage image(plane.width, plane.height, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < plane.height; ++y) {
        const std::uint8_t* from = plane.row(y);
        uchar* to = image.scanLine(y);
        std::fill_n(to, (plane.width + 7) / 8, uchar{0});
        for (int x = 0; x < plane.width; ++x)
            if (from[x] >= 128) to[x / 8] |= static_cast<uchar>(0x80U >> (x % 8));
    }
    return image;
}

std::vector<std::uint8_t> bytesOf(const QByteArray& data) {
    return {data.begin(), data.end()};
}

UserError cannotWrite(const char* what) {
    return UserError(std::string("The die could not be written as ") + what + ".",
                     std::string("Не удалось записать форму как ") + what + ".");
}

std::vector<std::uint8_t> pngOf(QImage& image, int dpi) {
    if (image.isNull()) throw cannotWrite("PNG");
    const int dotsPerMetre = static_cast<int>(std::lround(dpi * 1000 / kMmPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw cannotWrite("PNG");
    return bytesOf(data);
}

} // namespace

std::vector<std::uint8_t> QtDieEncoder::png(const Bitmap& die, bool grey, int dpi) {
    QImage image = grey ? greyImage(die) : monoImage(die);
    return pngOf(image, dpi);
}

std::vector<std::uint8_t> QtDieEncoder::png(const GreyPlane& picture, bool grey, int dpi) {
    // The plane's own bytes, not a copy: a sheet at 1200 dpi is 140 MB.
    QImage image = grey ? QImage(picture.levels.data(), picture.width, picture.height,
                                 picture.stride, QImage::Format_Grayscale8)
                        : monoImage(picture);
    return pngOf(image, dpi);
}

std::vector<std::uint8_t> QtDieEncoder::pdf(const Bitmap& die, bool grey, int dpi) {
    // Each row to a whole byte.
    const auto rowBytes = static_cast<std::size_t>(grey ? die.width() : (die.width() + 7) / 8);
    QByteArray bits(static_cast<qsizetype>(rowBytes * static_cast<std::size_t>(die.height())),
                    Qt::Uninitialized);
    for (int y = 0; y < die.height(); ++y) {
        auto* row = reinterpret_cast<std::uint8_t*>(bits.data()) + rowBytes * y;
        if (grey)
            std::ranges::transform(die.row(y), row, greyLevel);
        else
            packRow(die.row(y), row);
    }
    // qCompress puts the length before the zlib stream a PDF takes.
    const QByteArray packed = qCompress(bits, 9);
    if (packed.size() < 4) throw cannotWrite("PDF");
    const std::span deflated(reinterpret_cast<const std::uint8_t*>(packed.constData()) + 4,
                             static_cast<std::size_t>(packed.size() - 4));
    constexpr double kPointsPerInch = 72;
    return onePicturePdf(die.width() * kPointsPerInch / dpi, die.height() * kPointsPerInch / dpi,
                         {die.width(), die.height(), grey ? 8 : 1, deflated});
}

} // namespace orvello::qt
