/*
 * Converts text between UTF-8 and single-byte Windows-1251, with Unicode code points as the middle
 * step. Bytes below 0x80 are the same in both; the upper half goes through kHigh, indexed by byte
 * one way and searched by code point the other. Input that cannot be converted gets a substitute
 * character, so no conversion reports failure.
 */
#include "platform/cp1251.h"

#include <array>

namespace orvello {

namespace {

// Code points of bytes 0x80..0xFF; 0 marks the unassigned byte.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Appends one to four bytes by the size of c: U+0416 gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x16 =
// 0x96.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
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

// Decodes one UTF-8 sequence at s[i], advancing i; malformed bytes give U+FFFD.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    // The caller must ensure i < s.size(). The lead byte is consumed even when it is malformed, so
    // a loop over the text always moves on.
    const auto lead = static_cast<unsigned char>(s[i++]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) return lead;
    // The high bits of the lead byte tell how many continuation bytes follow; the mask keeps its
    // share of the code point.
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
        return 0xFFFD;
    }
    for (; extra > 0; --extra) {
        // The byte that breaks a sequence is not consumed, so the next call reads it as a lead: D0
        // 41 gives U+FFFD and then "A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

} // namespace

char32_t cp1251ToUnicode(unsigned char byte) {
    if (byte < 0x80) return byte;
    // Byte 0xC6 reads entry 70, which is U+0416.
    const char16_t c = kHigh[byte - 0x80];
    return c == 0 ? 0xFFFD : c;
}

std::string fromCp1251(std::string_view bytes) {
    std::string out;
    // Cyrillic letters take two bytes each; a text with many three-byte characters, such as the
    // euro sign, may still grow the buffer.
    out.reserve(bytes.size() * 2);
    // char may be signed, so each byte is made unsigned before it serves as a table index.
    for (char b : bytes)
        appendUtf8(out, cp1251ToUnicode(static_cast<unsigned char>(b)));
    return out;
}

std::string toCp1251(std::string_view utf8) {
    std::string out;
    // Each code point uses up at least one input byte and yields exactly one output byte, so this
    // is always enough.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, i);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // Stays '?' when the search finds no match, as for a malformed sequence decoded to U+FFFD.
        char byte = '?';
        // The inverse of cp1251ToUnicode() for the upper half: U+0416 is found at k = 70 and
        // becomes 0x80 + 70 = 0xC6.
        for (std::size_t k = 0; k < kHigh.size(); ++k)
            if (kHigh[k] != 0 && kHigh[k] == c) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        out += byte;
    }
    return out;
}

} // namespace orvello
