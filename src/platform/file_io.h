#pragma once

#include "platform/user_error.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvello {

// The whole file, refused when it holds more than `limit` bytes. Anything
// but a regular file (a device, a pipe, a socket, a folder) is refused
// without waiting on it. Throws FileError naming the file and the reason.
std::vector<std::uint8_t> readFile(const std::string& path,
                                   std::size_t limit = std::size_t{1} << 30);

// Throws FileError when `path` names something that exists but is not a
// regular file, so that a reader of its own never waits on a pipe.
void checkNotIrregular(const std::string& path);

// A file that exists and that its owner's permissions keep from being written.
bool isReadOnlyFile(const std::string& path);

// Refused when a save would replace a read-only file it was not allowed to.
class ReadOnlyFileError : public FileError {
public:
    using FileError::FileError;
};

enum class ReadOnlyTarget { Refuse, Replace };

// Writes a temporary file in the target's folder and renames it over the
// target, so a failed write (no space, no permission, a folder of that name)
// leaves any existing file whole. Only a regular file is ever replaced: a
// device, a pipe, a socket or a folder is refused and left as it is. A
// read-only file is replaced only when asked. A replaced file keeps its
// permissions, and a symbolic link is written through to its file. The
// temporary file carries this program's name and process; one left by a
// killed save is removed by the next save of the same file. Throws
// FileError naming the file.
void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         ReadOnlyTarget readOnly = ReadOnlyTarget::Refuse);

// Whether the name ends in `ending` (lower case, ".o70"), whatever the case
// the name spells it in.
bool endsWithNoCase(std::string_view name, std::string_view ending);

} // namespace orvello
