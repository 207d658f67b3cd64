#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvello {

// The character as UTF-8, appended.
void appendUtf8(std::string& out, char32_t c);

// Decodes the UTF-8 sequence at s[i] and moves i past it; a malformed
// sequence gives U+FFFD.
char32_t nextCodePoint(std::string_view s, std::size_t& i);

// The letters of a UTF-8 text as they are set one by one: each character
// with the combining marks that follow it (an accent stays on its letter).
std::vector<std::string> utf8Letters(std::string_view text);

// How many letters utf8Letters makes of the text.
std::size_t utf8LetterCount(std::string_view text);

} // namespace orvello
