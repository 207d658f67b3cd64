// Number fields named by the captions the user sees beside them.
#include "app/tform1.h"

#include <array>
#include <string_view>

namespace orvello {

namespace {

struct FieldCaption {
    std::string_view field;
    std::array<std::string_view, 2> labels; // the second may be empty
};

constexpr FieldCaption kFieldCaptions[] = {
    {"Edit7", {"Label19", ""}},         {"Edit8", {"Label20", ""}},
    {"Edit9", {"Label24", ""}},         {"Edit10", {"Label29", ""}},
    {"Edit11", {"Label29", ""}},        {"Edit12", {"Label29", ""}},
    {"Edit13", {"Label30", "Label31"}}, {"Edit14", {"Label30", "Label31"}},
    {"Edit15", {"Label30", "Label31"}}, {"Edit16", {"Label32", ""}},
    {"Edit17", {"Label32", ""}},        {"Edit18", {"Label32", ""}},
    {"Edit19", {"Label33", ""}},        {"Edit20", {"Label33", ""}},
    {"Edit21", {"Label33", ""}},        {"Edit25", {"Label38", ""}},
    {"Edit29", {"Label47", ""}},        {"Edit30", {"Label47", ""}},
    {"Edit31", {"Label47", ""}},        {"Edit32", {"Label52", "Label53"}},
    {"Edit33", {"Label52", "Label54"}}, {"Edit34", {"Label55", ""}},
};

} // namespace

std::string TForm1::fieldCaption(const std::string& field) const {
    std::string caption;
    for (const FieldCaption& entry : kFieldCaptions) {
        if (entry.field != field) continue;
        for (const std::string_view label : entry.labels) {
            if (label.empty()) continue;
            ui::Control* c = find(label);
            const ui::Label* text = c != nullptr ? ui::controlAs<ui::Label>(*c) : nullptr;
            if (text == nullptr) continue;
            if (!caption.empty()) caption += ' ';
            caption += text->caption();
        }
    }
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
        caption.pop_back();
    return caption.empty() ? field : caption;
}

} // namespace orvello
