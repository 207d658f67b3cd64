#pragma once

#include <span>

namespace orvello {

// What `applyEnglishTexts` sets on a control.
enum class Property { Caption, Hint, Filter };

struct EnglishText {
    const char* control;
    Property property;
    const char* text;
};

// Every English text of the main window, in the order applyEnglishTexts applies them.
std::span<const EnglishText> englishTable();
// The five tab captions in English.
std::span<const char* const> englishPageCaptions();

} // namespace orvello
