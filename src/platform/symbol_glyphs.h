#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvello {

// The symbol fonts of the star table are rarely installed: each (face, byte)
// pair they are used with maps to the Unicode character the glyph shows,
// drawn with a font that has it. Faces match without regard to case.
// Empty for any other pair: draw the byte as its Windows-1251 character.
std::optional<char32_t> symbolGlyph(std::string_view face, unsigned char code);

// True for "Symbol", "Wingdings" and "Webdings", case ignored.
bool isSymbolFace(std::string_view face);

// A text as it is drawn in a face: its characters in Unicode and the
// installed families to draw them with, first choice first. The text is
// Windows-1251 bytes, or UTF-8 when `utf8` says so; in a symbol face a
// character Windows-1251 has draws as its byte would. The text engine and
// the star display both go through this.
struct DrawnText {
    std::u32string text;
    std::vector<std::string> families;
};
DrawnText drawnText(std::string_view face, std::string_view text, bool utf8 = false);

} // namespace orvello
