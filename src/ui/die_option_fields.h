#pragma once

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QString;

namespace orvello::qt {

// The fields the die's and the production sheet's dialogs share, in the
// window's language.

// The engravers' usual resolutions, or any other typed, `dpi` shown.
QComboBox* resolutionField(int dpi);

// Millimetres from 0 to `most`.
QDoubleSpinBox* millimetreField(double most, int decimals, double step, double value, bool english);

// The shoulders' width for the laser, "none" at 0.
QDoubleSpinBox* shoulderField(double mm, bool english);

// A check box on its own row of the form.
QCheckBox* addCheckRow(QFormLayout& form, const QString& caption, bool on);

} // namespace orvello::qt
