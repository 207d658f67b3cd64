#include "ui/dialog_printer.h"

#include "platform/qt/services/pdf_printer.h"

#include <QPainter>
#include <QPrintDialog>

namespace orvello::qt {

std::optional<PrintPage> DialogPrinter::choose() {
    QPrintDialog dialog(&printer_, parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QRect page = printer_.pageLayout().fullRectPixels(printer_.resolution());
    return PrintPage{page.width(), page.height(), printer_.resolution()};
}

void DialogPrinter::printSquare(const Bitmap& bitmap, Rect from, int x, int y, int side) {
    printer_.setFullPage(true);
    QPainter painter(&printer_);
    paintSquare(painter, bitmap, from, x, y, side);
}

} // namespace orvello::qt
