#pragma once

#include "design/lines.h"
#include "design/numeric_pairs.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"

#include <array>

namespace orvello {

// The controls of one row of the "Строки" page: [0] upper line, [1] lower.
struct RingLineRow {
    std::array<ui::Label*, 2> number;
    std::array<ui::Edit*, 2> text;
    std::array<ui::ComboBox*, 2> font;
    std::array<ui::SpinEdit*, 2> sizeSpin;
    std::array<ui::CheckBox*, 2> bold;
    std::array<ui::CheckBox*, 2> italic;
};

// The controls of one row of the "Параметры строк" page.
struct RingParamRow {
    ui::Label* number;
    ui::UpDown* starStepper;
    ui::Edit* starEdit;
    ui::CheckBox* invertedCheck;
    ui::Edit* underlineEdit;
    ui::Edit* indentAboveEdit;
    ui::Edit* indentBelowEdit;
    ui::Edit* angleEdit;
};

// The controls of one row of the centre page.
struct CentreRow {
    ui::Label* number;
    ui::Edit* text;
    ui::ComboBox* font;
    ui::SpinEdit* sizeSpin;
    ui::CheckBox* bold;
    ui::CheckBox* italic;
    ui::UpDown* indentStepper;
    ui::Edit* indentEdit;
};

using RingLineRows = std::array<RingLineRow, 3>;
using RingParamRows = std::array<RingParamRow, 3>;
using CentreRows = std::array<CentreRow, 3>;

// Row r of a page shows record top + r - 1. A store goes field by field and,
// within a field, row 1, 2, 3; a field that does not convert throws
// ConversionError with the fields before it already stored.
void storeRingLineRows(LineTables& t, int top, const RingLineRows& rows);
void showRingLineRows(const LineTables& t, int top, const RingLineRows& rows);
void storeRingParamRows(LineTables& t, int top, const RingParamRows& rows);
void showRingParamRows(const LineTables& t, int top, const RingParamRows& rows);
void storeCentreLineRows(LineTables& t, int top, const CentreRows& rows);
void showCentreLineRows(const LineTables& t, int top, const CentreRows& rows);

// Font preview: each text field shows its row's face, bold and italic.
void previewRingTexts(const RingLineRows& rows);
void previewCentreTexts(const CentreRows& rows);

// Shows one star symbol (a face and a Windows-1251 byte) in a display field.
void showStarSymbol(const char* font, unsigned char code, ui::Edit& shown);
// Shows the symbol of the given star table position (1..17).
void showStarAt(int position, ui::Edit& shown);

// One record back (-1) or forward (+1), held within 1..48.
int pagedTop(int top, int step);

} // namespace orvello
