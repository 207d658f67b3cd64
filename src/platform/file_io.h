#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvello {

// The whole file. Throws FileError naming the file and the reason.
std::vector<std::uint8_t> readFile(const std::string& path);

// Writes a temporary file in the target's folder and renames it over the
// target, so a failed write (no space, no permission, a folder of that name)
// leaves any existing file whole. Throws FileError naming the file.
void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace orvello
