/*
 * Turns a text set in a given face into Unicode characters and the font families to draw them
 * with. A byte, or a UTF-8 character brought back to its Windows-1251 byte where it has one, is
 * looked up together with the face in one constant table; without a match the ordinary character
 * stays. The families depend on the face alone, not on whether the table had a match.
 */
#include "platform/symbol_glyphs.h"

#include "platform/cp1251.h"
#include "platform/unicode_text.h"

#include <array>
#include <cctype>

namespace orvello {

namespace {

struct SymbolEntry {
    // Kept in lower case, because sameNoCase folds only the other side.
    std::string_view face;
    unsigned char code;
    char32_t glyph;
};

// Where newer Unicode symbols exist only in fonts few systems have, the
// older look-alike that DejaVu Sans carries is used.
constexpr std::array<SymbolEntry, 17> kSymbols = {{
    {"symbol", 0x2A, U'\u2217'},
    {"wingdings", 0xAB, U'\u2605'},
    {"arial", 0x95, U'\u2022'},
    {"webdings", 0x6E, U'\u2B24'},
    {"wingdings", 0x4E, U'\u2620'},
    {"wingdings", 0x59, U'\u2721'},
    {"wingdings", 0xA9, U'\U0001F7C1'},
    {"wingdings", 0xAA, U'\u2726'},
    {"wingdings", 0xAC, U'\u2736'},
    {"wingdings", 0xAD, U'\u2734'},
    {"wingdings", 0xAE, U'\u2739'},
    {"wingdings", 0xB2, U'\u2BCE'},
    {"wingdings", 0xB5, U'\u272A'},
    {"wingdings", 0xB6, U'\u2730'},
    {"webdings", 0x3D, U'\u23FA'},
    {"arial", 0x2A, U'*'},
    {"times new roman", 0x2A, U'*'},
}};

// Folds a alone, so b must already be lower case: "Arial" matches "arial", but not with the two
// swapped.
bool sameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

} // namespace

std::optional<char32_t> symbolGlyph(std::string_view face, unsigned char code) {
    for (const SymbolEntry& e : kSymbols)
        if (e.code == code && sameNoCase(face, e.face)) return e.glyph;
    return std::nullopt;
}

// Arial and Times New Roman have table entries too but are not counted here, so drawnText keeps
// their own family.
bool isSymbolFace(std::string_view face) {
    return sameNoCase(face, "symbol") || sameNoCase(face, "wingdings") ||
           sameNoCase(face, "webdings");
}

DrawnText drawnText(std::string_view face, std::string_view text, bool utf8) {
    DrawnText drawn;
    drawn.text.reserve(text.size());
    // Each branch moves i itself, by one byte or by a whole UTF-8 sequence.
    for (std::size_t i = 0; i < text.size();) {
        if (!utf8) {
            const auto byte = static_cast<unsigned char>(text[i++]);
            drawn.text += symbolGlyph(face, byte).value_or(cp1251ToUnicode(byte));
            continue;
        }
        const char32_t c = nextCodePoint(text, i);
        // Going back to the byte lets both encodings share the table: in Wingdings U+00AB becomes
        // byte 0xAB and so U+2605, as the bare byte would.
        const std::optional<unsigned char> byte = cp1251Byte(c);
        drawn.text += byte ? symbolGlyph(face, *byte).value_or(cp1251ToUnicode(*byte)) : c;
    }
    // DejaVu Sans has most of the star table's symbols; the Noto symbol
    // faces have the rest.
    if (isSymbolFace(face))
        drawn.families = {"DejaVu Sans", "Noto Sans Symbols2", "Noto Sans Symbols"};
    else
        drawn.families = {std::string(face)};
    return drawn;
}

} // namespace orvello
