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
// names are UTF-8. Sizes are points at a 768-pixel bitmap; underline and
// indents are millimetres, the angle degrees.
struct RingLine {
    std::array<std::string, 2> text;
    std::array<std::string, 2> font;
    std::array<std::int32_t, 2> pointSize{};
    std::array<FontStyle, 2> style{}; // derived from bold/italic just before drawing
    std::array<bool, 2> bold{};
    std::array<bool, 2> italic{};
    bool inverted = false;
    std::int32_t starIndex = 0; // 0..16, the star table position minus one
    std::int32_t angleDeg = 0;
    double underlineMm = 0;
    double indentAboveMm = 0;
    double indentBelowMm = 0;

    bool operator==(const RingLine&) const = default;
};

// One line of the centre block.
struct CentreLine {
    std::string text;
    std::string font;
    bool bold = false;
    bool italic = false;
    FontStyle style = 0; // derived from bold/italic just before drawing
    double indentMm = 0; // millimetres, a multiple of 0.1 from 0 to 100
    std::int32_t reserved = 0;
    std::int32_t pointSize = 0;

    bool operator==(const CentreLine&) const = default;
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
    IndexedArray<RingLine, 1, kLineRecords> ringLines;
    IndexedArray<CentreLine, 1, kLineRecords> centreLines;
    std::uint8_t ringTop = 1;       // ring record in row 1 of the ring page being edited
    std::int32_t ringLinesTop = 1;  // window of the "Строки" page
    std::int32_t ringParamsTop = 1; // window of the "Параметры строк" page
    std::uint8_t centreTop = 1;     // window of the centre page

    // Fonts "Arial" at size 30 everywhere, lower indents 0.1 mm, ring 1's
    // upper indent 0.2 mm.
    void setStartValues();
};

// The star symbols: a face and one byte drawn in it, positions 1..17.
// Positions outside (a damaged parameter file) take the nearest end.
inline constexpr int kStarCount = 17;
const char* starFace(int position);
unsigned char starCode(int position);

} // namespace orvello
