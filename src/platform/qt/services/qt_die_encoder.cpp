#include "platform/qt/services/qt_die_encoder.h"

#include "platform/pdf_page.h"
#include "platform/user_error.h"

#include <QBuffer>
#include <QImage>
#include <cmath>

namespace orvello::qt {

namespace {

constexpr double kMmPerInch = 25.4;

// White stays white; any other colour is ink, drawn black.
QImage greyImage(const Bitmap& die) {
    QImage image(die.width(), die.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < die.height(); ++y) {
        const auto from = die.row(y);
        uchar* to = image.scanLine(y);
        for (int x = 0; x < die.width(); ++x)
            to[x] = from[static_cast<std::size_t>(x)] == kWhite ? 255 : 0;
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

} // namespace

std::vector<std::uint8_t> QtDieEncoder::png(const Bitmap& die, bool grey, int dpi) {
    QImage image = greyImage(die);
    if (!grey) image = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi * 1000 / kMmPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw cannotWrite("PNG");
    return bytesOf(data);
}

std::vector<std::uint8_t> QtDieEncoder::pdf(const Bitmap& die, int dpi) {
    // Ink 0, paper 1, eight dots a byte, each row to a whole byte.
    const auto rowBytes = static_cast<std::size_t>((die.width() + 7) / 8);
    QByteArray bits(static_cast<qsizetype>(rowBytes * static_cast<std::size_t>(die.height())),
                    '\0');
    for (int y = 0; y < die.height(); ++y) {
        const auto from = die.row(y);
        auto* to = reinterpret_cast<std::uint8_t*>(bits.data()) + rowBytes * y;
        for (int x = 0; x < die.width(); ++x)
            if (from[static_cast<std::size_t>(x)] == kWhite)
                to[x / 8] |= static_cast<std::uint8_t>(0x80U >> (x % 8));
    }
    // qCompress puts the length before the zlib stream a PDF takes.
    const QByteArray packed = qCompress(bits, 9);
    if (packed.size() < 4) throw cannotWrite("PDF");
    const std::span deflated(reinterpret_cast<const std::uint8_t*>(packed.constData()) + 4,
                             static_cast<std::size_t>(packed.size() - 4));
    constexpr double kPointsPerInch = 72;
    return onePicturePdf(die.width() * kPointsPerInch / dpi, die.height() * kPointsPerInch / dpi,
                         {die.width(), die.height(), deflated});
}

} // namespace orvello::qt
