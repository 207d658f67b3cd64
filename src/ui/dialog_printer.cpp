/*
 * Shows pages in Qt's print preview, either a bitmap or two rulers, and asks for the lengths
 * measured on the printed rulers. Both kinds of page go through preview, which passes a printer
 * and a painter to a callback. The preview can ask for its pages many times over, so a callback
 * takes size and resolution from the printer it is given and keeps nothing between calls. One
 * QPrinter member serves every preview.
 */
#include "ui/dialog_printer.h"

#include "app/print_layout.h"
#include "platform/qt/services/pdf_printer.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPushButton>

namespace orvello::qt {

bool DialogPrinter::preview(const std::function<void(QPrinter&, QPainter&)>& paint, bool english) {
    printer_.setFullPage(true);
    QPrintPreviewDialog dialog(&printer_, parent_);
    dialog.setWindowTitle(
        QString::fromUtf8(english ? "Print preview" : "Предварительный просмотр"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&paint](QPrinter* printer) {
        // Set again at each drawing, since the printer may have been changed in the dialog.
        // Without it the painter's origin would sit at the margins, while print measures the whole
        // sheet from its edge.
        printer->setFullPage(true);
        QPainter painter(printer);
        paint(*printer, painter);
    });
    // The dialog is accepted once its Print button has printed.
    return dialog.exec() == QDialog::Accepted;
}

bool DialogPrinter::print(const Bitmap& bitmap, Rect from, const PagePlacement& place,
                          bool english) {
    return preview(
        [&](QPrinter& printer, QPainter& painter) {
            const int dpi = printer.resolution();
            // In device pixels, margins included: a Letter sheet at 600 dpi reaches `place` as
            // 5100 by 6600.
            const QRect page = printer.pageLayout().fullRectPixels(dpi);
            paintPicture(painter, bitmap, from, place({page.width(), page.height(), dpi}));
        },
        english);
}

std::optional<PrintCorrection> DialogPrinter::calibrate(const PrintCorrection& current,
                                                        bool english) {
    const auto said = [english](const char* russian, const char* inEnglish) {
        return QString::fromUtf8(english ? inEnglish : russian);
    };
    QDialog dialog(parent_);
    dialog.setWindowTitle(said("Калибровка печати", "Print calibration"));
    auto* form = new QFormLayout(&dialog);
    auto* how = new QLabel(said("Напечатайте страницу с двумя линейками по 100 мм, измерьте их "
                                "на бумаге и введите длины: печати будут выходить в натуральную "
                                "величину на этом принтере.",
                                "Print the page with two 100 mm rulers, measure them on paper "
                                "and type their lengths: seals will then print at their true "
                                "size on this printer."));
    how->setWordWrap(true);
    form->addRow(how);
    auto* printRulers = new QPushButton(said("Напечатать линейки…", "Print the rulers…"));
    // Whether the rulers were printed is ignored: the lengths can be typed from a page printed
    // earlier.
    QObject::connect(printRulers, &QPushButton::clicked, &dialog, [this, english] {
        preview(
            [english](QPrinter& printer, QPainter& painter) {
                paintRulers(painter, printer.resolution(), english);
            },
            english);
    });
    form->addRow(printRulers);
    const auto length = [&](double mm) {
        auto* box = new QDoubleSpinBox;
        box->setRange(kLeastRulerMm, kMostRulerMm);
        box->setDecimals(1);
        box->setSingleStep(0.1);
        // Set after the range and the decimals, which both act on it: 99.64 becomes 99.6, and OK
        // then returns 99.6 even if the field was never touched.
        box->setValue(mm);
        box->setSuffix(said(" мм", " mm"));
        return box;
    };
    auto* across = length(current.rulerXMm);
    auto* down = length(current.rulerYMm);
    form->addRow(said("Линейка поперёк листа:", "Ruler across the sheet:"), across);
    form->addRow(said("Линейка вдоль листа:", "Ruler down the sheet:"), down);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Cancel and closing the window both give no value, which differs from OK on unchanged
    // lengths.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return PrintCorrection{across->value(), down->value()};
}

} // namespace orvello::qt
