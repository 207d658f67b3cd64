#pragma once

#include <cstdint>
#include <vector>

namespace orvello {

// The bytes of a design file. The codec turns a design's values into these
// bytes and back, checking a whole file before anything is applied.
using O70Bytes = std::vector<std::uint8_t>;

class O70Codec {
public:
    virtual ~O70Codec() = default;
};

} // namespace orvello
