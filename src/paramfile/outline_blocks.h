#pragma once

#include "paramfile/design_file.h"

namespace orvello {

// Leading zeros the outline blocks start with.
inline constexpr int kVertexLeadingZeros = 1;
inline constexpr int kGapLeadingZeros = 2;

// A block's length in bytes: 2 x count + 30, where count is V for the
// vertex blocks and N for the trace blocks.
constexpr int blockBytes(int count) {
    return 2 * count + 30;
}

// Cuts `leadingZeros` zeros followed by element(0), element(1), ... to `bytes` bytes.
template <class Element> IntBlock cutBlock(int leadingZeros, int bytes, Element element) {
    IntBlock block;
    const int count = bytes / 4;
    auto value = [&](int i) { return i < leadingZeros ? 0 : element(i - leadingZeros); };
    for (int i = 0; i < count; ++i)
        block.whole.push_back(value(i));
    if (bytes % 4 != 0) block.lowHalf = static_cast<std::uint16_t>(value(count) & 0xFFFF);
    return block;
}

// Puts a block back: the leading zeros are dropped, whole values replace
// their elements, a trailing half replaces only the low two bytes of its
// element; elements past the block keep their values.
template <class Element> void applyBlock(const IntBlock& block, int leadingZeros, Element element) {
    const int count = static_cast<int>(block.whole.size());
    for (int i = leadingZeros; i < count; ++i)
        element(i - leadingZeros) = block.whole[static_cast<std::size_t>(i)];
    if (block.lowHalf && count >= leadingZeros) {
        std::int32_t& target = element(count - leadingZeros);
        target = static_cast<std::int32_t>((static_cast<std::uint32_t>(target) & 0xFFFF0000U) |
                                           *block.lowHalf);
    }
}

} // namespace orvello
