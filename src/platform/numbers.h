#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvello {

// The decimal separator of the user's locale, used for every number the
// window writes. ',' unless set at start-up.
char decimalSeparator();
void setDecimalSeparator(char sep);

// Reads a field's text as a decimal number: blanks, an optional sign, digits
// with an optional decimal separator, an optional exponent, blanks. Both ','
// and '.' are taken as the separator, so texts written under one locale read
// under another. Throws ConversionError
// "'<text>' is not a valid floating point value".
double parseDecimal(std::string_view text);

// Reads an integer field: blanks, optional sign, digits, blanks, within 32 bits.
// Throws ConversionError "'<text>' is not a valid integer value".
std::int32_t parseInteger(std::string_view text);

// Whether a text the user is still typing is not a number yet but can become
// one of that kind ("", "-", ",", "1e-"): such a text is not worth a message.
bool unfinishedNumber(std::string_view text, bool integer);

// Like numInt, but a text that is not an integer reads as `fallback`.
std::int32_t parseIntegerOr(std::string_view text, std::int32_t fallback);

// Shortest general form with up to 15 significant digits, the exponent as
// E5 / E-5 and the locale's separator: 0.1 -> "0,1", 100 -> "100".
std::string formatDecimal(double x);

// `x` with `decimals` digits after a point, whatever the locale: numbers in
// PDF and SVG files.
std::string fixedPoint(double x, int decimals);

// Nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
inline double roundHalfEvenReal(double x) {
    return std::nearbyint(x);
}
// To one decimal the same way: the millimetre read-outs and radius fields.
inline double roundTenth(double x) {
    return std::nearbyint(x * 10) / 10;
}
// The same as a 32-bit integer; values beyond its range (only a damaged file
// can bring them) saturate instead of overflowing.
inline std::int32_t roundHalfEven(double x) {
    const double r = std::nearbyint(x);
    if (!(r > -2147483648.0)) return INT32_MIN; // NaN included
    if (r > 2147483647.0) return INT32_MAX;
    return static_cast<std::int32_t>(r);
}

} // namespace orvello
