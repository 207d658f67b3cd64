/*
 * Paints either a picture or a pair of calibration rulers on one A4 page of a PDF file. print and
 * calibrate both go through paintPage, which sets up the writer and hands a painter to their
 * callback. Millimetres become dots as mm / 25.4 * dotsPerInch, so the writer's resolution must be
 * the one the drawing was worked out for.
 */
#include "platform/qt/services/pdf_printer.h"

#include "platform/qt/services/qt_convert.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

namespace orvello::qt {

namespace {

// A4 in device pixels at the given resolution, from its size in
// millimetres (Qt's own pixel size goes through whole points).
PrintPage a4At(int dotsPerInch) {
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    auto pixels = [dotsPerInch](double length) {
        // At 600 dpi the 210 mm width is 4960.6 dots, rounded to 4961.
        return static_cast<int>(std::lround(length / 25.4 * dotsPerInch));
    };
    return {pixels(mm.width()), pixels(mm.height()), dotsPerInch};
}

// The rulers' corner on the sheet, and the text's top, in millimetres.
constexpr double kRulerLeftMm = 35;
constexpr double kRulerTopMm = 40;
constexpr double kTextTopMm = 150;

} // namespace

void paintPicture(QPainter& painter, const Bitmap& bitmap, Rect from, Rect on) {
    // right and bottom lie just past the area, while a QRect made from two points includes both,
    // hence the - 1.
    const QImage image = toQImage(bitmap).copy(
        QRect(QPoint(from.left, from.top), QPoint(from.right - 1, from.bottom - 1)));
    painter.drawImage(
        QRect(on.left, on.top, static_cast<int>(on.width()), static_cast<int>(on.height())), image);
}

void paintRulers(QPainter& painter, int dotsPerInch, bool english) {
    const auto dots = [dotsPerInch](double mm) { return mm / 25.4 * dotsPerInch; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black);
    pen.setWidthF(dots(0.2));
    // Flat ends stop the line at exactly 100 mm; square ones would add half the pen's width at
    // each end.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(dots(3)));
    painter.setFont(font);
    const QPointF corner(dots(kRulerLeftMm), dots(kRulerTopMm));
    // One ruler along each direction from the common corner, ticks and
    // numbers outside the corner: a tick every millimetre, longer every 5,
    // numbered every 10.
    for (const bool across : {true, false}) {
        const QPointF along = across ? QPointF(1, 0) : QPointF(0, 1);
        // y grows down the sheet, so -1 puts the top ruler's ticks above it.
        const QPointF out = across ? QPointF(0, -1) : QPointF(-1, 0);
        painter.drawLine(corner, corner + along * dots(100));
        for (int mm = 0; mm <= 100; ++mm) {
            const double length = mm % 10 == 0 ? 6 : mm % 5 == 0 ? 4 : 2.5;
            const QPointF at = corner + along * dots(mm);
            painter.drawLine(at, at + out * dots(length));
            if (mm % 10 != 0) continue;
            // Centres a 10 by 4 mm box 10 mm above the ruler or 17 mm left of it, clear of the 6
            // mm ticks.
            const QRectF label(at + out * dots(across ? 10 : 17) - QPointF(dots(5), dots(2)),
                               QSizeF(dots(10), dots(4)));
            painter.drawText(label, Qt::AlignCenter, QString::number(mm));
        }
    }
    const QRectF text(dots(kRulerLeftMm), dots(kTextTopMm), dots(160), dots(60));
    painter.drawText(
        text, Qt::TextWordWrap,
        QString::fromUtf8(
            english ? "Print calibration. Each ruler is 100 mm long on a true printer. Measure "
                      "both from the 0 tick to the 100 tick and type the lengths under "
                      "File → Print calibration…; seals then print at their true size."
                    : "Калибровка печати. На точном принтере каждая линейка длиной 100 мм. "
                      "Измерьте обе от отметки 0 до отметки 100 и введите длины в меню "
                      "File → «Калибровка печати…»; после этого печати выходят в "
                      "натуральную величину."));
    painter.restore();
}

void PdfPrinter::paintPage(const std::function<void(QPainter&)>& paint) const {
    QPdfWriter writer(path_);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(dotsPerInch_);
    // With no margins the painter's origin is the sheet's corner, from which the placements are
    // measured.
    writer.setPageMargins({});
    // Declared after the writer, so it is destroyed first and finishes the page while the writer
    // still exists.
    QPainter painter(&writer);
    paint(painter);
}

bool PdfPrinter::print(const Bitmap& bitmap, Rect from, const PagePlacement& place, bool) {
    paintPage(
        [&](QPainter& painter) { paintPicture(painter, bitmap, from, place(a4At(dotsPerInch_))); });
    return true;
}

std::optional<PrintCorrection> PdfPrinter::calibrate(const PrintCorrection&, bool english) {
    paintPage([&](QPainter& painter) { paintRulers(painter, dotsPerInch_, english); });
    // No lengths have been measured yet, so there is no correction to give back.
    return std::nullopt;
}

} // namespace orvello::qt
