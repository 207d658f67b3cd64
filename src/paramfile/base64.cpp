/*
 * Converts between bytes and base64 text, three bytes to four letters through a 24-bit group.
 * Decoding looks each letter up in a table built at compile time and judges all the letters
 * together at the end.
 */
#include "paramfile/base64.h"

#include <array>

namespace orvello {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> valuesOfLetters() {
    std::array<std::int8_t, 256> values{};
    // -1 marks every byte outside the alphabet, '=' included, so padding in the middle of a text
    // is refused like a wrong letter.
    values.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}
constexpr std::array<std::int8_t, 256> kValues = valuesOfLetters();

} // namespace

std::string toBase64(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 letters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (n > 1) group |= std::uint32_t{bytes[i + 1]} << 8;
        if (n > 2) group |= bytes[i + 2];
        // n bytes fill n + 1 letters and '=' takes the rest: the single byte 0x4D gives the values
        // 19 and 16, so "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // An ending such as "=A" also counts as 1; it is refused later, when the '=' is looked up as
    // the third letter.
    const std::size_t padding =
        text.empty() ? 0 : (text[text.size() - 1] == '=') + (text[text.size() - 2] == '=');
    std::vector<std::uint8_t> out(text.size() / 4 * 3 - padding);
    const auto value = [&text](std::size_t i) {
        return static_cast<std::uint32_t>(kValues[static_cast<unsigned char>(text[i])]);
    };
    // A letter outside the alphabet has all bits set; or-ing the values of
    // a group keeps that mark.
    std::uint32_t marks = 0;
    std::size_t at = 0;
    const std::size_t whole = padding == 0 ? text.size() : text.size() - 4;
    for (std::size_t i = 0; i < whole; i += 4) {
        const std::uint32_t a = value(i), b = value(i + 1), c = value(i + 2), d = value(i + 3);
        marks |= a | b | c | d;
        const std::uint32_t group = a << 18 | b << 12 | c << 6 | d;
        out[at++] = static_cast<std::uint8_t>(group >> 16);
        out[at++] = static_cast<std::uint8_t>(group >> 8);
        out[at++] = static_cast<std::uint8_t>(group);
    }
    if (padding > 0) {
        const std::size_t i = whole;
        const std::uint32_t a = value(i), b = value(i + 1);
        const std::uint32_t c = padding == 1 ? value(i + 2) : 0;
        marks |= a | b | c;
        const std::uint32_t group = a << 18 | b << 12 | c << 6;
        out[at++] = static_cast<std::uint8_t>(group >> 16);
        if (padding == 1) out[at++] = static_cast<std::uint8_t>(group >> 8);
    }
    // Letters have values 0 to 63, and so does any or of them; a -1 widened to 32 bits pushes the
    // result above that.
    if (marks > 63) return std::nullopt;
    return out;
}

} // namespace orvello
