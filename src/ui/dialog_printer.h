#pragma once

#include "platform/printer.h"

#include <QPrinter>
#include <functional>

class QWidget;
class QPainter;

namespace orvello::qt {

// Qt's print preview, whose Print button asks for the printer in Qt's print
// dialog; the page is laid out again for the printer picked there. "Print to
// File" gives a PDF through the same code.
class DialogPrinter : public Printer {
public:
    DialogPrinter() : printer_(QPrinter::HighResolution) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    bool print(const Bitmap& bitmap, Rect from, const PagePlacement& place, bool english) override;
    std::optional<PrintCorrection> calibrate(const PrintCorrection& current, bool english) override;

private:
    // Shows the page `paint` draws for a printer and prints it when asked.
    bool preview(const std::function<void(QPrinter&, QPainter&)>& paint, bool english);

    QPrinter printer_;
    QWidget* parent_ = nullptr;
};

} // namespace orvello::qt
