#pragma once

#include "platform/printer.h"

#include <QString>
#include <functional>

class QPainter;

namespace orvello::qt {

// Prints to a PDF file on A4 at a given resolution, without any dialog. It
// asks nothing: calibrating prints the rulers' page into the file.
class PdfPrinter : public Printer {
public:
    explicit PdfPrinter(QString path, int dotsPerInch = 600)
        : path_(std::move(path)), dotsPerInch_(dotsPerInch) {}

    bool print(const Bitmap& bitmap, Rect from, const PagePlacement& place, bool english) override;
    std::optional<PrintCorrection> calibrate(const PrintCorrection& current, bool english) override;

private:
    void paintPage(const std::function<void(QPainter&)>& paint) const;

    QString path_;
    int dotsPerInch_;
};

// Draws `from` of the bitmap into `on` on any paint device.
void paintPicture(QPainter& painter, const Bitmap& bitmap, Rect from, Rect on);

// The calibration page at `dotsPerInch`: a 100 mm ruler across the sheet and
// one down it, with millimetre ticks, and below them what to do with them.
void paintRulers(QPainter& painter, int dotsPerInch, bool english);

} // namespace orvello::qt
