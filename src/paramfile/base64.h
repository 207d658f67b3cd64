#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvello {

// Bytes as the standard base64 alphabet with padding.
std::string toBase64(std::span<const std::uint8_t> bytes);

// The bytes of standard padded base64; nothing for any other text.
std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text);

} // namespace orvello
