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

template <class Rows, class Fn> void eachRow(const Rows& rows, int top, Fn&& fn) {
    for (int r = 0; r < 3; ++r)
        fn(rows[static_cast<std::size_t>(r)], top + r);
}

} // namespace

int pagedTop(int top, int step) {
    return std::clamp(top + step, 1, kLastTop);
}

void savelines(LineTables& t, int top, const RingTextRows& rows) {
    for (int side = 0; side < 2; ++side) {
        eachRow(rows, top, [&](const RingTextRow& row, int k) {
            t.RingLines[k].text[side] = toCp1251(row.text[side]->text());
        });
        eachRow(rows, top, [&](const RingTextRow& row, int k) {
            t.RingLines[k].font[side] = toCp1251(row.font[side]->text());
        });
        eachRow(rows, top, [&](const RingTextRow& row, int k) {
            t.RingLines[k].size[side] = row.size[side]->value();
        });
        eachRow(rows, top, [&](const RingTextRow& row, int k) {
            t.RingLines[k].bold[side] = row.bold[side]->checked();
        });
        eachRow(rows, top, [&](const RingTextRow& row, int k) {
            t.RingLines[k].italic[side] = row.italic[side]->checked();
        });
    }
}

void loadlines(const LineTables& t, int top, const RingTextRows& rows) {
    eachRow(rows, top, [&](const RingTextRow& row, int k) {
        const linetype& rec = t.RingLines[k];
        for (int side = 0; side < 2; ++side) {
            row.text[side]->setText(fromCp1251(rec.text[side]));
            row.font[side]->setText(fromCp1251(rec.font[side]));
            row.size[side]->setValue(rec.size[side]);
            row.bold[side]->setChecked(rec.bold[side]);
            row.italic[side]->setChecked(rec.italic[side]);
            row.number[side]->setCaption(rowNumber(k));
        }
    });
    previewRingTexts(rows);
}

void savelinesp(LineTables& t, int top, const RingParamRows& rows) {
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        t.RingLines[k].star = row.star->position() - 1;
    });
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        t.RingLines[k].inverse = row.inverse->checked();
    });
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        t.RingLines[k].underline = fieldNumber(*row.underline);
    });
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        t.RingLines[k].upindent = fieldNumber(*row.upindent);
    });
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        t.RingLines[k].downindent = fieldNumber(*row.downindent);
    });
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        t.RingLines[k].angle = fieldInteger(*row.angle);
    });
}

void loadlinesp(const LineTables& t, int top, const RingParamRows& rows) {
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        row.star->setPosition(t.RingLines[k].star + 1);
        showStar(row.star->position(), *row.starShown);
    });
    eachRow(rows, top, [&](const RingParamRow& row, int k) {
        const linetype& rec = t.RingLines[k];
        row.inverse->setChecked(rec.inverse);
        row.underline->setText(numtext(rec.underline));
        row.upindent->setText(numtext(rec.upindent));
        row.downindent->setText(numtext(rec.downindent));
        row.angle->setText(std::to_string(rec.angle));
        row.number->setCaption(rowNumber(k));
    });
}

void savelinesc(LineTables& t, int top, const CentreRows& rows) {
    eachRow(rows, top, [&](const CentreRow& row, int k) {
        clinetype& rec = t.CentreLines[k];
        rec.text = toCp1251(row.text->text());
        rec.font = toCp1251(row.font->text());
        rec.size = row.size->value();
        rec.bold = row.bold->checked();
        rec.italic = row.italic->checked();
        rec.indent = row.indentStepper->position() / 10.0;
    });
}

void loadlinesc(const LineTables& t, int top, const CentreRows& rows) {
    // The text fields take the new rows' faces only through the bold and
    // italic boxes' click handlers, which run when a state changes; the font
    // boxes are therefore filled first.
    eachRow(rows, top, [&](const CentreRow& row, int k) {
        const clinetype& rec = t.CentreLines[k];
        row.text->setText(fromCp1251(rec.text));
        row.font->setText(fromCp1251(rec.font));
        row.size->setValue(rec.size);
    });
    eachRow(rows, top, [&](const CentreRow& row, int k) {
        const clinetype& rec = t.CentreLines[k];
        row.bold->setChecked(rec.bold);
        row.italic->setChecked(rec.italic);
        row.indentStepper->setPosition(Round(rec.indent * 10));
        row.indent->setText(numtext(rec.indent));
        row.number->setCaption(rowNumber(k));
    });
}

void previewRingTexts(const RingTextRows& rows) {
    for (const RingTextRow& row : rows)
        for (int side = 0; side < 2; ++side)
            row.text[side]->setFont(
                {row.font[side]->text(), row.bold[side]->checked(), row.italic[side]->checked()});
}

void previewCentreTexts(const CentreRows& rows) {
    for (const CentreRow& row : rows)
        row.text->setFont({row.font->text(), row.bold->checked(), row.italic->checked()});
}

void changestar(const char* font, unsigned char code, ui::Edit& shown) {
    ui::FieldFont f = shown.font();
    f.face = font;
    shown.setFont(f);
    shown.setText(fromCp1251(std::string(1, static_cast<char>(code))));
}

void showStar(int position, ui::Edit& shown) {
    changestar(StarFonts(position), StarChars(position), shown);
}

} // namespace orvello
