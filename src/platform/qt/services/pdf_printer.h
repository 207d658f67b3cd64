#pragma once

#include "platform/printer.h"

#include <QString>

class QPainter;

namespace orvello::qt {

// Prints to a PDF file on A4 at a given resolution, without any dialog.
class PdfPrinter : public Printer {
public:
    explicit PdfPrinter(QString path, int dotsPerInch = 600)
        : path_(std::move(path)), dotsPerInch_(dotsPerInch) {}

    std::optional<PrintPage> choose() override;
    void printSquare(const Bitmap& bitmap, Rect from, int x, int y, int side) override;

private:
    QString path_;
    int dotsPerInch_;
};

// Draws `from` of the bitmap into the square on any paint device.
void paintSquare(QPainter& painter, const Bitmap& bitmap, Rect from, int x, int y, int side);

} // namespace orvello::qt
