#include "platform/qt/services/pdf_printer.h"

#include "platform/qt/services/qt_convert.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

namespace orvello::qt {

namespace {

// A4 in device pixels at the given resolution, from its size in
// viewToMm (Qt's own pixel size goes through whole points).
PrintPage a4At(int dotsPerInch) {
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    auto pixels = [dotsPerInch](double length) {
        return static_cast<int>(std::lround(length / 25.4 * dotsPerInch));
    };
    return {pixels(mm.width()), pixels(mm.height()), dotsPerInch};
}

} // namespace

void paintSquare(QPainter& painter, const Bitmap& bitmap, Rect from, int x, int y, int side) {
    const QImage image = toQImage(bitmap).copy(
        QRect(QPoint(from.left, from.top), QPoint(from.right - 1, from.bottom - 1)));
    painter.drawImage(QRect(x, y, side, side), image);
}

std::optional<PrintPage> PdfPrinter::choose() {
    return a4At(dotsPerInch_);
}

void PdfPrinter::printSquare(const Bitmap& bitmap, Rect from, int x, int y, int side) {
    QPdfWriter writer(path_);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(dotsPerInch_);
    writer.setPageMargins({});
    QPainter painter(&writer);
    paintSquare(painter, bitmap, from, x, y, side);
}

} // namespace orvello::qt
