#pragma once

#include "paramfile/o70_codec.h"
#include "paramfile/self_contained_design.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvello {

// The versions of the .orvello format this program writes and reads. A file
// of a later minor version is read (its new fields are kept); a later major
// version is refused.
inline constexpr int kOrvelloMajorVersion = 1;
inline constexpr int kOrvelloMinorVersion = 1;

// A design file with its pictures inside is larger than an .o70 can be: two
// scanned emblems fit, and nothing near a disk's worth is read.
inline constexpr std::size_t kMaxOrvelloFileBytes = std::size_t{64} << 20;
// The finishing steps a design may list.
inline constexpr std::size_t kMaxFinishingSteps = 1000;
// A text or name, in bytes of UTF-8: far past what a seal can show.
inline constexpr std::size_t kMaxOrvelloTextBytes = 4096;

// The UTF-8 JSON of the design, the fields of `readDocument` that this
// version does not know written back as they were.
std::vector<std::uint8_t> writeOrvelloDesign(const SelfContainedDesign& design);

// Reads and checks a whole .orvello document. Throws DesignFileError naming
// the field that is wrong; nothing is applied anywhere.
SelfContainedDesign readOrvelloDesign(std::span<const std::uint8_t> bytes);

// The .orvello file at `path`, read and checked as above and as an .o70
// file's values are.
SelfContainedDesign readCheckedOrvelloDesign(const std::string& path);

// Whether a design file's name says it is an .orvello file.
bool isOrvelloFileName(const std::string& path);

// A design file's bytes that came without a name (over the network), read
// and checked as an .orvello document when they are JSON, as an .o70 file's
// values otherwise.
SelfContainedDesign readCheckedDesignBytes(std::span<const std::uint8_t> bytes);

// The design file at `path`, read and checked as its ending says: an
// .orvello file, or an .o70 file's values with nothing else.
SelfContainedDesign readCheckedDesignFile(const std::string& path);

} // namespace orvello
