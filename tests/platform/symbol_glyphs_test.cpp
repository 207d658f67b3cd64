/*
 * Checks how a font face and a byte code become a Unicode character, and how font family names are
 * reduced to plain ones. A pair found in the symbol table wins; in drawn text other bytes are read
 * as Windows-1251.
 */
#include "platform/font_catalog.h"
#include "platform/symbol_glyphs.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

TEST(SymbolGlyphs, StarTableEntriesMapToUnicodeWhateverTheFaceCase) {
    const struct {
        const char* face;
        unsigned char code;
        char32_t glyph;
    } cases[] = {
        {"Symbol", 0x2A, U'\u2217'},    {"Wingdings", 0xAB, U'\u2605'},
        {"wingdings", 0xAB, U'\u2605'}, {"Webdings", 0x6E, U'\u2B24'},
        {"Arial", 0x95, U'\u2022'},     {"Times New Roman", 0x2A, U'*'},
        {"WINGDINGS", 0xB5, U'\u272A'}, {"Webdings", 0x3D, U'\u23FA'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(symbolGlyph(c.face, c.code), c.glyph) << c.face;
}

TEST(SymbolGlyphs, OtherPairsHaveNoMapping) {
    EXPECT_FALSE(symbolGlyph("Arial", 'A'));
    EXPECT_FALSE(symbolGlyph("Wingdings", 'A'));
    EXPECT_TRUE(isSymbolFace("webdings"));
    EXPECT_FALSE(isSymbolFace("Arial"));
}

TEST(SymbolGlyphs, DrawnTextMapsSymbolBytesAndPicksASymbolFamily) {
    // 0xAB is in the table for this face and becomes the star; 0xC0 is not, and becomes the
    // Cyrillic capital A.
    const DrawnText star = drawnText("Wingdings", "\xAB\xC0");
    EXPECT_EQ(star.text, U"\u2605\u0410"); // unmapped bytes stay Windows-1251
    EXPECT_EQ(star.families.front(), "DejaVu Sans");
    const DrawnText plain = drawnText("Arial", "\x95\xC0");
    EXPECT_EQ(plain.text, U"\u2022\u0410");
    EXPECT_EQ(plain.families, std::vector<std::string>{"Arial"});
}

TEST(FontCatalog, FoundryTaggedFamiliesAreListedOnceByTheirPlainName) {
    // The three C059 spellings merge at the place of the first. "Odd [name" has no closing
    // bracket, so nothing is cut from it.
    EXPECT_EQ(plainFamilies({"C059 [UKWN]", "Arial", "C059 [urw]", "C059", "Odd [name"}),
              (std::vector<std::string>{"C059", "Arial", "Odd [name"}));
}

} // namespace
} // namespace orvello
