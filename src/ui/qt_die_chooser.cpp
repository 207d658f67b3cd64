#include "ui/qt_die_chooser.h"

#include "app/die_export.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>

namespace orvello::qt {

std::optional<DieOptions> QtDieChooser::choose(const DieOptions& offered, bool english) {
    const auto said = [english](const char* russian, const char* inEnglish) {
        return QString::fromUtf8(english ? inEnglish : russian);
    };
    QDialog dialog(parent_);
    dialog.setWindowTitle(said("Экспорт для изготовления", "Export for production"));
    auto* form = new QFormLayout(&dialog);

    // The engravers' usual resolutions, or any other typed.
    auto* dpi = new QComboBox;
    dpi->setEditable(true);
    for (const char* usual : {"300", "600", "1200", "2400"})
        dpi->addItem(QString::fromLatin1(usual));
    dpi->setCurrentText(QString::number(offered.dpi));
    dpi->lineEdit()->setValidator(new QIntValidator(kLeastDieDpi, kMostDieDpi, dpi));
    form->addRow(said("Разрешение, dpi:", "Resolution, dpi:"), dpi);

    const auto millimetres = [&](double most, int decimals, double step, double value) {
        auto* mm = new QDoubleSpinBox;
        mm->setRange(0, most);
        mm->setDecimals(decimals);
        mm->setSingleStep(step);
        mm->setValue(value);
        mm->setSuffix(said(" мм", " mm"));
        return mm;
    };
    auto* margin = millimetres(50, 1, 0.5, offered.marginMm);
    form->addRow(said("Поля:", "Margin:"), margin);
    // A ramp of grey round every shape, for the laser: a die of grey dots.
    auto* shoulder = millimetres(5, 2, 0.1, offered.shoulderMm);
    shoulder->setSpecialValueText(said("нет", "none"));
    form->addRow(said("Плечи:", "Shoulders:"), shoulder);

    const auto check = [&](const char* russian, const char* inEnglish, bool on) {
        auto* box = new QCheckBox(said(russian, inEnglish));
        box->setChecked(on);
        form->addRow(box);
        return box;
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
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    DieOptions chosen;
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
