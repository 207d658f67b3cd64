#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvello {

// Text in the design is UTF-8; .o70 files and the classic layout's glyphs
// hold it in single-byte Windows-1251, one byte one glyph. These convert at
// that edge.

// UTF-8 to Windows-1251; a character the code page lacks becomes '?'.
std::string toCp1251(std::string_view utf8);

// Whether every character of the text has a Windows-1251 byte.
bool inCp1251(std::string_view utf8);

// Windows-1251 to UTF-8; the one unassigned byte (0x98) becomes U+0098 (and
// U+0098 the byte again), so any bytes make the round trip.
std::string fromCp1251(std::string_view bytes);

// The byte of a character in Windows-1251, if it has one.
std::optional<unsigned char> cp1251Byte(char32_t c);

// The character a Windows-1251 byte is drawn as (U+FFFD for 0x98).
char32_t cp1251ToUnicode(unsigned char byte);

} // namespace orvello
