#include "platform/qt/services/qt_die_encoder.h"

#include "platform/user_error.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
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
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Orvello"));
        writer.setResolution(dpi);
        const QSizeF mm(die.width() * kMmPerInch / dpi, die.height() * kMmPerInch / dpi);
        writer.setPageLayout(
            QPageLayout(QPageSize(mm, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        if (!painter.isActive()) throw cannotWrite("PDF");
        // One picture pixel on one device dot: nothing is resampled.
        painter.drawImage(QPoint(0, 0), greyImage(die).convertToFormat(QImage::Format_Mono));
    }
    return bytesOf(data);
}

} // namespace orvello::qt
