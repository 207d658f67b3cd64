#pragma once

#include "paramfile/design_file.h"
#include "platform/user_error.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace orvello {

// Largest counts a design file may hold: the arrays' capacities.
inline constexpr int kMaxFileVertices = 999;
inline constexpr int kMaxFileTraceLast = 30000;
inline constexpr int kMaxFileViewPixels = 133 * 133;
// The seal sizes the window's spins allow.
struct IntRange {
    int lowest;
    int highest;
};
inline constexpr IntRange kSealMmRange{20, 160};
inline constexpr IntRange kImagePxRange{150, 2000};

// The largest design the window can make is about 310 kB; anything far larger
// is not a design and is refused before it is read.
inline constexpr std::size_t kMaxDesignFileBytes = std::size_t{16} << 20;

// A design file that cannot be taken: what is wrong with it.
class DesignFileError : public UserError {
public:
    using UserError::UserError;
    // `field`: where in an .orvello document the fault lies ("rings[1].upper.text").
    DesignFileError(const std::string& english, std::string russian, std::string field)
        : UserError(english, std::move(russian)), field_(std::move(field)) {}
    [[nodiscard]] const std::string& field() const { return field_; }

private:
    std::string field_;
};

// The .o70 bytes of a design. The outline blocks must already have the
// lengths the counts in `variables` give.
std::vector<std::uint8_t> writeDesign(const DesignFile& design);

// Reads and checks a whole file. Throws DesignFileError saying what is wrong
// when it ends early or holds counts past the arrays' capacities; nothing is
// applied anywhere, so a refused file changes nothing.
DesignFile readDesign(std::span<const std::uint8_t> bytes);

// Throws DesignFileError for sizes and coordinates that no design of the
// window can hold (a damaged file), so that no drawing step works on values
// it was never meant for.
void checkDesignReach(const DesignFile& design);

// The design file at `path`, read (at most kMaxDesignFileBytes) and checked
// as above.
DesignFile readCheckedDesign(const std::string& path);

} // namespace orvello
