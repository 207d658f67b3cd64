// What the window's controls are called where their own caption does not
// say it: in undo entries and to a screen reader.
#include "app/main_window.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvello {

namespace {

// A row field of a line table: its name is `prefix` + the row + `suffix`.
struct RowField {
    std::string_view prefix;
    std::string_view suffix;
    // Ends in a space, because the number is appended to it directly.
    const char* russian; // before the ring's or line's number
    const char* english; // after it
};

// Prefix and suffix together must pick out one field: rowName returns the first entry that fits,
// so an entry that also matched another field's controls would hide it.
constexpr std::array kRingLineFields = {
    RowField{"ringUpperText", "Edit", "верхний текст кольца ", " upper text"},
    RowField{"ringUpperFont", "Combo", "шрифт верхнего текста кольца ", " upper text font"},
    RowField{"ringUpperSize", "Spin", "размер верхнего текста кольца ", " upper text size"},
    RowField{"ringUpperBold", "Check", "жирный верхний текст кольца ", " upper text bold"},
    RowField{"ringUpperItalic", "Check", "курсивный верхний текст кольца ", " upper text italic"},
    RowField{"ringLowerText", "Edit", "нижний текст кольца ", " lower text"},
    RowField{"ringLowerFont", "Combo", "шрифт нижнего текста кольца ", " lower text font"},
    RowField{"ringLowerSize", "Spin", "размер нижнего текста кольца ", " lower text size"},
    RowField{"ringLowerBold", "Check", "жирный нижний текст кольца ", " lower text bold"},
    RowField{"ringLowerItalic", "Check", "курсивный нижний текст кольца ", " lower text italic"},
};

// These rows scroll by ringParamsTop, apart from ringLinesTop, so the same row here and in the
// ring text table can stand for different rings.
constexpr std::array kRingParamFields = {
    RowField{"ringStar", "Edit", "звезда кольца ", " star"},
    RowField{"ringInverted", "Check", "инверсия кольца ", " inverted"},
    RowField{"ringUnderline", "Edit", "толщина подчёркивания кольца ", " underline thickness"},
    RowField{"ringIndentAbove", "Edit", "отступ сверху кольца ", " space above"},
    RowField{"ringIndentBelow", "Edit", "отступ снизу кольца ", " space below"},
    RowField{"ringAngle", "Edit", "угол поворота кольца ", " turn"},
};

constexpr std::array kCentreFields = {
    RowField{"centreText", "Edit", "строка центра ", ""},
    RowField{"centreFont", "Combo", "шрифт строки центра ", " font"},
    RowField{"centreSize", "Spin", "размер строки центра ", " size"},
    RowField{"centreBold", "Check", "жирная строка центра ", " bold"},
    RowField{"centreItalic", "Check", "курсивная строка центра ", " italic"},
    RowField{"centreIndent", "Edit", "отступ строки центра ", " indent"},
};

// Controls whose caption, if any, says too little.
struct Named {
    std::string_view name;
    const char* russian;
    const char* english;
};

// Matched by the whole control name, and only after the three line tables have found nothing.
constexpr std::array kNamed = {
    Named{"inkRedSlider", "красная составляющая краски", "ink red"},
    Named{"inkGreenSlider", "зелёная составляющая краски", "ink green"},
    Named{"inkBlueSlider", "синяя составляющая краски", "ink blue"},
    Named{"finishingStepsList", "шаги отделки печати", "finishing steps"},
    Named{"polygonSidesSpin", "число сторон многоугольника", "polygon sides"},
    Named{"sealSizePxSpin", "размер печати в точках", "seal size in pixels"},
    Named{"sheetPlacementPanel", "место печати на листе A4", "the seal's place on the A4 sheet"},
    Named{"previewImage", "оттиск печати", "seal preview"},
};

// The row's field of a table whose first row shows record `top`.
std::optional<ChangeName> rowName(std::string_view name, int top, std::span<const RowField> fields,
                                  const char* englishWhole) {
    // Example: "ringUpperSize2Spin" with top 4 leaves the row "2", so the number is 4 + 1 = 5 and
    // the English name is "ring 5 upper text size".
    for (const RowField& f : fields) {
        if (!name.starts_with(f.prefix) || !name.ends_with(f.suffix)) continue;
        // The subtraction cannot wrap: no prefix in the tables ends with the beginning of its
        // suffix, so a name that matches both is at least as long as the two together.
        const std::string_view row =
            name.substr(f.prefix.size(), name.size() - f.prefix.size() - f.suffix.size());
        // Exactly one digit from 1 to 3 may remain. An empty or longer remainder means another
        // control, and the search goes on with the next field.
        if (row.size() != 1 || row[0] < '1' || row[0] > '3') continue;
        const std::string number = std::to_string(top + (row[0] - '1'));
        return ChangeName{f.russian + number, englishWhole + number + f.english};
    }
    return std::nullopt;
}

} // namespace

// The name depends on how the tables are scrolled at the moment of the call: once a table's top
// changes, the same control is named after another ring or line. The sources are tried from the
// most specific to the least, and the first that knows the control wins.
ChangeName MainWindow::controlName(const ui::Control& control) const {
    const std::string& name = control.name();
    const LineTables& lines = design.lines;
    if (auto row = rowName(name, lines.ringLinesTop, kRingLineFields, "ring ")) return *row;
    if (auto row = rowName(name, lines.ringParamsTop, kRingParamFields, "ring ")) return *row;
    if (auto row = rowName(name, lines.centreTop, kCentreFields, "centre line ")) return *row;
    for (const Named& n : kNamed)
        if (n.name == name) return {n.russian, n.english};
    // A number field by the caption beside it, in the window's language.
    const std::string caption = fieldCaption(name);
    // A caption equal to the control's own name counts as none found, which keeps internal names
    // out of what the user sees or hears.
    if (caption != name) return {caption, caption};
    // Both names empty: the control has no name to offer, and callers must allow for that.
    return {};
}

} // namespace orvello
