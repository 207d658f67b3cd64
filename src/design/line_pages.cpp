/*
 * Moves text-line records between the line tables and the three-row pages that edit them. Each
 * page has a store that reads its controls into the records and a show that writes the records
 * back, both addressed by the record in the first row. A caller that moves the window must store
 * under the old top before it shows under the new one, or edits are lost or land in other records.
 * The ring page refreshes its font preview itself after a show.
 */
#include "design/line_pages.h"

#include "platform/controls/field_numbers.h"
#include "platform/cp1251.h"
#include "platform/numbers.h"

#include <algorithm>
#include <string>

namespace orvello {

namespace {

std::string rowNumber(int record) {
    return std::to_string(record) + ":";
}

// Calls fn for each of the three rows with the record that row shows. The top must lie in 1..48:
// top 48 reaches records 48, 49 and 50, the end of the tables.
template <class Rows, class Fn> void eachRow(const Rows& rows, int top, Fn&& fn) {
    for (int r = 0; r < 3; ++r)
        fn(rows[static_cast<std::size_t>(r)], top + r);
}

} // namespace

// At the ends the window stays put: pagedTop(1, -1) gives 1 and pagedTop(48, 1) gives 48.
int pagedTop(int top, int step) {
    return std::clamp(top + step, 1, kLastTop);
}

// Goes through the whole upper line of all three rows before the lower one, so a conversion that
// throws on a lower size leaves the upper side stored completely.
void storeRingLineRows(LineTables& t, int top, const RingLineRows& rows) {
    for (int side = 0; side < 2; ++side) {
        eachRow(rows, top, [&](const RingLineRow& row, int k) {
            t.ringLines[k].text[side] = row.text[side]->text();
        });
        eachRow(rows, top, [&](const RingLineRow& row, int k) {
            t.ringLines[k].font[side] = row.font[side]->text();
        });
        eachRow(rows, top, [&](const RingLineRow& row, int k) {
            t.ringLines[k].pointSize[side] = row.sizeSpin[side]->value();
        });
        eachRow(rows, top, [&](const RingLineRow& row, int k) {
            t.ringLines[k].bold[side] = row.bold[side]->checked();
        });
        eachRow(rows, top, [&](const RingLineRow& row, int k) {
            t.ringLines[k].italic[side] = row.italic[side]->checked();
        });
    }
}

void showRingLineRows(const LineTables& t, int top, const RingLineRows& rows) {
    eachRow(rows, top, [&](const RingLineRow& row, int k) {
        const RingLine& rec = t.ringLines[k];
        for (int side = 0; side < 2; ++side) {
            row.text[side]->setText(rec.text[side]);
            row.font[side]->setText(rec.font[side]);
            row.sizeSpin[side]->setValue(rec.pointSize[side]);
            row.bold[side]->setChecked(rec.bold[side]);
            row.italic[side]->setChecked(rec.italic[side]);
            row.number[side]->setCaption(rowNumber(k));
        }
    });
    // Runs after all rows are filled, because it reads face, bold and italic back from the
    // controls; earlier it would show the faces of the previous records.
    previewRingTexts(rows);
}

void storeRingParamRows(LineTables& t, int top, const RingParamRows& rows) {
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        // The stepper counts from 1 and the record from 0, so position 17 is stored as 16.
        t.ringLines[k].starIndex = row.starStepper->position() - 1;
    });
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        t.ringLines[k].inverted = row.invertedCheck->checked();
    });
    // The numeric passes come last: text that does not convert here leaves star and inversion
    // stored for all three rows, and the indents and angles untouched.
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        t.ringLines[k].underlineMm = fieldNumber(*row.underlineEdit);
    });
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        t.ringLines[k].indentAboveMm = fieldNumber(*row.indentAboveEdit);
    });
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        t.ringLines[k].indentBelowMm = fieldNumber(*row.indentBelowEdit);
    });
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        t.ringLines[k].angleDeg = fieldInteger(*row.angleEdit);
    });
}

void showRingParamRows(const LineTables& t, int top, const RingParamRows& rows) {
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        row.starStepper->setPosition(t.ringLines[k].starIndex + 1);
        // The position is read back from the stepper, so the symbol agrees with the stepper and
        // not merely with the record.
        showStarAt(row.starStepper->position(), *row.starEdit);
    });
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        const RingLine& rec = t.ringLines[k];
        row.invertedCheck->setChecked(rec.inverted);
        row.underlineEdit->setText(formatDecimal(rec.underlineMm));
        row.indentAboveEdit->setText(formatDecimal(rec.indentAboveMm));
        row.indentBelowEdit->setText(formatDecimal(rec.indentBelowMm));
        row.angleEdit->setText(std::to_string(rec.angleDeg));
        row.number->setCaption(rowNumber(k));
    });
}

void storeCentreLineRows(LineTables& t, int top, const CentreRows& rows) {
    eachRow(rows, top, [&](const CentreRow& row, int k) {
        CentreLine& rec = t.centreLines[k];
        rec.text = row.text->text();
        rec.font = row.font->text();
        rec.pointSize = row.sizeSpin->value();
        rec.bold = row.bold->checked();
        rec.italic = row.italic->checked();
        // Taken from the stepper, which counts tenths, and not from the field beside it: position
        // 25 is stored as 2.5 mm.
        rec.indentMm = row.indentStepper->position() / 10.0;
    });
}

void showCentreLineRows(const LineTables& t, int top, const CentreRows& rows) {
    // The text fields take the new rows' faces only through the bold and
    // italic boxes' click handlers, which run when a state changes; the font
    // boxes are therefore filled first.
    eachRow(rows, top, [&](const CentreRow& row, int k) {
        const CentreLine& rec = t.centreLines[k];
        row.text->setText(rec.text);
        row.font->setText(rec.font);
        row.sizeSpin->setValue(rec.pointSize);
    });
    eachRow(rows, top, [&](const CentreRow& row, int k) {
        const CentreLine& rec = t.centreLines[k];
        row.bold->setChecked(rec.bold);
        row.italic->setChecked(rec.italic);
        // Rounded because a product that falls just short of a whole number would lose a tenth if
        // it were cut off; 2.5 mm gives position 25.
        row.indentStepper->setPosition(roundHalfEven(rec.indentMm * 10));
        row.indentEdit->setText(formatDecimal(rec.indentMm));
        row.number->setCaption(rowNumber(k));
    });
}

// Reads the controls and not the records, so choices that have not been stored yet are shown too.
void previewRingTexts(const RingLineRows& rows) {
    for (const RingLineRow& row : rows)
        for (int side = 0; side < 2; ++side)
            row.text[side]->setFont(
                {row.font[side]->text(), row.bold[side]->checked(), row.italic[side]->checked()});
}

void previewCentreTexts(const CentreRows& rows) {
    for (const CentreRow& row : rows)
        row.text->setFont({row.font->text(), row.bold->checked(), row.italic->checked()});
}

// Changes only the face of the field's current font, so its other font settings stay. The byte is
// converted from Windows-1251 before it is shown: 0x95 becomes a bullet.
void showStarSymbol(const char* font, unsigned char code, ui::Edit& shown) {
    ui::FieldFont f = shown.font();
    f.face = font;
    shown.setFont(f);
    shown.setText(fromCp1251(std::string(1, static_cast<char>(code))));
}

// Both look-ups clamp the position in the same way, so position 0 shows the first symbol complete,
// with its own face and code.
void showStarAt(int position, ui::Edit& shown) {
    showStarSymbol(starFace(position), starCode(position), shown);
}

} // namespace orvello
