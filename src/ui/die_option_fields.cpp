/*
 * Builds the input fields with their ranges and captions set; all but the check box, which joins
 * its form here, come back without a parent, so the caller must place them in a layout.
 */
#include "ui/die_option_fields.h"

#include "app/die_export.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>

namespace orvello::qt {

QComboBox* resolutionField(int dpi) {
    auto* field = new QComboBox;
    field->setEditable(true);
    for (const char* usual : {"300", "600", "1200", "2400"})
        field->addItem(QString::fromLatin1(usual));
    field->setCurrentText(QString::number(dpi));
    // The validator restrains typing only: `dpi` set above is shown even outside the limits.
    field->lineEdit()->setValidator(new QIntValidator(kLeastDieDpi, kMostDieDpi, field));
    return field;
}

QDoubleSpinBox* millimetreField(double most, int decimals, double step, double value,
                                bool english) {
    auto* mm = new QDoubleSpinBox;
    mm->setRange(0, most);
    mm->setDecimals(decimals);
    mm->setSingleStep(step);
    mm->setValue(value);
    mm->setSuffix(QString::fromUtf8(english ? " mm" : " мм"));
    return mm;
}

QDoubleSpinBox* shoulderField(double mm, bool english) {
    // A ramp of grey round every shape, for the laser: a die of grey dots.
    auto* field = millimetreField(5, 2, 0.1, mm, english);
    // Shown in place of the range's minimum, the 0 set by millimetreField; value() still gives 0.
    // With two decimals, 0.004 also rounds to "none".
    field->setSpecialValueText(QString::fromUtf8(english ? "none" : "нет"));
    return field;
}

QCheckBox* addCheckRow(QFormLayout& form, const QString& caption, bool on) {
    auto* box = new QCheckBox(caption);
    box->setChecked(on);
    form.addRow(box);
    return box;
}

} // namespace orvello::qt
