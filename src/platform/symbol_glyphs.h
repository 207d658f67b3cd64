#pragma once

#include <optional>
#include <string_view>

namespace orvello {

// The symbol fonts of the star table are rarely installed: each (face, byte)
// pair they are used with maps to the Unicode character the glyph shows,
// drawn with a font that has it. Faces match without regard to case.
// Empty for any other pair: draw the byte as its Windows-1251 character.
std::optional<char32_t> symbolGlyph(std::string_view face, unsigned char code);

// True for "Symbol", "Wingdings" and "Webdings", case ignored.
bool isSymbolFace(std::string_view face);

} // namespace orvello
