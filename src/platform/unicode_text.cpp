/*
 * Converts between code points and UTF-8 bytes, and groups a text into letters with their
 * combining marks. Both letter functions step through the text with nextCodePoint, which moves the
 * shared index on by at least one byte even on malformed input, so their loops end.
 */
#include "platform/unicode_text.h"

namespace orvello {

namespace {

// Marks drawn over or under the letter before them.
bool combining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) ||
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

} // namespace

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The lead byte takes the bits above the low six: U+0416 gives 0xC0 | 0x10 = 0xD0, then
        // 0x80 | 0x16 = 0x96.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    // Reads without a bounds check, so i must be below s.size() on entry.
    const auto lead = static_cast<unsigned char>(s[i++]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) return lead;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        // A continuation byte with no lead, or a byte from 0xF8 up, is used up alone.
        return 0xFFFD;
    }
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed and gets decoded next: E2 41 gives
        // U+FFFD, then "A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

std::vector<std::string> utf8Letters(std::string_view text) {
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = nextCodePoint(text, i);
        // Cut from the text rather than encoded again from c, so malformed bytes stay in the
        // letters unchanged.
        const std::string_view bytes = text.substr(start, i - start);
        // A mark at the very start has no letter to join and becomes one itself.
        if (combining(c) && !letters.empty())
            letters.back() += bytes;
        else
            letters.emplace_back(bytes);
    }
    return letters;
}

std::size_t utf8LetterCount(std::string_view text) {
    std::size_t letters = 0;
    // The decoding stands first in the condition, so i advances on every pass; a leading mark
    // counts as a letter, as in utf8Letters.
    for (std::size_t i = 0; i < text.size();)
        if (!combining(nextCodePoint(text, i)) || letters == 0) ++letters;
    return letters;
}

} // namespace orvello
