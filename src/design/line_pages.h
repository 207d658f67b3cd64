#pragma once

#include "design/lines.h"
#include "design/numeric_pairs.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"

#include <array>

namespace orvello {

// The controls of one row of the "Строки" page: [0] upper line, [1] lower.
struct RingTextRow {
    std::array<ui::Label*, 2> number;
    std::array<ui::Edit*, 2> text;
    std::array<ui::ComboBox*, 2> font;
    std::array<ui::SpinEdit*, 2> size;
    std::array<ui::CheckBox*, 2> bold;
    std::array<ui::CheckBox*, 2> italic;
};

// The controls of one row of the "Параметры строк" page.
struct RingParamRow {
    ui::Label* number;
    ui::UpDown* star;
    ui::Edit* starShown;
    ui::CheckBox* inverse;
    ui::Edit* underline;
    ui::Edit* upindent;
    ui::Edit* downindent;
    ui::Edit* angle;
};

// The controls of one row of the centre page.
struct CentreRow {
    ui::Label* number;
    ui::Edit* text;
    ui::ComboBox* font;
    ui::SpinEdit* size;
    ui::CheckBox* bold;
    ui::CheckBox* italic;
    ui::UpDown* indentStepper;
    ui::Edit* indent;
};

using RingTextRows = std::array<RingTextRow, 3>;
using RingParamRows = std::array<RingParamRow, 3>;
using CentreRows = std::array<CentreRow, 3>;

// Row r of a page shows record top + r - 1. A store goes field by field and,
// within a field, row 1, 2, 3; a field that does not convert throws
// ConversionError with the fields before it already stored.
void savelines(LineTables& t, int top, const RingTextRows& rows);
void loadlines(const LineTables& t, int top, const RingTextRows& rows);
void savelinesp(LineTables& t, int top, const RingParamRows& rows);
void loadlinesp(const LineTables& t, int top, const RingParamRows& rows);
void savelinesc(LineTables& t, int top, const CentreRows& rows);
void loadlinesc(const LineTables& t, int top, const CentreRows& rows);

// Font preview: each text field shows its row's face, bold and italic.
void previewRingTexts(const RingTextRows& rows);
void previewCentreTexts(const CentreRows& rows);

// Shows one star symbol (a face and a Windows-1251 byte) in a display field.
void changestar(const char* font, unsigned char code, ui::Edit& shown);
// Shows the symbol of the given star table position (1..17).
void showStar(int position, ui::Edit& shown);

// One record back (-1) or forward (+1), held within 1..48.
int pagedTop(int top, int step);

} // namespace orvello
