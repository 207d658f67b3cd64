#pragma once

#include "platform/printer.h"

#include <QPrinter>

class QWidget;

namespace orvello::qt {

// Qt's print dialog and the printer the user picks there, at its own
// resolution; "Print to File" gives a PDF through the same code.
class DialogPrinter : public Printer {
public:
    DialogPrinter() : printer_(QPrinter::HighResolution) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<PrintPage> choose() override;
    void printSquare(const Bitmap& bitmap, Rect from, int x, int y, int side) override;

private:
    QPrinter printer_;
    QWidget* parent_ = nullptr;
};

} // namespace orvello::qt
