#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvello {

// The whole file, refused when it holds more than `limit` bytes (a device
// that never ends included). Throws FileError naming the file and the reason.
std::vector<std::uint8_t> readFile(const std::string& path,
                                   std::size_t limit = std::size_t{1} << 30);

// Writes a temporary file in the target's folder and renames it over the
// target, so a failed write (no space, no permission, a folder of that name)
// leaves any existing file whole. A replaced file keeps its permissions, and
// a symbolic link is written through to its file. Throws FileError naming
// the file.
void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// Whether the name ends in `ending` (lower case, ".o70"), whatever the case
// the name spells it in.
bool endsWithNoCase(std::string_view name, std::string_view ending);

} // namespace orvello
