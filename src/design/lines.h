#pragma once

#include "platform/indexed_array.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvello {

// Font style set: bit 0 bold, bit 1 italic.
using FontStyle = std::uint8_t;
inline constexpr FontStyle kBold = 1;
inline constexpr FontStyle kItalic = 2;

inline FontStyle fontStyle(bool bold, bool italic) {
    return static_cast<FontStyle>((bold ? kBold : 0) | (italic ? kItalic : 0));
}

// One ring of text: [0] the upper line, [1] the lower line. Texts and font
// names are Windows-1251 bytes. Sizes are points at a 768-pixel bitmap;
// underline and indents are millimetres, the angle degrees.
struct linetype {
    std::array<std::string, 2> text;
    std::array<std::string, 2> font;
    std::array<std::int32_t, 2> size{};
    std::array<FontStyle, 2> style{}; // derived from bold/italic just before drawing
    std::array<bool, 2> bold{};
    std::array<bool, 2> italic{};
    bool inverse = false;
    std::int32_t star = 0; // 0..16, the star table position minus one
    std::int32_t angle = 0;
    double underline = 0;
    double upindent = 0;
    double downindent = 0;

    bool operator==(const linetype&) const = default;
};

// One line of the centre block.
struct clinetype {
    std::string text;
    std::string font;
    bool bold = false;
    bool italic = false;
    FontStyle style = 0; // derived from bold/italic just before drawing
    double indent = 0;   // millimetres, a multiple of 0.1 from 0 to 100
    std::int32_t reserved = 0;
    std::int32_t size = 0;

    bool operator==(const clinetype&) const = default;
};

// The font sizes in points a line is drawn in; a size outside them (only a
// design file can bring one) is drawn at the nearest.
inline constexpr int kMinFontSize = 1;
inline constexpr int kMaxFontSize = 1000;

inline constexpr int kLineRecords = 50;
// Each line page shows three records; its first row never leaves 1..48.
inline constexpr int kLastTop = kLineRecords - 2;

// The seal's text: the two tables and the windows of the three line pages.
struct LineTables {
    IndexedArray<linetype, 1, kLineRecords> RingLines;
    IndexedArray<clinetype, 1, kLineRecords> CentreLines;
    std::uint8_t RingTop = 1;   // ring record in row 1 of the ring page being edited
    std::int32_t LinesTop = 1;  // window of the "Строки" page
    std::int32_t ParamsTop = 1; // window of the "Параметры строк" page
    std::uint8_t CentreTop = 1; // window of the centre page
    std::int32_t SpareTop = 1;  // kept for the parameter file only

    // Fonts "Arial" at size 30 everywhere, lower indents 0.1 mm, ring 1's
    // upper indent 0.2 mm.
    void setStartValues();
};

// The star symbols: a face and one byte drawn in it, positions 1..17.
// Positions outside (a damaged parameter file) take the nearest end.
inline constexpr int kStarCount = 17;
const char* StarFonts(int position);
unsigned char StarChars(int position);

} // namespace orvello
