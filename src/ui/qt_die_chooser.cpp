/*
 * Asks for the export options in a modal dialog whose fields start from the offered values. The
 * code builds the form row by row, waits in exec, and reads the fields back only when the dialog
 * was accepted; one flag picks Russian or English for the texts.
 */
#include "ui/qt_die_chooser.h"

#include "ui/die_option_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

namespace orvello::qt {

std::optional<DieOptions> QtDieChooser::choose(const DieOptions& offered, bool english) {
    const auto said = [english](const char* russian, const char* inEnglish) {
        return QString::fromUtf8(english ? inEnglish : russian);
    };
    // The dialog lives on the stack and owns the widgets its layout takes in, so their values have
    // to be read before this function returns.
    QDialog dialog(parent_);
    dialog.setWindowTitle(said("Экспорт для изготовления", "Export for production"));
    auto* form = new QFormLayout(&dialog);

    auto* dpi = resolutionField(offered.dpi);
    form->addRow(said("Разрешение, dpi:", "Resolution, dpi:"), dpi);
    auto* margin = millimetreField(50, 1, 0.5, offered.marginMm, english);
    form->addRow(said("Поля:", "Margin:"), margin);
    auto* shoulder = shoulderField(offered.shoulderMm, english);
    form->addRow(said("Плечи:", "Shoulders:"), shoulder);

    const auto check = [&](const char* russian, const char* inEnglish, bool on) {
        return addCheckRow(*form, said(russian, inEnglish), on);
    };
    auto* mirror = check("Зеркально (для клише)", "Mirrored (for the die)", offered.mirror);
    auto* negative =
        check("Негатив (белым по чёрному)", "Negative (white on black)", offered.negative);
    auto* grey = check("PNG в оттенках серого (8 бит)", "Greyscale PNG (8 bits)", offered.grey);
    auto* rounded = check("Скруглённые плечи", "Rounded shoulders", offered.roundedShoulder);
    auto* finishing = check("С обработкой (цвет, поворот, старение)",
                            "With finishing (colour, rotation, ageing)", offered.finishing);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Cancel, Escape and closing the window all end here, so the caller can tell a refusal from
    // options accepted unchanged.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    // Starts from the defaults, not from `offered`: an option without its own line below would
    // come back as its default, whatever was offered.
    DieOptions chosen;
    // Read from the box's text, so that has to be a bare whole number; toInt gives 0 for anything
    // else.
    chosen.dpi = dpi->currentText().toInt();
    chosen.marginMm = margin->value();
    chosen.mirror = mirror->isChecked();
    chosen.negative = negative->isChecked();
    chosen.grey = grey->isChecked();
    chosen.finishing = finishing->isChecked();
    chosen.shoulderMm = shoulder->value();
    chosen.roundedShoulder = rounded->isChecked();
    return chosen;
}

} // namespace orvello::qt
