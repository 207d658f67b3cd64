/*
 * Turns field text into numbers and numbers into text. The parsers trim the text and check all of
 * it by hand before strtod or strtoll sees it, so trailing rubbish is refused rather than ignored.
 * Output is printed with '.' and then given the one shared separator, which has no effect on
 * reading. The C numeric locale has to use '.', since strtod and snprintf follow it.
 */
#include "platform/numbers.h"

#include "platform/user_error.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace orvello {

namespace {

char gSeparator = ',';

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::size_t skipDigits(std::string_view s, std::size_t i) {
    // isdigit is undefined for negative values, which a plain char can hold for non-ASCII text,
    // hence the cast.
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) != 0)
        ++i;
    return i;
}

// Checks the grammar and returns the text rewritten for strtod ('.' separator).
bool decimalGrammar(std::string_view s, std::string& forStrtod) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t intStart = i;
    i = skipDigits(s, i);
    std::size_t digits = i - intStart;
    if (i < s.size() && (s[i] == ',' || s[i] == '.')) {
        const std::size_t fracStart = ++i;
        i = skipDigits(s, i);
        digits += i - fracStart;
    }
    // Digits on either side of the separator are enough: ",5" and "5," pass, "," alone fails.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t expStart = i;
        i = skipDigits(s, i);
        if (i == expStart) return false;
    }
    if (i != s.size()) return false;
    forStrtod.assign(s);
    for (char& c : forStrtod)
        if (c == ',') c = '.';
    return true;
}

} // namespace

char decimalSeparator() {
    return gSeparator;
}
void setDecimalSeparator(char sep) {
    gSeparator = sep;
}

double parseDecimal(std::string_view text) {
    std::string plain;
    if (!decimalGrammar(trimmed(text), plain))
        throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
    errno = 0;
    const double value = std::strtod(plain.c_str(), nullptr);
    // Only overflow is refused. Underflow may set ERANGE too, but its tiny or zero result is
    // accepted.
    if (errno == ERANGE && std::isinf(value))
        throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

std::int32_t parseInteger(std::string_view text) {
    const std::string_view s = trimmed(text);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const bool ok = skipDigits(s, i) == s.size() && s.size() > i;
    long long value = 0;
    // Twelve digits always fit a long long, so the range test below sees the true value. Longer
    // texts are refused by length alone, leading zeros counted.
    if (ok && s.size() - i <= 12) value = std::strtoll(std::string(s).c_str(), nullptr, 10);
    if (!ok || s.size() - i > 12 || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
    return static_cast<std::int32_t>(value);
}

// Walks the decimal grammar with its parts optional, then asks decimalGrammar whether the text is
// already complete. "1e-" passes the walk but lacks exponent digits, so it is unfinished; "12" is
// complete and "1x" stops the walk, so both give false.
bool unfinishedNumber(std::string_view text, bool integer) {
    const std::string_view s = trimmed(text);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    i = skipDigits(s, i);
    if (integer) return i == s.size() && s.find_first_of("0123456789") == std::string_view::npos;
    if (i < s.size() && (s[i] == ',' || s[i] == '.')) i = skipDigits(s, i + 1);
    // npos is larger than any index, so a text without digits gives false and cannot go on to an
    // exponent.
    const bool digits = s.find_first_of("0123456789") < i;
    if (digits && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        i = skipDigits(s, i);
    }
    if (i != s.size()) return false;
    std::string plain;
    return !decimalGrammar(s, plain);
}

std::int32_t parseIntegerOr(std::string_view text, std::int32_t fallback) {
    try {
        return parseInteger(text);
    } catch (const ConversionError&) {
        return fallback;
    }
}

std::string formatDecimal(double x) {
    if (x == 0) x = 0; // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    std::string out;
    for (const char* p = buf; *p != '\0'; ++p) {
        if (*p == '.') {
            out += gSeparator;
        } else if (*p == 'e') {
            // "e+05" -> "E5", "e-05" -> "E-5"
            out += 'E';
            // Steps past the 'e', drops a plus and leading zeros, and appends the rest in one go:
            // "1.5e-07" ends as "1,5E-7" with a comma set.
            ++p;
            if (*p == '-') out += '-';
            if (*p == '+' || *p == '-') ++p;
            while (*p == '0' && *(p + 1) != '\0')
                ++p;
            out += p;
            break;
        } else {
            out += *p;
        }
    }
    return out;
}

// to_chars ignores both the C locale and gSeparator: 2.5 with 4 decimals gives "2.5000". The
// result has to fit the 64 characters.
std::string fixedPoint(double x, int decimals) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, decimals).ptr;
    return {text, end};
}

} // namespace orvello
