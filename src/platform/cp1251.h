#pragma once

#include <string>
#include <string_view>

namespace orvello {

// Text in the design (the line tables, the parameter file) is single-byte
// Windows-1251: one byte, one glyph. The widgets and the text engine work in
// UTF-8 / Unicode; these convert at that edge.

// UTF-8 to Windows-1251; a character the code page lacks becomes '?'.
std::string toCp1251(std::string_view utf8);

// Windows-1251 to UTF-8; the one unassigned byte (0x98) becomes U+FFFD.
std::string fromCp1251(std::string_view bytes);

// The Unicode code point of one Windows-1251 byte (U+FFFD for 0x98).
char32_t cp1251ToUnicode(unsigned char byte);

} // namespace orvello
