// Number fields named by the captions the user sees beside them.
#include "app/main_window.h"

#include <array>
#include <string_view>

namespace orvello {

namespace {

// Links an edit field's name to one or two labels, in the order their captions are read.
struct FieldCaption {
    std::string_view field;
    std::array<std::string_view, 2> labels; // the second may be empty
};

// Rows of a column share its heading, so all three ringAngle fields get the same caption.
constexpr FieldCaption kFieldCaptions[] = {
    {"radiusXEdit", {"radiusXLabel", ""}},
    {"radiusYEdit", {"radiusYLabel", ""}},
    {"frameThicknessEdit", {"frameThicknessLabel", ""}},
    {"ringAngle1Edit", {"ringAngleColumnLabel", ""}},
    {"ringAngle2Edit", {"ringAngleColumnLabel", ""}},
    {"ringAngle3Edit", {"ringAngleColumnLabel", ""}},
    {"ringUnderline1Edit", {"ringUnderlineColumnLabel", "ringUnderlineColumnLine2Label"}},
    {"ringUnderline2Edit", {"ringUnderlineColumnLabel", "ringUnderlineColumnLine2Label"}},
    {"ringUnderline3Edit", {"ringUnderlineColumnLabel", "ringUnderlineColumnLine2Label"}},
    {"ringIndentAbove1Edit", {"ringIndentAboveColumnLabel", ""}},
    {"ringIndentAbove2Edit", {"ringIndentAboveColumnLabel", ""}},
    {"ringIndentAbove3Edit", {"ringIndentAboveColumnLabel", ""}},
    {"ringIndentBelow1Edit", {"ringIndentBelowColumnLabel", ""}},
    {"ringIndentBelow2Edit", {"ringIndentBelowColumnLabel", ""}},
    {"ringIndentBelow3Edit", {"ringIndentBelowColumnLabel", ""}},
    {"ringLetterSpacingEdit", {"ringLetterSpacingLabel", ""}},
    {"ringFloorEdit", {"ringFloorLabel", ""}},
    {"centreIndent1Edit", {"centreIndentColumnLabel", ""}},
    {"centreIndent2Edit", {"centreIndentColumnLabel", ""}},
    {"centreIndent3Edit", {"centreIndentColumnLabel", ""}},
    {"emblemOffsetXEdit", {"emblemOffsetLabel", "emblemOffsetXLabel"}},
    {"emblemOffsetYEdit", {"emblemOffsetLabel", "emblemOffsetYLabel"}},
    {"innerRingThicknessEdit", {"innerRingThicknessLabel", ""}},
};

} // namespace

// Reads the captions from the labels at call time, so the result follows the language now shown.
std::string MainWindow::fieldCaption(const std::string& field) const {
    std::string caption;
    for (const FieldCaption& entry : kFieldCaptions) {
        if (entry.field != field) continue;
        // With the English texts, ringUnderline1Edit joins "Thickness of" and "underline" into
        // "Thickness of underline".
        for (const std::string_view label : entry.labels) {
            if (label.empty()) continue;
            ui::Control* c = find(label);
            const ui::Label* text = c != nullptr ? ui::controlAs<ui::Label>(*c) : nullptr;
            // A missing control, or one that is not a label, is left out and the other label still
            // counts.
            if (text == nullptr) continue;
            if (!caption.empty()) caption += ' ';
            caption += text->caption();
        }
    }
    // Trims only the end: "Radius X:" becomes "Radius X", but "Center: on X" keeps its inner
    // colon.
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
        caption.pop_back();
    // A field without an entry, or whose labels yield nothing, is named by its control name, so
    // the result is empty only if `field` is.
    return caption.empty() ? field : caption;
}

} // namespace orvello
